/*
 * Lays out an item with its handles and move surface from the coordinator's state, and feeds
 * pointer and keyboard input back to it. Input never moves the widgets directly: it changes the
 * coordinator, whose signals call relayout(), which sets the geometry, visibility and stacking
 * again. Pointer moves go through the move surface, edge drags through the handles, and arrow keys
 * through this view when it has focus. Without a coordinator the layout is left as it is and keys
 * go to the base class.
 */
#include "Ostrel/Panels/GridItemUserDragAndResizable.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/InvisibleHitArea.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace ostrel {
namespace {
using Position = GridItemResizeGrabView::ResizeHandlePosition;
// This order is shared with m_handles and with the geometry array in relayout(); all three are
// read with the same index and must change together.
constexpr Position positions[] = {Position::top, Position::bottom, Position::leading, Position::trailing};
constexpr double minimumDragDistance = 10;
} // namespace

GridItemUserDragAndResizable::GridItemUserDragAndResizable(
    QWidget* content, GridItemUserDragAndResizeCoordinator* onGrid, bool canResize, bool isEditing, QWidget* parent)
    : QWidget(parent), m_coordinator(onGrid), m_content(content), m_canResize(canResize), m_isEditing(isEditing)
{
    setObjectName(QStringLiteral("gridItemDragAndResizable"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(localized(QStringLiteral("grid_item_move")));
    if (m_content) m_content->setParent(this);
    m_moveArea = new InvisibleHitArea(this);
    m_moveArea->setObjectName(QStringLiteral("gridItemMoveArea"));
    m_moveArea->setCursor(Qt::OpenHandCursor);
    for (int i = 0; i < 4; ++i) m_handles[i] = new GridItemResizeGrabView(onGrid, positions[i], this);
    connect(m_moveArea, &InvisibleHitArea::pressed, this, [this](QPointF global) {
        m_moving = false;
        m_movePress = global;
    });
    connect(m_moveArea, &InvisibleHitArea::moved, this, [this](QPointF global) {
        if (!m_coordinator) return;
        // Travel is measured in global coordinates because the move surface itself follows the
        // item during the drag.
        const QPointF travelled = global - m_movePress;
        if (!m_moving && std::hypot(travelled.x(), travelled.y()) < minimumDragDistance) return;
        m_moving = true;
        // The pointer is mapped into this view, not the move surface, because the location is an
        // offset from this view's centre.
        m_coordinator->updatePreciseObjectLocation(mapFromGlobal(global), size());
    });
    connect(m_moveArea, &InvisibleHitArea::released, this, [this](QPointF) {
        // The drag leaves the precise location unsnapped, so the release sets it to the place
        // where the item is shown. A click without a drag changes nothing.
        if (m_moving && m_coordinator) m_coordinator->setPreciseObjectLocation(m_coordinator->gridObjectLocation());
        m_moving = false;
    });
    if (onGrid) {
        connect(onGrid, &GridItemUserDragAndResizeCoordinator::gridObjectLocationChanged, this, &GridItemUserDragAndResizable::relayout);
        connect(onGrid, &GridItemUserDragAndResizeCoordinator::objectWidthChanged, this, &GridItemUserDragAndResizable::relayout);
        connect(onGrid, &GridItemUserDragAndResizeCoordinator::objectHeightChanged, this, &GridItemUserDragAndResizable::relayout);
        // Starting or ending a resize also needs a layout, since the move surface is hidden while
        // one runs.
        connect(onGrid, &GridItemUserDragAndResizeCoordinator::isResizingChanged, this, &GridItemUserDragAndResizable::relayout);
    }
    relayout();
}

GridItemUserDragAndResizable* userDragAndResizable(QWidget* content, GridItemUserDragAndResizeCoordinator* onGrid, bool canResize, bool isEditing)
{
    return new GridItemUserDragAndResizable(content, onGrid, canResize, isEditing);
}

void GridItemUserDragAndResizable::setEditing(bool editing)
{
    if (editing == m_isEditing) return;
    m_isEditing = editing;
    // The layout is done before the signal, so listeners find the handles and the move surface
    // already in the new mode.
    relayout();
    emit editingChanged(editing);
}

GridItemResizeGrabView* GridItemUserDragAndResizable::handle(Position position) const
{
    for (int i = 0; i < 4; ++i)
        if (positions[i] == position) return m_handles[i];
    return nullptr;
}

// isVisible() also depends on the parents, so this gives nullptr while the view itself is not
// shown.
InvisibleHitArea* GridItemUserDragAndResizable::moveArea() const { return m_moveArea->isVisible() ? m_moveArea : nullptr; }

QRectF GridItemUserDragAndResizable::itemRect() const
{
    if (!m_coordinator) return {};
    const double t = m_coordinator->hitAreaThickness();
    // The outer size adds two thicknesses on each side. With a thickness of 10, a 120 by 80 item
    // at (40, 20) in a 400 by 300 view has its centre at (240, 170) and an outer rectangle of 160
    // by 120 starting at (160, 110).
    const QSizeF outer(m_coordinator->objectWidth() + 4 * t, m_coordinator->objectHeight() + 4 * t);
    const QPointF centre = QPointF(width() * 0.5, height() * 0.5) + m_coordinator->gridObjectLocation();
    return {centre - QPointF(outer.width() * 0.5, outer.height() * 0.5), outer};
}

void GridItemUserDragAndResizable::relayout()
{
    if (!m_coordinator) return;
    const double t = m_coordinator->hitAreaThickness();
    const QRectF item = itemRect();
    // One thickness is left free around the content for the handles, so the 160 by 120 rectangle
    // above gives the content 140 by 100.
    if (m_content) m_content->setGeometry(item.adjusted(t, t, -t, -t).toRect());
    const bool handles = m_canResize && m_isEditing;
    const QRectF band = item;
    // Top, bottom, leading and trailing strips, one thickness deep. They stop one thickness short
    // of the corners so that no two overlap.
    const QRectF geometry[] = {
        {band.left() + t, band.top(), band.width() - 2 * t, t},
        {band.left() + t, band.bottom() - t, band.width() - 2 * t, t},
        {band.left(), band.top() + t, t, band.height() - 2 * t},
        {band.right() - t, band.top() + t, t, band.height() - 2 * t},
    };
    for (int i = 0; i < 4; ++i) {
        const bool vertical = positions[i] == Position::top || positions[i] == Position::bottom;
        // A top or bottom handle depends on the height limits, the other two on the width limits.
        const bool offered = handles && (vertical ? m_coordinator->canResizeHeight() : m_coordinator->canResizeWidth());
        m_handles[i]->setGeometry(geometry[i].toRect());
        m_handles[i]->setVisible(offered);
        if (offered) m_handles[i]->raise();
    }
    const bool moving = m_isEditing && !m_coordinator->isResizing();
    // When the item can resize, the surface is inset so that it does not cover the handles,
    // although it is raised after them. Otherwise it takes the whole item, band included.
    m_moveArea->setGeometry((m_canResize ? item.adjusted(t, t, -t, -t) : item).toRect());
    m_moveArea->setVisible(moving);
    if (moving) m_moveArea->raise();
    // Only the item takes the pointer, so items sharing a canvas each get their own clicks.
    setMask(QRegion(item.toAlignedRect()));
    updateAccessibleDescription();
    update();
}

void GridItemUserDragAndResizable::updateAccessibleDescription()
{
    // Uses the coordinator without a check, so it may be called only after a test like the one at
    // the start of relayout(). The text reads, for example, "40, 20; 120 × 80".
    const QPointF at = m_coordinator->gridObjectLocation();
    setAccessibleDescription(QStringLiteral("%1, %2; %3 × %4")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(m_coordinator->objectWidth())
                                 .arg(m_coordinator->objectHeight()));
}

void GridItemUserDragAndResizable::paintEvent(QPaintEvent*)
{
    if (!m_isEditing) return;
    QPainter painter(this);
    painter.fillRect(itemRect(), Color::system(SystemColor::yellow).resolve(this));
    if (hasFocus()) {
        QPen pen(Color::system(SystemColor::keyboardFocusIndicator).resolve(this), 2);
        painter.setPen(pen);
        // The rectangle is inset by 1 because the pen is 2 wide and centred on the line; the
        // outline then stays within the item and its mask.
        painter.drawRect(itemRect().adjusted(1, 1, -1, -1));
    }
}

void GridItemUserDragAndResizable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The item is centred on this view, so a new view size moves it even when its location is
    // unchanged.
    relayout();
}

void GridItemUserDragAndResizable::keyPressEvent(QKeyEvent* event)
{
    if (!m_isEditing || !m_coordinator) return QWidget::keyPressEvent(event);
    const double s = m_coordinator->gridResolution();
    // Each arrow fills in both readings, and Shift picks one. With a step of 10, Left is a move by
    // (-10, 0) or, with Shift, a trailing edge pulled in by 10.
    QPointF move;
    Position edge = Position::trailing;
    double grow = 0;
    switch (event->key()) {
    case Qt::Key_Left: move = {-s, 0}, edge = Position::trailing, grow = -s; break;
    case Qt::Key_Right: move = {s, 0}, edge = Position::trailing, grow = s; break;
    case Qt::Key_Up: move = {0, -s}, edge = Position::bottom, grow = -s; break;
    case Qt::Key_Down: move = {0, s}, edge = Position::bottom, grow = s; break;
    default: return QWidget::keyPressEvent(event);
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // A resize that is not possible still accepts the key, so it is not passed on to the
        // parent widget.
        if (!m_canResize) return event->accept();
        const bool vertical = edge == Position::bottom;
        if (vertical ? !m_coordinator->canResizeHeight() : !m_coordinator->canResizeWidth()) return event->accept();
        m_coordinator->updateObjectDimensions(vertical ? QPointF(0, grow) : QPointF(grow, 0), edge);
        // A key press is a complete resize, so it is ended at once; otherwise the move surface
        // would stay hidden.
        m_coordinator->endResize();
    } else {
        // The move starts from the shown location and is snapped again. From 40 with a step of 10,
        // Right gives 50; from 45, which a resize can leave behind, it gives 55 and then 60.
        m_coordinator->setPreciseObjectLocation(m_coordinator->gridObjectLocation() + move);
    }
    event->accept();
}

} // namespace ostrel
