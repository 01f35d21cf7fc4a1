/*
 * Checks moving and resizing an item on a grid, first in the coordinator that holds size and
 * location, then through the widget that drives it with handles, a move area and keys. The
 * coordinator keeps a precise location, which follows the pointer, and a grid location, which is
 * what is shown; when a gesture ends the two agree again. Locations are offsets of the item's
 * centre from the canvas centre, so a change of size also moves the location. Moves snap up to the
 * next grid line, while resizes round to the nearest step.
 */
#include "Ostrel/Panels/GridItemResizeGrabView.h"
#include "Ostrel/Panels/GridItemUserDragAndResizable.h"
#include "Ostrel/Panels/GridItemUserDragAndResizeCoordinator.h"
#include "Ostrel/Style/InvisibleHitArea.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace ostrel;
using Position = GridItemUserDragAndResizeCoordinator::ResizeHandlePosition;

namespace {
// Builds a coordinator with limits wide enough that a test only names those it cares about. The
// size comes first, then the location, then the width and height limits.
std::unique_ptr<GridItemUserDragAndResizeCoordinator> coordinator(GridResolution resolution, double width, double height,
    QPointF location = {}, double minWidth = 20, double maxWidth = 200, double minHeight = 20, double maxHeight = 200)
{
    return std::make_unique<GridItemUserDragAndResizeCoordinator>(
        GridItemFrameConstraints(resolution, minWidth, maxWidth, minHeight, maxHeight), GridItemFrame(width, height, location));
}
} // namespace

TEST(GridItemDragAndResize, CreationCopiesTheRecordsWithoutSnapping)
{
    auto c = coordinator(GridResolution::x16, 64, 48, {5, -7}, 16, 160, 32, 96);
    EXPECT_EQ(c->gridResolution(), 16);
    EXPECT_EQ(c->hitAreaThickness(), 16);
    // (5, -7) lies off the 16 grid and stays there; snapping begins with the first move, not at
    // creation.
    EXPECT_EQ(c->gridObjectLocation(), QPointF(5, -7));
    EXPECT_EQ(c->preciseObjectLocation(), QPointF(5, -7));
    EXPECT_EQ(c->objectWidth(), 64);
    EXPECT_EQ(c->objectHeight(), 48);
    EXPECT_FALSE(c->isResizing());
}

TEST(GridItemDragAndResize, MovesSnapUpToTheGridStep)
{
    struct Case { GridResolution resolution; QPointF precise; QPointF grid; };
    // Snapping always goes towards the larger value, also below zero: on a step of 10, -15 becomes
    // -10 and 15 becomes 20, and even 0.1 moves on to 10. Values already on a grid line stay.
    const Case cases[] = {
        {GridResolution::x10, {-15, 15}, {-10, 20}},
        {GridResolution::x10, {20, 0}, {20, 0}},
        {GridResolution::x10, {0.1, -0.1}, {10, 0}},
        {GridResolution::x16, {-15, 15}, {0, 16}},
        {GridResolution::x16, {17, -33}, {32, -32}},
        {GridResolution::x16, {48, 48}, {48, 48}},
    };
    for (const auto& c : cases) {
        auto item = coordinator(c.resolution, 40, 40);
        item->setPreciseObjectLocation(c.precise);
        EXPECT_EQ(item->gridObjectLocation(), c.grid) << c.precise.x() << "," << c.precise.y();
    }
    auto resizing = coordinator(GridResolution::x10, 40, 40, {3, 3});
    resizing->setIsResizing(true);
    resizing->setPreciseObjectLocation({55, 55});
    EXPECT_EQ(resizing->gridObjectLocation(), QPointF(3, 3)) << "a running resize keeps the shown location";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto item = coordinator(GridResolution::x10, 40, 40, {10, 10});
    // One bad coordinate rejects the whole point, so the valid 4 is not taken over either.
    item->setPreciseObjectLocation({nan, 4});
    item->setPreciseObjectLocation({std::numeric_limits<double>::infinity(), 4});
    EXPECT_EQ(item->gridObjectLocation(), QPointF(10, 10)) << "a location that is not finite is ignored";
    EXPECT_EQ(item->preciseObjectLocation(), QPointF(10, 10));
}

TEST(GridItemDragAndResize, ResizeStepsForEachHandleAndLimit)
{
    struct Case {
        GridResolution resolution;
        Position handle;
        double translation;
        double size;            // width for leading/trailing, height for top/bottom
        double minimum, maximum;
        double expectedSize;
        double expectedShift;   // of x for width handles, y for height handles
    };
    // Travel is divided by the step and rounded, halves away from zero: 14 is one step of 10, 15
    // is two, and -5 is minus one. Pulling a leading or top handle in the negative direction
    // enlarges the item. The shift is half the rounded travel, which keeps the opposite edge still
    // while no limit interferes: 100 grows to 110 and the centre moves by 5.
    const Case cases[] = {
        {GridResolution::x10, Position::trailing, 14, 100, 20, 200, 110, 5},
        {GridResolution::x10, Position::trailing, 15, 100, 20, 200, 120, 10},
        {GridResolution::x10, Position::trailing, -5, 100, 20, 200, 90, -5},
        {GridResolution::x10, Position::leading, -20, 100, 20, 200, 120, -10},
        {GridResolution::x10, Position::leading, 20, 100, 20, 200, 80, 10},
        {GridResolution::x10, Position::trailing, 20, 90, 20, 100, 100, 10},
        {GridResolution::x10, Position::trailing, 30, 100, 20, 100, 100, 0},
        {GridResolution::x10, Position::trailing, -100, 40, 20, 200, 20, -50},
        {GridResolution::x10, Position::bottom, 26, 50, 20, 200, 80, 15},
        {GridResolution::x10, Position::top, 26, 50, 20, 200, 20, 15},
        {GridResolution::x10, Position::top, -4, 50, 20, 200, 50, 0},
        {GridResolution::x16, Position::trailing, 8, 64, 16, 160, 80, 8},
        {GridResolution::x16, Position::trailing, 7, 64, 16, 160, 64, 0},
        {GridResolution::x16, Position::leading, -40, 64, 16, 160, 112, -24},
        {GridResolution::x16, Position::bottom, -24, 64, 32, 160, 32, -16},
        {GridResolution::x16, Position::top, -200, 64, 32, 96, 96, -104},
        // A minimum above the maximum: the size never goes below the minimum.
        {GridResolution::x10, Position::trailing, 10, 100, 150, 120, 150, 5},
        {GridResolution::x10, Position::bottom, -50, 100, 150, 120, 150, -25},
    };
    for (const auto& c : cases) {
        const bool horizontal = c.handle == Position::leading || c.handle == Position::trailing;
        // The other axis gets limits of 10 to 300 around its 50, so a change there could not be
        // hidden by clamping.
        auto item = horizontal ? coordinator(c.resolution, c.size, 50, {0, 0}, c.minimum, c.maximum, 10, 300)
                               : coordinator(c.resolution, 50, c.size, {0, 0}, 10, 300, c.minimum, c.maximum);
        // The 3 across the handle's direction must be ignored, because a hand rarely moves in a
        // straight line.
        item->updateObjectDimensions(horizontal ? QPointF(c.translation, 3) : QPointF(3, c.translation), c.handle);
        const std::string row = std::to_string(int(c.handle)) + " by " + std::to_string(c.translation) + " from " + std::to_string(c.size);
        EXPECT_TRUE(item->isResizing()) << row;
        EXPECT_EQ(horizontal ? item->objectWidth() : item->objectHeight(), c.expectedSize) << row;
        EXPECT_EQ(horizontal ? item->objectHeight() : item->objectWidth(), 50) << row << ": the other axis stays";
        EXPECT_EQ(horizontal ? item->gridObjectLocation().x() : item->gridObjectLocation().y(), c.expectedShift) << row;
        EXPECT_EQ(horizontal ? item->gridObjectLocation().y() : item->gridObjectLocation().x(), 0) << row;
        EXPECT_GE(horizontal ? item->objectWidth() : item->objectHeight(), c.minimum) << row;
    }
    auto item = coordinator(GridResolution::x10, 100, 100, {10, 10});
    item->updateObjectDimensions({std::numeric_limits<double>::quiet_NaN(), 0}, Position::trailing);
    EXPECT_EQ(item->objectWidth(), 100);
    EXPECT_EQ(item->gridObjectLocation(), QPointF(10, 10)) << "a translation that is not finite changes nothing";
    item->endResize();
    EXPECT_FALSE(item->isResizing());
    EXPECT_EQ(item->preciseObjectLocation(), QPointF(10, 10));
}

namespace {
// A shown window of 400 x 300 with a 60 x 40 item in the middle, ready for simulated input.
struct Canvas {
    // Members are destroyed in reverse order, so the window and the view it owns go first, while
    // the coordinator the view points to is still alive.
    std::unique_ptr<GridItemUserDragAndResizeCoordinator> item;
    GridItemUserDragAndResizable* view;
    QWidget window;
    Canvas(GridResolution resolution, bool canResize, double minWidth = 20, double maxWidth = 200, double minHeight = 20, double maxHeight = 200)
        : item(coordinator(resolution, 60, 40, {}, minWidth, maxWidth, minHeight, maxHeight))
    {
        view = new GridItemUserDragAndResizable(new QWidget, item.get(), canResize, true, &window);
        // The size puts the canvas centre at (200, 150), which the move test counts from.
        view->setGeometry(0, 0, 400, 300);
        window.resize(400, 300);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QPoint centreOf(QWidget* widget) const { return widget->rect().center(); }
};

// The pointer's path is fixed on the screen when the drag starts, as a hand's is, while the widget moves under it.
void drag(QWidget* widget, QPoint from, QList<QPoint> through)
{
    QList<QPoint> global;
    // Converted before the press, because a handle moves with its item and the same local point
    // would later be somewhere else on the screen.
    for (const QPoint& p : through) global << widget->mapToGlobal(p);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (const QPoint& g : global) {
        // The local position is worked out anew for each move from the fixed screen point. The
        // event names no changed button but reports the left one as held, which is what a drag
        // looks like.
        QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(g), g, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, through.isEmpty() ? from : through.last());
}
} // namespace

TEST(GridItemDragAndResize, DraggingTheTrailingHandleFollowsThePointerInWholeSteps)
{
    Canvas canvas(GridResolution::x10, true);
    auto* trailing = canvas.view->handle(Position::trailing);
    ASSERT_TRUE(trailing->isVisible());
    const QPoint start = canvas.centreOf(trailing);
    // Many small moves: the item grows by what the pointer travelled, not by the sum of the moves.
    drag(trailing, start, {start + QPoint(12, 0), start + QPoint(18, 0), start + QPoint(24, 0), start + QPoint(31, 0)});
    // The last point is 31 away, which rounds to three steps of 10, so 60 becomes 90. Adding up
    // the distances of all four moves would give 85 and a much wider item.
    EXPECT_EQ(canvas.item->objectWidth(), 90);
    EXPECT_FALSE(canvas.item->isResizing());
    // The resize shifted the shown centre; ending it must carry the precise location along, or the
    // next move would start from an old place.
    EXPECT_EQ(canvas.item->preciseObjectLocation(), canvas.item->gridObjectLocation());
    EXPECT_EQ(canvas.item->objectHeight(), 40);
}

TEST(GridItemDragAndResize, ShortDragsDoNothingAndHandlesFollowTheLimits)
{
    // Equal width limits leave nothing to resize sideways, while the height may still run from 20
    // to 200.
    Canvas canvas(GridResolution::x16, true, 60, 60, 20, 200);
    EXPECT_FALSE(canvas.view->handle(Position::leading)->isVisible()) << "equal width limits: no width handles";
    EXPECT_FALSE(canvas.view->handle(Position::trailing)->isVisible());
    auto* bottom = canvas.view->handle(Position::bottom);
    ASSERT_TRUE(bottom->isVisible());
    // The handle is as thick as the grid step.
    EXPECT_EQ(bottom->height(), 16);
    const QPoint start = canvas.centreOf(bottom);
    // Nine pixels would already round to one step of 16, so the unchanged height shows that a drag
    // must pass a minimum distance before it counts.
    drag(bottom, start, {start + QPoint(0, 9)});
    EXPECT_EQ(canvas.item->objectHeight(), 40);
    EXPECT_FALSE(canvas.item->isResizing());
    drag(bottom, start, {start + QPoint(0, 30)});
    EXPECT_EQ(canvas.item->objectHeight(), 72) << "40 + 32 (30 rounded to two steps of 16)";
    canvas.view->setEditing(false);
    EXPECT_FALSE(bottom->isVisible());
    // Outside editing the move area does not exist at all, so callers must check for null.
    EXPECT_EQ(canvas.view->moveArea(), nullptr);
    Canvas fixed(GridResolution::x10, false);
    for (Position p : {Position::top, Position::bottom, Position::leading, Position::trailing}) EXPECT_FALSE(fixed.view->handle(p)->isVisible());
    ASSERT_NE(fixed.view->moveArea(), nullptr);
    // Without handles the area covers the whole item, as there is no edge to keep free for them.
    EXPECT_EQ(fixed.view->moveArea()->geometry(), fixed.view->itemRect().toRect()) << "no inset without handles";
}

TEST(GridItemDragAndResize, DraggingTheMiddleMovesTheItemOntoTheGrid)
{
    Canvas canvas(GridResolution::x10, true);
    InvisibleHitArea* area = canvas.view->moveArea();
    ASSERT_NE(area, nullptr);
    const QPoint start = canvas.centreOf(area);
    // The item's centre goes under the pointer: the canvas centre is (200, 150).
    const QPointF pointer = area->mapTo(canvas.view, start + QPoint(33, -17));
    drag(area, start, {start + QPoint(5, 0), start + QPoint(33, -17)});
    const QPointF precise = pointer - QPointF(200, 150);
    // The pointer ends about (33, -17) from the canvas centre, and snapping up by tens gives (40,
    // -10).
    EXPECT_EQ(canvas.item->gridObjectLocation(), GridItemUserDragAndResizeCoordinator::snapped(precise, 10));
    EXPECT_EQ(canvas.item->preciseObjectLocation(), canvas.item->gridObjectLocation()) << "the end of a move lands on the grid";
    const QPointF shown = canvas.item->gridObjectLocation();
    EXPECT_EQ(canvas.view->itemRect().center(), QPointF(200, 150) + shown);
}

TEST(GridItemDragAndResize, KeysMoveAndResizeByOneStep)
{
    Canvas canvas(GridResolution::x16, true);
    canvas.view->setFocus();
    QTest::keyClick(canvas.view, Qt::Key_Right);
    QTest::keyClick(canvas.view, Qt::Key_Down);
    QTest::keyClick(canvas.view, Qt::Key_Down);
    EXPECT_EQ(canvas.item->gridObjectLocation(), QPointF(16, 32));
    QTest::keyClick(canvas.view, Qt::Key_Right, Qt::ShiftModifier);
    // 60 plus one step of 16 is 76: a size grows by whole steps from where it was and need not be
    // a multiple of the step.
    EXPECT_EQ(canvas.item->objectWidth(), 76);
    // Half of the added 16 goes to the centre, from 16 to 24, so the leading edge stays at 16 - 30
    // = 24 - 38 = -14.
    EXPECT_EQ(canvas.item->gridObjectLocation(), QPointF(24, 32)) << "the leading edge stays";
    EXPECT_FALSE(canvas.item->isResizing());
    // The height goes from 40 to 24, and the next step would give 8, so the remaining presses hold
    // at the limit of 20.
    for (int i = 0; i < 10; ++i) QTest::keyClick(canvas.view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(canvas.item->objectHeight(), 20) << "never below the minimum";
    canvas.view->setEditing(false);
    QTest::keyClick(canvas.view, Qt::Key_Right);
    EXPECT_EQ(canvas.item->gridObjectLocation().x(), 24) << "outside editing the keys do nothing";
}
