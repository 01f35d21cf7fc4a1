#pragma once
// One edge handle of a grid item in editing mode: a red band (stronger while
// the pointer is over it) that resizes the item in whole grid steps when it is
// dragged at least 10 pixels. The item's size follows the pointer: each move
// applies only the distance not yet applied.
#include "Ostrel/Panels/GridItemUserDragAndResizeCoordinator.h"
#include "Ostrel/Style/Color.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace ostrel {

class GridItemResizeGrabView : public QWidget {
    Q_OBJECT
public:
    using ResizeHandlePosition = GridItemUserDragAndResizeCoordinator::ResizeHandlePosition;

    GridItemResizeGrabView(GridItemUserDragAndResizeCoordinator* onGrid, ResizeHandlePosition position, QWidget* parent = nullptr);

    ResizeHandlePosition position() const { return m_position; }
    bool isHovering() const { return m_isHovering; }
    Color fill() const;
    static QString accessibleNameFor(ResizeHandlePosition position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovering(bool hovering);

    QPointer<GridItemUserDragAndResizeCoordinator> m_coordinator;
    ResizeHandlePosition m_position;
    bool m_isHovering = false;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
    QPointF m_applied;
};

} // namespace ostrel
