/*
 * Checks the helpers that shape a window through a view inside it: WindowConfig handles title bar
 * buttons, input, dragging and restorability, and CenteredWindowOrigin resizes the window around
 * its centre. The pure functions windowFlags() and centeredFrame() are tested on plain values, the
 * attached forms on real widgets. There the order of events matters: a view can be attached before
 * its window is shown, become a window itself or move to another one later. Tests therefore wait
 * for exposure before they read native flags.
 */
#include "Ostrel/Windows/CenteredWindowOrigin.h"
#include "Ostrel/Windows/UserInterfaceItemIdentifier.h"
#include "Ostrel/Windows/WindowConfig.h"
#include "TestSupport.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using ostrel::CenteredWindowOrigin;
using ostrel::WindowConfig;
using Button = WindowConfig::WindowButton;

namespace {
// The three title bar buttons as one mask, used both to set them and to compare just these bits of
// a window's flags.
constexpr Qt::WindowFlags buttonHints = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Close is the one button that is both visible and clickable, so it is the one button hint left
// once windowFlags() has run.
WindowConfig::Options aboutWindowOptions()
{
    return {false, {Button::close}, {Button::close}, true, false, false, std::nullopt};
}
} // namespace

TEST(WindowConfig, ButtonsShowOnlyWhenVisibleAndClickable)
{
    struct Case {
        QList<Button> visible;
        QList<Button> clickable;
        Qt::WindowFlags expected;
    };
    const std::vector<Case> cases{
        {{Button::close}, {Button::close}, Qt::WindowCloseButtonHint},
        {{Button::close, Button::zoom}, {Button::close}, Qt::WindowCloseButtonHint}, // a disabled zoom cannot be shown: hidden
        {{Button::miniaturize}, {Button::close, Button::miniaturize}, Qt::WindowMinimizeButtonHint},
        {{Button::close, Button::miniaturize, Button::zoom}, {Button::close, Button::miniaturize, Button::zoom}, buttonHints},
        {{}, {Button::close}, {}},
    };
    for (const Case& c : cases) {
        WindowConfig::Options options;
        options.visibleWindowButtons = c.visible;
        options.clickableWindowButtons = c.clickable;
        // The three hints are set at the start, so a case passes by losing those it does not want.
        // CustomizeWindowHint has to be there, as without it Qt applies its own default title bar
        // hints.
        const Qt::WindowFlags flags = WindowConfig::windowFlags(Qt::Window | buttonHints, options);
        EXPECT_EQ(flags & buttonHints, c.expected);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::Window));
    }
}

TEST(WindowConfig, PointerAndCollectionFlags)
{
    WindowConfig::Options options;
    options.ignoresMouseEvents = true;
    // A value here replaces the stacking hint, while an empty optional, tried below, leaves it
    // alone. ignoresMouseEvents has no such third state: false actively clears
    // WindowTransparentForInput.
    options.collectionBehavior = Qt::WindowStaysOnTopHint;
    const Qt::WindowFlags flags = WindowConfig::windowFlags(Qt::Window | Qt::WindowStaysOnBottomHint, options);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnBottomHint)) << "a given behaviour replaces the old one";

    options.ignoresMouseEvents = false;
    options.collectionBehavior.reset();
    const Qt::WindowFlags kept = WindowConfig::windowFlags(Qt::Window | Qt::WindowStaysOnBottomHint | Qt::WindowTransparentForInput, options);
    EXPECT_FALSE(kept.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(kept.testFlag(Qt::WindowStaysOnBottomHint)) << "no behaviour given: unchanged";
}

TEST(WindowConfig, ConfiguresTheHostingWindowAndEachWindowItMovesInto)
{
    testsupport::LogCapture log;
    QWidget window;
    auto* view = new QWidget(&window);
    // The window is already the view's parent, so it is configured at once, before it is shown.
    // Until show() creates the native window the flags can be read from the QWidget alone.
    ostrel::windowConfig(view, false, {Button::close}, {Button::close}, true, false, false, std::nullopt);
    EXPECT_EQ(window.windowFlags() & buttonHints, Qt::WindowCloseButtonHint);
    EXPECT_FALSE(WindowConfig::isRestorable(&window));
    EXPECT_EQ(log.lines("io.glyphary.ostrel.WindowConfig", "debug"), QStringList{"configureWindow"});

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.windowHandle());
    EXPECT_EQ(window.windowHandle()->flags() & buttonHints, Qt::WindowCloseButtonHint);

    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    EXPECT_TRUE(WindowConfig::isRestorable(&other));
    // The new window is already visible, so no later show() will carry the flags over; they are
    // read from its windowHandle() straight away.
    view->setParent(&other);
    EXPECT_EQ(other.windowHandle()->flags() & buttonHints, Qt::WindowCloseButtonHint) << "a shown window takes the hints as it is";
    EXPECT_FALSE(WindowConfig::isRestorable(&other));
}

TEST(WindowConfig, DraggingTheBackgroundMovesTheWindowButButtonsStayButtons)
{
    QList<QWindow*> moved;
    // Replaces the call that hands the drag to the window system and records the window instead.
    // The lambda refers to the local list, so it has to be taken out again at the end of the test.
    WindowConfig::setSystemMove([&](QWindow* window) {
        moved << window;
        return true;
    });
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(10, 10, 80, 30);
    new WindowConfig(&window, aboutWindowOptions());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(moved.isEmpty());
    // (200, 150) is clear of the button, which covers x 10 to 89 and y 10 to 39.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(moved, QList<QWindow*>{window.windowHandle()});
    WindowConfig::setSystemMove({});
}

TEST(WindowConfig, HiddenWindowIsHiddenAndNotConfigured)
{
    testsupport::LogCapture log;
    QWidget window;
    auto* view = new QWidget(&window);
    ostrel::windowConfig(view, true, {}, {}, false, false, true, std::nullopt);
    window.show();
    // The hiding may follow show() with a delay, so it is awaited.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !window.isVisible(); }));
    EXPECT_TRUE(log.lines("io.glyphary.ostrel.WindowConfig").isEmpty());
    // The empty button lists would have cleared this hint had the options been applied.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << "left as it was";
}

TEST(WindowConfig, ViewInNoWindowWaitsUntilItIsShownAsOne)
{
    testsupport::LogCapture log;
    QWidget view;
    // The view has no parent and is not shown, so there is no window to configure yet.
    new WindowConfig(&view, aboutWindowOptions());
    EXPECT_TRUE(log.lines("io.glyphary.ostrel.WindowConfig").isEmpty());
    EXPECT_TRUE(WindowConfig::isRestorable(&view));

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.windowHandle()->flags() & buttonHints, Qt::WindowCloseButtonHint);
    EXPECT_FALSE(WindowConfig::isRestorable(&view));
}

TEST(CenteredWindowOrigin, FrameKeepsItsCentreInQtCoordinates)
{
    const QRect frame(100, 100, 500, 300);
    // Width 342 moves the left side by (500 - 342) / 2 = 79 to 179; width 700 moves it by -100 to
    // 0. Height 200 centres at 100 + 50 = 150, and 40 less is 110. Height 300 is the present one
    // and comes back without the 40, so running the function again on its own result does not move
    // the window.
    const std::vector<std::tuple<std::optional<int>, std::optional<int>, QRect>> cases{
        {342, std::nullopt, QRect(179, 100, 342, 300)},
        {std::nullopt, 200, QRect(100, 110, 500, 200)}, // centred, then 40 higher
        {342, 200, QRect(179, 110, 342, 200)},
        {700, std::nullopt, QRect(0, 100, 700, 300)},
        {500, 300, frame},
        {std::nullopt, std::nullopt, frame},
    };
    for (const auto& [width, height, expected] : cases) EXPECT_EQ(CenteredWindowOrigin::centeredFrame(frame, width, height), expected);
}

TEST(CenteredWindowOrigin, WindowTakesTheWidthBeforeItIsDrawnAndStaysThere)
{
    QWidget window;
    window.setGeometry(100, 100, 500, 300);
    auto* view = new QWidget(&window);
    view->setGeometry(0, 0, 100, 100);
    ostrel::centeredWindowOrigin(view, 342, std::nullopt, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(testsupport::waitUntil([&] { return window.geometry() == QRect(179, 100, 342, 300); })) << window.geometry().x();
    // Drawing is what triggers the placement, so a forced repaint shows whether a second run
    // leaves the frame alone.
    view->repaint();
    testsupport::spin(20);
    EXPECT_EQ(window.geometry(), QRect(179, 100, 342, 300)) << "drawing again changes nothing";
}

TEST(CenteredWindowOrigin, AnimatedHeightArrivesOnceWithoutDrifting)
{
    QWidget window;
    window.setGeometry(100, 100, 500, 300);
    auto* view = new QWidget(&window);
    view->setGeometry(0, 0, 100, 100);
    ostrel::centeredWindowOrigin(view, std::nullopt, 200, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(testsupport::waitUntil([&] { return window.geometry() == QRect(100, 110, 500, 200); })) << window.geometry().y();
    // Gives a repeated run time to show itself after the arrival: another 40 upwards would put y
    // at 70.
    testsupport::spin(50);
    EXPECT_EQ(window.geometry(), QRect(100, 110, 500, 200));
}

TEST(CenteredWindowOrigin, DrawnWithoutAWindowItOnlyLogs)
{
    testsupport::LogCapture log;
    QWidget view;
    view.resize(50, 50);
    ostrel::centeredWindowOrigin(&view, 342, std::nullopt, false);
    QImage image(50, 50, QImage::Format_ARGB32);
    // render() draws the view without showing it, so the placement runs while there is no window
    // to move. It has to stop at the log line and leave the view's own size alone.
    view.render(&image);
    EXPECT_EQ(log.lines("io.glyphary.ostrel.CenteredWindowOrigin", "debug"), QStringList{"updateOrigin failed: No window."});
    EXPECT_EQ(view.size(), QSize(50, 50));
}

TEST(UserInterfaceItemIdentifier, NamesOfTheFrameworkWindows)
{
    EXPECT_EQ(ostrel::UserInterfaceItemIdentifier::aboutWindow(), "aboutWindow");
    EXPECT_EQ(ostrel::UserInterfaceItemIdentifier::emptyAboutNSView(), "emptyAboutNSView");
    EXPECT_EQ(ostrel::UserInterfaceItemIdentifier::onboardingWindow(), "onboardingWindow");
    EXPECT_EQ(ostrel::UserInterfaceItemIdentifier::emptyOnboardingNSView(), "emptyOnboardingNSView");
}
