/*
 * Draws one resize handle and turns left-button drags on it into calls to the coordinator. A press
 * records the start, moves past a threshold send the distance still to be applied, and the release
 * ends the resize. The coordinator decides how much of that distance becomes a size change and
 * reports it back, which keeps the running total here in step with the item.
 */
#include "Ostrel/Panels/GridItemResizeGrabView.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
constexpr double minimumDragDistance = 10;
}

GridItemResizeGrabView::GridItemResizeGrabView(GridItemUserDragAndResizeCoordinator* onGrid, ResizeHandlePosition position, QWidget* parent)
    : QWidget(parent), m_coordinator(onGrid), m_position(position)
{
    const bool vertical = position == ResizeHandlePosition::top || position == ResizeHandlePosition::bottom;
    setCursor(vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    setObjectName(QStringLiteral("gridItemResizeHandle"));
    setAccessibleRole(this, QAccessible::Grip);
    setAccessibleName(accessibleNameFor(position));
}

QString GridItemResizeGrabView::accessibleNameFor(ResizeHandlePosition position)
{
    switch (position) {
    case ResizeHandlePosition::top: return localized(QStringLiteral("grid_item_resize_top"));
    case ResizeHandlePosition::bottom: return localized(QStringLiteral("grid_item_resize_bottom"));
    case ResizeHandlePosition::leading: return localized(QStringLiteral("grid_item_resize_leading"));
    // Trailing leaves the switch for the final return, so the function has a result on all paths.
    case ResizeHandlePosition::trailing: break;
    }
    return localized(QStringLiteral("grid_item_resize_trailing"));
}

Color GridItemResizeGrabView::fill() const { return Color::system(SystemColor::red).opacity(m_isHovering ? 0.5 : 0.25); }

void GridItemResizeGrabView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill().resolve(this));
}

void GridItemResizeGrabView::setHovering(bool hovering)
{
    if (hovering == m_isHovering) return;
    m_isHovering = hovering;
    update();
}

void GridItemResizeGrabView::enterEvent(QEnterEvent*) { setHovering(true); }
void GridItemResizeGrabView::leaveEvent(QEvent*) { setHovering(false); }

void GridItemResizeGrabView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    // Global coordinates are used because the handle moves with the edge it drags; local ones
    // would shift under the pointer during the drag.
    m_pressPosition = event->globalPosition();
    m_applied = {};
}

void GridItemResizeGrabView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !m_coordinator) return;
    const QPointF translation = event->globalPosition() - m_pressPosition;
    // The threshold counts only until the drag starts. After that, coming back within 10 pixels of
    // the press still resizes.
    if (!m_dragging && std::hypot(translation.x(), translation.y()) < minimumDragDistance) return;
    m_dragging = true;
    // With a step of 10 on the trailing edge, a pointer at 12 applies 10; at 27 the remaining 17
    // rounds to 20, making 30 applied. A result of 0 leaves the total alone, so travel past a
    // limit has to be undone before the size changes again.
    const double step = m_coordinator->updateObjectDimensions(translation - m_applied, m_position);
    const bool horizontal = m_position == ResizeHandlePosition::leading || m_position == ResizeHandlePosition::trailing;
    (horizontal ? m_applied.rx() : m_applied.ry()) += step;
}

void GridItemResizeGrabView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // Read before the flags are cleared, so a click that never became a drag does not call
    // endResize().
    const bool ended = m_dragging;
    m_pressed = m_dragging = false;
    if (ended && m_coordinator) m_coordinator->endResize();
}

} // namespace ostrel
