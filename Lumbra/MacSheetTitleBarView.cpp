/*
 * Decides the bar's form once, in the constructor: either an empty bar of no height, or one or two
 * labels centred between stretches. The fill and the divider read their colours at every paint,
 * while the subtitle's colour is set when the bar is built.
 */
#include "Lumbra/MacSheetTitleBarView.h"

#include "Lumbra/LumbraStyle.h"
#include "Lumbra/MacVisualEffectView.h"
#include "Lumbra/Module.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumbra {

MacSheetTitleBarView::MacSheetTitleBarView(
    std::optional<QString> title, std::optional<QString> subtitle, std::optional<platform::Bundle> bundle, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetTitleBar"));
    // Returns before any label or layout exists, so both label getters return null and a subtitle
    // given without a title is ignored.
    if (!title) {
        setFixedHeight(0);
        hide();
        return;
    }
    auto text = [&](const QString& key) { return bundle ? localized(key, *bundle) : localized(key); };
    setFixedHeight(barHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 0, 11, 0);
    layout->setSpacing(2);
    layout->addStretch();
    m_title = new QLabel(text(*title), this);
    m_title->setObjectName(QStringLiteral("sheetTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    // Any markup in the looked-up text is shown literally.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(LumbraStyle::font(subtitle ? LumbraStyle::TextStyle::body : LumbraStyle::TextStyle::title3, QFont::Bold));
    layout->addWidget(m_title);
    if (subtitle) {
        m_subtitle = new QLabel(text(*subtitle), this);
        m_subtitle->setObjectName(QStringLiteral("sheetSubtitle"));
        m_subtitle->setAlignment(Qt::AlignCenter);
        m_subtitle->setTextFormat(Qt::PlainText);
        m_subtitle->setFont(LumbraStyle::font(LumbraStyle::TextStyle::body));
        QPalette palette = m_subtitle->palette();
        palette.setColor(QPalette::WindowText, LumbraStyle::secondary(this));
        m_subtitle->setPalette(palette);
        layout->addWidget(m_subtitle);
    }
    layout->addStretch();
}

void MacSheetTitleBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool dark = LumbraStyle::isDark(this);
    painter.fillRect(rect(), MacVisualEffectView::fill(MacVisualEffectView::Material::regular, LumbraStyle::windowBackground(this), dark));
    // Drawn after the fill, which would otherwise cover it. In a bar 52 high the divider takes the
    // row at 51.
    painter.fillRect(QRectF(0, height() - 1, width(), 1), LumbraStyle::primary(this, dark ? 0.2 : 0.12));
}

} // namespace lumbra
