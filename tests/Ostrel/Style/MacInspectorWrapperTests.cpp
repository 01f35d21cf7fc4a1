/*
 * Drives the inspector column's resize handle with synthetic mouse events and compares the stored
 * width, the laid-out width and the emitted changes. Most tests build a Window, convert a
 * handle-local point into a global start, press there and give every later move as an offset from
 * that start. Width changes pass through a delayed queuer, so a test has to settle or wait before
 * it reads the result. The remaining checks cover the pure width rule, the divider's pixels and
 * the handle's accessibility.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/InvisibleHitArea.h"
#include "Ostrel/Style/MacInspectorWrapper.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

TEST(MacInspectorWrapper, WidthRuleClampsAndRoundsHalvesAwayFromZero)
{
    struct Case { double width; double translation; double expected; };
    // The result is width minus translation, rounded to tenths and held between 192 and 368. For
    // 242 and -10.25 that is 252.25, which becomes 252.3, while -10.24 gives 252.24 and so 252.2.
    // A translation of -300 asks for 542 and stops at 368.
    const Case cases[] = {
        {242, -50, 292.0}, {242, 100, 192}, {242, -300, 368}, {242, -10.26, 252.3}, {242, -10.25, 252.3},
        {242, -10.24, 252.2}, {242, 0, 242}, {100, 0, 192}, {400, 0, 368}, {242, -0.05, 242.1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MacInspectorWrapper::resizedColumnWidth(c.width, c.translation), c.expected) << c.width << " " << c.translation;
    EXPECT_EQ(MacInspectorWrapper::defaultColumnWidth, 242);
}

namespace {
// A window whose column sits at its trailing edge, as in the browser, so the
// handle moves when the column widens.
struct Window {
    QWidget host;
    MacInspectorWrapper* wrapper;
    explicit Window(bool showsDivider = true, double width = 242)
    {
        host.resize(800, 400);
        auto* layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
        wrapper = new MacInspectorWrapper(new QWidget, showsDivider, width);
        // Adding the wrapper to the layout makes host its parent, so host owns it and the raw
        // pointer needs no delete.
        layout->addWidget(wrapper);
        host.show();
        // Applies the geometry now, so a test can map handle points right after construction. At a
        // width of 242 the column starts at x 558 of the 800.
        layout->activate();
    }
    InvisibleHitArea* handle() const { return wrapper->dragHandle(); }
    // The mapping is done afresh on each call because the handle moves with the column's edge.
    // Once the column has grown by 50, the global point 60 left of a press at local x 4 lies at
    // local x -6.
    void press(QPoint global) { QTest::mousePress(handle(), Qt::LeftButton, {}, handle()->mapFromGlobal(global)); }
    void move(QPoint global) { QTest::mouseMove(handle(), handle()->mapFromGlobal(global)); }
    void release(QPoint global) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, handle()->mapFromGlobal(global)); }
    // Both steps are needed: the flush delivers the queued width without waiting for the timer,
    // and the activation moves the handle before the next event is mapped to it.
    void settle()
    {
        wrapper->columnWidthUpdateQueuer().flush();
        host.layout()->activate();
    }
};
} // namespace

TEST(MacInspectorWrapper, DragIsMeasuredFromThePressSoItNeverCompounds)
{
    Window w;
    EXPECT_EQ(w.wrapper->width(), 242);
    const QPoint start = w.handle()->mapToGlobal(QPoint(4, 100));
    w.press(start);
    w.move(start + QPoint(-50, 0));
    w.settle();
    EXPECT_DOUBLE_EQ(w.wrapper->columnWidth(), 292);
    EXPECT_EQ(w.wrapper->width(), 292);
    // 242 + 60 gives 302. Adding the offset to the current 292 would give 352 instead.
    w.move(start + QPoint(-60, 0));
    w.settle();
    EXPECT_DOUBLE_EQ(w.wrapper->columnWidth(), 302) << "measured from the width at the press";
    w.move(start + QPoint(100, 0));
    w.settle();
    EXPECT_DOUBLE_EQ(w.wrapper->columnWidth(), 192);
    w.release(start + QPoint(100, 0));
}

TEST(MacInspectorWrapper, SmallMovesStartNoDragAndBurstsWriteOnce)
{
    Window w;
    QSignalSpy changes(w.wrapper, &MacInspectorWrapper::columnWidthChanged);
    const QPoint start = w.handle()->mapToGlobal(QPoint(4, 100));
    w.press(start);
    w.move(start + QPoint(-6, -6)); // 8.5 points: no drag yet
    EXPECT_FALSE(w.wrapper->columnWidthUpdateQueuer().isPending());
    w.move(start + QPoint(-8, -8)); // 11.3 points: the drag starts, translation -8
    w.move(start + QPoint(-20, 0));
    w.move(start + QPoint(-30, 0));
    EXPECT_EQ(changes.count(), 0) << "nothing before the 5 ms delay";
    // Fatal on failure, because the value check below reads the first recorded signal.
    ASSERT_TRUE(testsupport::waitUntil([&] { return changes.count() > 0; }));
    // Waits well past the 5 ms delay so that a second write from the same burst would be counted.
    testsupport::spin(20);
    EXPECT_EQ(changes.count(), 1);
    // Only the last move of the burst counts: 242 + 30. The widths for -8 and -20 are never
    // emitted.
    EXPECT_DOUBLE_EQ(changes.first().first().toDouble(), 272);
    EXPECT_EQ(w.wrapper->columnWidthUpdateQueuer().delay(), std::chrono::milliseconds(5));

    // A change that rounds to the current width writes nothing.
    w.move(start + QPoint(-30, 3));
    w.settle();
    EXPECT_EQ(changes.count(), 1);
    w.release(start);
}

TEST(MacInspectorWrapper, AnOwnersWidthOutsideTheRangeIsDrawnAsGiven)
{
    Window w(false, 150);
    EXPECT_EQ(w.wrapper->width(), 150);
    const QPoint start = w.handle()->mapToGlobal(QPoint(4, 100));
    w.press(start);
    // 150 + 12 is 162, still under the minimum, so the column jumps to 192.
    w.move(start + QPoint(-12, 0));
    w.settle();
    EXPECT_DOUBLE_EQ(w.wrapper->columnWidth(), 192) << "the first change clamps into the range";

    // Created after the first change, so it counts only what the next move causes.
    QSignalSpy changes(w.wrapper, &MacInspectorWrapper::columnWidthChanged);
    w.move(start + QPoint(-40, 0)); // 190 clamps to the 192 the column already has
    w.settle();
    EXPECT_EQ(changes.count(), 0);
}

TEST(MacInspectorWrapper, APendingWidthIsFlushedWhenTheWrapperIsDestroyed)
{
    Window w;
    double written = 0;
    QObject::connect(w.wrapper, &MacInspectorWrapper::columnWidthChanged, [&](double width) { written = width; });
    const QPoint start = w.handle()->mapToGlobal(QPoint(4, 100));
    w.press(start);
    w.move(start + QPoint(-40, 0));
    // The width is still queued here, as nothing has settled it, and 242 + 40 must reach the
    // listener during destruction. Deleting the child also detaches it from host, so Window's own
    // cleanup doesn't delete it again.
    delete w.wrapper;
    EXPECT_DOUBLE_EQ(written, 282);
}

TEST(MacInspectorWrapper, HairlineAlongTheLeadingEdgeOnlyWhenAsked)
{
    for (bool showsDivider : {true, false}) {
        for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            MacInspectorWrapper wrapper(new QWidget, showsDivider, 242);
            wrapper.resize(242, 100);
            setEnvironment(&wrapper, scheme);
            const QImage image = render(&wrapper);
            // The expected alpha comes from the look itself, in the same scheme as the rendered
            // wrapper, so the pixel check follows the colour.
            const int line = MacInspectorWrapper::look(true, environment(scheme)).dividerColor.resolve(environment(scheme)).alpha();
            EXPECT_NEAR(line, 0.16 * 0.85 * 255, 3) << "the primary colour at 0.16";
            const int expected = showsDivider ? line : 0;
            EXPECT_NEAR(alphaAt(image, 0, 50), expected, 2) << showsDivider;
            // The line is one point wide, so the very next column must already be transparent.
            EXPECT_EQ(alphaAt(image, 1, 50), 0);
            EXPECT_EQ(alphaAt(image, 120, 50), 0);
        }
    }
    const auto look = MacInspectorWrapper::look(true, light());
    EXPECT_EQ(text(look.dividerColor), "system(primary).opacity(0.16)");
    EXPECT_EQ(look.dividerWidth, 1);
    EXPECT_EQ(look.handleWidth, 8);
}

TEST(MacInspectorWrapper, HandleIsAnAccessibleGripWithTheResizeCursor)
{
    Window w;
    EXPECT_EQ(w.handle()->width(), 8);
    EXPECT_EQ(w.handle()->geometry().left(), 0);
    EXPECT_EQ(w.handle()->cursor().shape(), Qt::SizeHorCursor);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.handle());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Grip);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Column Width");

    // Right to left, the leading edge is on the right and dragging right widens.
    w.wrapper->setLayoutDirection(Qt::RightToLeft);
    // QRect::right() is left + width - 1, hence the subtraction.
    EXPECT_EQ(w.handle()->geometry().right(), w.wrapper->width() - 1);
    const QPoint start = w.handle()->mapToGlobal(QPoint(4, 100));
    w.press(start);
    w.move(start + QPoint(30, 0));
    w.settle();
    EXPECT_DOUBLE_EQ(w.wrapper->columnWidth(), 272);
}
