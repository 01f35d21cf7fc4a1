/*
 * Shows an entity's glyph as rotatable 3D text on a rounded gradient card, or a message when there
 * is nothing to draw. refresh() is the centre: a new item, a change of environment, and the first
 * show or resize lead to it, and it creates, updates or hides the child text view. paintEvent()
 * draws only the card and message beneath that child. Mouse events pass a distance threshold
 * before they reach dragChanged() and dragEnded(), which turn the text view and report the drag by
 * signals.
 */
#include "Glyphary/Inspector/MacInspectorSymbol3DPreview.h"

#include "Glyphary/Inspector/MacInspectorSymbolPreview.h"
#include "Glyphary/Inspector/SymbolPreviewMetrics.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/MacText3DView.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QLineF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace glyphary {

MacInspectorSymbol3DPreview::MacInspectorSymbol3DPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MacInspectorSymbol3DPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The glyph's colour is the appearance's: a switch colours it again.
    new ostrel::EnvironmentWatcher(this, [this] { refresh(); });
}

int MacInspectorSymbol3DPreview::heightForWidth(int width) const { return int(std::lround(width / MacInspectorSymbolPreview::aspectRatio)); }

// Painting, font size and the text view's placement all start from this rectangle, so they stay
// aligned.
QRectF MacInspectorSymbol3DPreview::cardRect() const { return MacInspectorSymbolPreview::fittedCard(QRectF(rect())); }

// An empty key means either no item or a glyph that can be shown, which is why refresh() tests
// m_item as well. Invisibility is tested first, so an invisible entity gets its own message even
// if it has a symbol.
QString MacInspectorSymbol3DPreview::messageKey() const
{
    if (!m_item) return {};
    if (m_item->isInvisible()) return QStringLiteral("this_entity_is_invisible");
    if (m_item->symbol()) return {};
    return QStringLiteral("this_entity_cant_be_displayed");
}

QFont MacInspectorSymbol3DPreview::textFont() const
{
    const double size = SymbolPreviewMetrics::glyphSize(cardRect().size(), fontFactor);
    return m_item ? m_item->font(size) : EntityItem().font(size);
}

void MacInspectorSymbol3DPreview::setItem(const std::optional<EntityItem>& item)
{
    m_item = item;
    refresh();
}

void MacInspectorSymbol3DPreview::refresh()
{
    // True only when the item has a symbol, so the dereferences of symbol() below rely on it.
    const bool shows = m_item && messageKey().isEmpty();
    const QColor color = ostrel::resolveEnvironment(this).isLight() ? QColor(Qt::black) : QColor(Qt::white);
    // The text view takes its font once, so it is made when the card has its laid-out size.
    if (shows && !m_textView && isVisible() && width() > 1) {
        m_textView = new ostrel::MacText3DView(*m_item->symbol(), textFont(), color, this);
        m_textView->setObjectName(QStringLiteral("MacText3DView"));
        // Rotation that the view makes itself is copied back here, so this widget's angles follow
        // it. Nothing is sent to the view from these slots, which avoids a loop.
        connect(m_textView, &ostrel::MacText3DView::xRotationChanged, this, [this] {
            m_xRotation = m_textView->xRotation();
            emit rotationChanged();
        });
        connect(m_textView, &ostrel::MacText3DView::yRotationChanged, this, [this] {
            m_yRotation = m_textView->yRotation();
            emit rotationChanged();
        });
        placeTextView();
    }
    // The view is hidden, not deleted, when there is nothing to show, and is used again for the
    // next item.
    if (m_textView) {
        if (shows) {
            m_textView->setText(*m_item->symbol());
            m_textView->setForegroundColor(color);
        }
        m_textView->setVisible(shows);
    }
    update();
}

void MacInspectorSymbol3DPreview::placeTextView()
{
    if (!m_textView) return;
    // Rounds outwards to whole pixels: a card from x 4.5 to 295.5 gives a view from 4 to 296, 292
    // wide.
    const QRect card = cardRect().toAlignedRect();
    m_textView->setGeometry(card);
    QPainterPath clip;
    // A mask is in the view's own coordinates, so the path starts at the origin and not at the
    // card's position. The radius of 10 must match the one in paintEvent(), or the view's corners
    // would no longer follow the card's.
    clip.addRoundedRect(QRectF(QPointF(), QSizeF(card.size())), 10, 10);
    m_textView->setMask(QRegion(clip.toFillPolygon().toPolygon()));
}

void MacInspectorSymbol3DPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An earlier refresh() may have found the widget hidden or too narrow to create the view, so
    // it is tried again here and in showEvent().
    if (!m_textView) refresh();
    placeTextView();
}

void MacInspectorSymbol3DPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_textView) refresh();
}

// Angles are measured from the press point, not added to the previous ones, so each drag starts
// again from zero. Vertical movement turns about x and horizontal about y: from (100, 100) to
// (130, 80) gives -20 and 30 times radiansPerPoint. The dragging state is announced once, before
// the first rotation.
void MacInspectorSymbol3DPreview::dragChanged(const QPointF& start, const QPointF& location)
{
    if (!m_isDragging) {
        m_isDragging = true;
        if (m_textView) m_textView->setIsDragging(true);
        emit isDraggingChanged();
    }
    m_xRotation = (location.y() - start.y()) * radiansPerPoint;
    m_yRotation = (location.x() - start.x()) * radiansPerPoint;
    emit rotationChanged();
    if (m_textView) m_textView->setRotation(m_xRotation, m_yRotation);
}

void MacInspectorSymbol3DPreview::dragEnded()
{
    // Without a drag in progress no signal is sent, so calls to dragChanged() and dragEnded() stay
    // paired for listeners.
    if (!m_isDragging) return;
    m_isDragging = false;
    if (m_textView) m_textView->setIsDragging(false);
    emit isDraggingChanged();
}

void MacInspectorSymbol3DPreview::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->position();
    m_dragActive = false;
}

void MacInspectorSymbol3DPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPoint) return;
    // The threshold is the straight-line distance, so a move of 3 across and 4 down counts as 5.
    // Once it is passed, m_dragActive keeps the drag going even if the pointer returns close to
    // the press point.
    if (!m_dragActive && QLineF(*m_pressPoint, event->position()).length() < minimumDragDistance) return;
    m_dragActive = true;
    dragChanged(*m_pressPoint, event->position());
}

void MacInspectorSymbol3DPreview::mouseReleaseEvent(QMouseEvent*)
{
    m_pressPoint.reset();
    // A plain click never passed the threshold, so it ends without any drag signal.
    if (m_dragActive) dragEnded();
    m_dragActive = false;
}

void MacInspectorSymbol3DPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto env = ostrel::resolveEnvironment(this);
    const QRectF card = cardRect();
    QLinearGradient gradient(card.topLeft(), card.bottomLeft());
    const auto& assets = ostrel::ColorAssets::shared();
    // A colour missing from the assets falls back to the palette's window colour, so the card is
    // still filled.
    gradient.setColorAt(0, assets.color(QStringLiteral("inspectorSymbolPreviewBackground"), env).value_or(palette().window().color()));
    gradient.setColorAt(1, assets.color(QStringLiteral("inspectorSymbolPreviewBackgroundDepth"), env).value_or(palette().window().color()));
    QPainterPath shape;
    shape.addRoundedRect(card, 10, 10);
    painter.fillPath(shape, gradient);
    const QString message = messageKey();
    if (!message.isEmpty()) paintPreviewMessage(painter, card, message, this);
}

} // namespace glyphary
