#pragma once
// A grid canvas area holding one item that the user can move and resize while
// editing. The item is centred on the area and offset by the coordinator's
// shown location; in editing mode it lies on a yellow band of two grid steps,
// carries red edge handles (only for axes whose limits differ, only when it
// can resize) and a move surface over its middle. Moves snap up to the grid
// step; the keyboard moves the focused item by one step (arrow keys) and
// resizes it from its trailing and bottom edges by one step (Shift+arrows).
#include "Ostrel/Panels/GridItemResizeGrabView.h"
#include "Ostrel/Panels/GridItemUserDragAndResizeCoordinator.h"

#include <QPointer>
#include <QWidget>

namespace ostrel {

class InvisibleHitArea;

class GridItemUserDragAndResizable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY editingChanged)
public:
    // The content becomes a child of this view; the coordinator is the caller's.
    GridItemUserDragAndResizable(QWidget* content, GridItemUserDragAndResizeCoordinator* onGrid, bool canResize, bool isEditing,
        QWidget* parent = nullptr);

    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);
    bool canResize() const { return m_canResize; }

    // Where the item is drawn (the yellow band included), the content and the move surface, in this view's coordinates.
    QRectF itemRect() const;
    QWidget* content() const { return m_content; }
    GridItemResizeGrabView* handle(GridItemResizeGrabView::ResizeHandlePosition position) const;
    // The move surface while it is offered (editing, not resizing); nullptr otherwise.
    InvisibleHitArea* moveArea() const;

signals:
    void editingChanged(bool editing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void updateAccessibleDescription();

    QPointer<GridItemUserDragAndResizeCoordinator> m_coordinator;
    QWidget* m_content;
    bool m_canResize;
    bool m_isEditing;
    GridItemResizeGrabView* m_handles[4];
    InvisibleHitArea* m_moveArea;
    bool m_moving = false;
    QPointF m_movePress;
};

// The host-facing form: wraps the content in a drag-and-resize area.
GridItemUserDragAndResizable* userDragAndResizable(QWidget* content, GridItemUserDragAndResizeCoordinator* onGrid, bool canResize, bool isEditing);

} // namespace ostrel
