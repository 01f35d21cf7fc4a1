/*
 * Shows one legal text as rich text and opens a clicked link through the platform's URL opener.
 * The constructor sets up a borderless, self-painted browser and calls render(), which converts
 * the stored Markdown and then reapplies spacing and margins. A palette change runs render()
 * again, because the accent colour is written into the document. Painting goes from back to front:
 * box, text, focus outline.
 */
#include "Lumbra/LegalTextBrowser.h"

#include "Lumbra/InlineMarkdown.h"
#include "Lumbra/LumbraStyle.h"
#include "Platform/UrlOpener.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextFrame>

namespace lumbra {

LegalTextBrowser::LegalTextBrowser(const std::optional<QString>& text, Frame frame, QWidget* parent)
    : QTextBrowser(parent), m_text(text), m_frame(frame)
{
    setReadOnly(true);
    // With link opening off, QTextBrowser doesn't navigate to the address itself but still emits
    // anchorClicked, which the connection below relies on.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(LumbraStyle::font(LumbraStyle::TextStyle::body));
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    if (m_frame == Frame::box) setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(m_frame == Frame::box ? 16 : 0);
    setContentsMargins(0, 0, 0, 0);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { platform::UrlOpener::open(url.toString(QUrl::FullyEncoded)); });
    render();
}

void LegalTextBrowser::render()
{
    const QColor accent = LumbraStyle::accentColor(this);
    const double spacing = m_frame == Frame::box ? 4 : LumbraStyle::systemFontSize() * 0.3;
    // A default style sheet affects only HTML set after it, so this must come before setHtml().
    document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; text-decoration: none; } code { font-family: monospace; }").arg(accent.name()));
    m_html = m_text ? InlineMarkdown::toHtml(*m_text) : QString();
    setHtml(m_html);
    // setHtml() has just replaced all blocks, so the line distance has to be merged into the new
    // ones on every render.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setLineHeight(spacing, QTextBlockFormat::LineDistanceHeight);
    cursor.mergeBlockFormat(block);
    if (m_frame == Frame::sheet) {
        // Clear of the bars at both ends while the text scrolls beneath them.
        QTextFrameFormat root = document()->rootFrame()->frameFormat();
        root.setTopMargin(64);
        root.setBottomMargin(64);
        root.setLeftMargin(16);
        root.setRightMargin(16);
        document()->rootFrame()->setFrameFormat(root);
    }
}

void LegalTextBrowser::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) render();
}

void LegalTextBrowser::paintEvent(QPaintEvent* event)
{
    if (m_frame == Frame::box) {
        // This painter must end with the block, before the base class opens its own on the same
        // viewport.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-wide pen inside: at a viewport width of 200 the left
        // edge is centred on 0.5 and covers 0 to 1.
        const QRectF box = QRectF(viewport()->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(box, 5, 5);
        painter.fillPath(path, LumbraStyle::contentBackgroundColor(LumbraStyle::isDark(this)));
        painter.setPen(QPen(LumbraStyle::primary(this, 0.1), 1));
        painter.drawPath(path);
    }
    QTextBrowser::paintEvent(event);
    if (hasFocus()) paintFocus();
}

// The focus shows as an accent outline around the box and around the link Tab moved to.
void LegalTextBrowser::paintFocus()
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(LumbraStyle::accentColor(this), 2));
    if (m_frame == Frame::box) painter.drawRoundedRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1), 5, 5);
    const QTextCursor cursor = textCursor();
    // Moving to a link with Tab selects it, so a selection whose format is an anchor marks the
    // link to outline.
    if (!cursor.hasSelection() || !cursor.charFormat().isAnchor()) return;
    QTextCursor start(document());
    start.setPosition(cursor.selectionStart());
    QTextCursor end(document());
    end.setPosition(cursor.selectionEnd());
    const QRect first = cursorRect(start);
    const QRect last = cursorRect(end);
    // A link broken over two lines gets an outline on each line.
    if (first.top() == last.top()) {
        painter.drawRoundedRect(QRectF(first.topLeft(), last.bottomRight()).adjusted(-3, -1, 3, 1), 3, 3);
    } else {
        // The first outline runs from the link's start to the right edge, the second from the left
        // edge to the link's end. In a viewport 400 wide the first ends at x 396 and the second
        // begins at x 4.
        painter.drawRoundedRect(QRectF(first.topLeft(), QPointF(viewport()->width() - 4, first.bottom())).adjusted(-3, -1, 0, 1), 3, 3);
        painter.drawRoundedRect(QRectF(QPointF(4, last.top()), last.bottomRight()).adjusted(0, -1, 3, 1), 3, 3);
    }
}

} // namespace lumbra
