/*
 * Checks how pointer moves over a widget become tracked values: plain offsets from the centre, and
 * offsets scaled by a force together with a nearness to the centre. Two tests call the static
 * functions with a fixed 200 x 100 size; the others build a real window, attach a tracker to the
 * target widget and move a simulated pointer with moveInTarget() and moveOutside(). The tracker
 * then holds the state that the tests read back.
 */
#include "Ostrel/Foundation/Views/MouseCenterProximityTracker.h"
#include "Ostrel/Foundation/Views/MouseOffsetTracker.h"
#include "TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using ostrel::MouseCenterProximityTracker;
using ostrel::MouseOffsetTracker;
using ostrel::PointerTrackingArea;

namespace {
// A window with a 200 x 100 target at (100, 50), a label over the target's
// top-left corner that takes no pointer events of its own, and empty space around.
class PointerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(40, 40, 400, 300);
        target = new QWidget(window.get());
        target->setGeometry(100, 50, 200, 100);
        label = new QLabel(QStringLiteral("label"), target);
        label->setGeometry(0, 0, 50, 50);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Start outside the target, which begins at (100, 50), so that the first moveInTarget()
        // crosses its border.
        QTest::mouseMove(window.get(), QPoint(5, 5));
    }
    // The target and the label are children of the window, so this deletes them too; the raw
    // pointers own nothing.
    void TearDown() override { window.reset(); }
    // Moves the pointer to a position in the target's coordinates.
    void moveInTarget(QPoint position) { QTest::mouseMove(window.get(), target->mapTo(window.get(), position)); }
    // (10, 280) is left of and below the target, which covers x 100 to 299 and y 50 to 149, yet
    // still within the window.
    void moveOutside() { QTest::mouseMove(window.get(), QPoint(10, 280)); }

    std::unique_ptr<QWidget> window;
    QWidget* target = nullptr;
    QLabel* label = nullptr;
};
} // namespace

TEST(PointerTrackingArea, OvalAreaIsTheInscribedEllipse)
{
    const QSizeF size(200, 100);
    // Position, inside the rectangle, inside the oval. For (5, 5) the ellipse sum is (95/100)² +
    // (45/50)² = 0.9025 + 0.81, above 1 and so outside; (195, 50) gives 0.9025 + 0 and is inside.
    // x = 200 already lies outside a width of 200.
    const std::vector<std::tuple<QPointF, bool, bool>> cases{
        {{100, 50}, true, true},  {{5, 5}, true, false},    {{195, 50}, true, true}, {{190, 10}, true, false},
        {{-1, 50}, false, false}, {{200, 50}, false, false}, {{199, 99}, true, false},
    };
    for (const auto& [position, inRectangle, inOval] : cases) {
        EXPECT_EQ(PointerTrackingArea::contains(size, position, false), inRectangle) << position.x() << "," << position.y();
        EXPECT_EQ(PointerTrackingArea::contains(size, position, true), inOval) << position.x() << "," << position.y();
    }
    // An empty area contains nothing, not even its own origin.
    EXPECT_FALSE(PointerTrackingArea::contains(QSizeF(0, 0), QPointF(0, 0), false));
}

TEST_F(PointerWindow, OffsetFollowsThePointerFromTheCentreWithYDownward)
{
    auto* tracker = new MouseOffsetTracker(target, false);
    QSignalSpy over(tracker, &MouseOffsetTracker::mouseOverChanged);

    moveInTarget({150, 25});
    EXPECT_TRUE(tracker->mouseOver());
    // 150 - 100 = 50 and 25 - 50 = -25: a negative y means above the centre.
    EXPECT_EQ(tracker->offset(), QPointF(50, -25));

    moveInTarget({10, 10}); // over the label, which tracks nothing itself
    EXPECT_TRUE(tracker->mouseOver());
    EXPECT_EQ(tracker->offset(), QPointF(-90, -40));

    moveOutside();
    EXPECT_FALSE(tracker->mouseOver());
    EXPECT_EQ(tracker->offset(), QPointF(-90, -40)) << "leaving writes no offset";
    // One change on entry and one on leaving; the move onto the label must not count as leaving
    // the target.
    EXPECT_EQ(over.count(), 2);
}

TEST_F(PointerWindow, OvalTrackerIgnoresTheCorners)
{
    auto* tracker = new MouseOffsetTracker(target, true);
    moveInTarget({5, 5});
    EXPECT_FALSE(tracker->mouseOver());
    moveInTarget({100, 50});
    EXPECT_TRUE(tracker->mouseOver());
    EXPECT_EQ(tracker->offset(), QPointF(0, 0));
    // Still inside the rectangle, but 0.9² + 0.8² = 1.45 lies beyond the ellipse, so the tracker
    // reports a leave although the pointer is still over the widget.
    moveInTarget({190, 10});
    EXPECT_FALSE(tracker->mouseOver());
}

TEST_F(PointerWindow, TrackerGoesWithItsWidgetAndTheOthersKeepTracking)
{
    auto* other = new QWidget(window.get());
    other->setGeometry(0, 0, 50, 50);
    new MouseOffsetTracker(other, false);
    auto* kept = new MouseOffsetTracker(target, false);
    delete other; // its tracker and area go with it; the next moves must not reach them
    moveInTarget({150, 25});
    EXPECT_TRUE(kept->mouseOver());
    EXPECT_EQ(kept->offset(), QPointF(50, -25));
}

TEST(MouseCenterProximityTracker, ValuesPullTowardsTheCentre)
{
    using Values = MouseCenterProximityTracker::Values;
    const QSizeF size(200, 100);
    // An offset is the distance from the centre times its force: (0, 0) gives -100 * 0.5 = -50 and
    // -50 * 2 = -100. The proximity averages both axes, 1 at the centre and 0 at the border,
    // whatever the forces are, and is rounded to two decimals: x = 33.3 is a third of the way in,
    // so (0.333 + 1) / 2 becomes 0.67.
    const std::vector<std::tuple<QPointF, qreal, qreal, Values>> cases{
        {{100, 50}, 1, 1, {0, 0, 1}},
        {{0, 0}, 0.5, 2, {-50, -100, 0}},
        {{150, 25}, 0.5, 0, {25, 0, 0.5}},
        {{50, 75}, 1, 1, {-50, 25, 0.5}},
        {{100.0 / 3, 50}, 1, 1, {100.0 / 3 - 100, 0, 0.67}},
    };
    for (const auto& [position, xForce, yForce, expected] : cases) {
        const Values values = MouseCenterProximityTracker::values(size, position, xForce, yForce);
        EXPECT_DOUBLE_EQ(values.xOffset, expected.xOffset) << position.x() << "," << position.y();
        EXPECT_DOUBLE_EQ(values.yOffset, expected.yOffset) << position.x() << "," << position.y();
        EXPECT_DOUBLE_EQ(values.averageCenterProximityPercentage, expected.averageCenterProximityPercentage) << position.x() << "," << position.y();
    }
    // With no extent there is nothing to divide by, and the answer is a plain 0 rather than NaN.
    EXPECT_EQ(MouseCenterProximityTracker::values(QSizeF(0, 0), QPointF(0, 0), 1, 1).averageCenterProximityPercentage, 0);
}

TEST_F(PointerWindow, ProximityIsWrittenOnMovesAndResetOnLeaving)
{
    auto* tracker = new MouseCenterProximityTracker(target, 0.5, std::nullopt, std::nullopt, false);
    moveInTarget({150, 25});
    EXPECT_DOUBLE_EQ(tracker->xOffset(), 25);
    EXPECT_DOUBLE_EQ(tracker->yOffset(), 0) << "an absent force counts as 0";
    EXPECT_DOUBLE_EQ(tracker->averageCenterProximityPercentage(), 0.5);
    moveOutside();
    // Unlike MouseOffsetTracker, which keeps its last offset, this tracker goes back to zero.
    EXPECT_EQ(tracker->xOffset(), 0);
    EXPECT_EQ(tracker->averageCenterProximityPercentage(), 0);
}

TEST_F(PointerWindow, AnimatedProximityArrivesAtTheValueAskedFor)
{
    auto* tracker = new MouseCenterProximityTracker(target, 1, 1, MouseCenterProximityTracker::Animation{40, QEasingCurve::OutCubic}, false);
    QSignalSpy x(tracker, &MouseCenterProximityTracker::xOffsetChanged);
    moveInTarget({150, 75});
    // The goal is known as soon as the move is handled, while xOffset() may still be on its way
    // there.
    EXPECT_DOUBLE_EQ(tracker->targetValues().xOffset, 50);
    EXPECT_TRUE(testsupport::waitUntil([&] { return tracker->xOffset() == 50 && tracker->yOffset() == 25; }));
    EXPECT_GT(x.count(), 1) << "it moved there in steps";
    moveOutside();
    // The way back to zero may take time as well, so it is polled like the way in.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tracker->xOffset() == 0 && tracker->averageCenterProximityPercentage() == 0; }));
}
