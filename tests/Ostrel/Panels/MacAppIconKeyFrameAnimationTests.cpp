/*
 * Drives an icon animation with a test clock, so seconds pass without waiting. After construction
 * the helper waits one second, shows frame 0, then steps once per interval, which is the duration
 * divided by the frame count. Icon changes are queued, so events must be processed after the clock
 * moves before an icon is read. The target is a given window or, with none, the application.
 */
#include "Ostrel/Panels/MacAppIconKeyFrameAnimationHelper.h"
#include "Ostrel/Style/Animator.h"

#include "TestSupport.h"

#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Black is left out because it marks the icon a window has before playback, so a single pixel
// tells which frame is showing.
const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

QIcon solid(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QList<QIcon> frames(int count)
{
    QList<QIcon> list;
    for (int i = 0; i < count; ++i) list << solid(colours[i % 4]);
    return list;
}

QColor shown(QWindow* window) { return window->icon().pixmap(16, 16).toImage().pixelColor(8, 8); }

// The clock is declared first, so test mode is on before the window exists and ends after it is
// gone. Helpers are created after this object and destroyed before it.
struct IconWindow {
    Animator::TestMode clock;
    QWidget widget;
    QWindow* window;
    IconWindow()
    {
        // Asking for the id forces the native window into being; before that, windowHandle()
        // returns null.
        widget.winId();
        window = widget.windowHandle();
        window->setIcon(solid(Qt::black));
    }
    // Moves the test clock and lets the queued icon changes happen.
    void advance(double seconds)
    {
        Animator::advanceTestClock(seconds);
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST(MacAppIconKeyFrameAnimation, PlaysEachFrameOnceAtAnEvenPaceAfterOneSecond)
{
    IconWindow w;
    MacAppIconKeyFrameAnimationHelper helper(frames(4), 2.0, w.window);
    EXPECT_EQ(helper.timerInterval(), 0.5);
    QSignalSpy shownFrames(&helper, &MacAppIconKeyFrameAnimationHelper::frameShown);
    w.advance(0.99);
    EXPECT_EQ(shown(w.window), QColor(Qt::black)) << "nothing before the first second";
    w.advance(0.01);
    EXPECT_TRUE(helper.isPlaying());
    EXPECT_EQ(shown(w.window), colours[0]);
    struct Step { double after; int frame; };
    // Counted from frame 0, the times are 0.5, 1.0, 1.49 and 1.5 seconds: a step falls on its
    // tick, not shortly before it.
    for (const Step s : {Step{0.5, 1}, Step{0.5, 2}, Step{0.49, 2}, Step{0.01, 3}}) {
        w.advance(s.after);
        EXPECT_EQ(helper.currentFrame(), s.frame);
        EXPECT_EQ(shown(w.window), colours[s.frame]);
    }
    EXPECT_TRUE(helper.isPlaying());
    // The last frame gets its full interval too, so playback ends at 4 * 0.5 = 2 seconds after
    // frame 0.
    w.advance(0.5);
    EXPECT_FALSE(helper.isPlaying()) << "the tick after the last frame ends the playback";
    w.advance(5);
    EXPECT_EQ(shown(w.window), colours[3]) << "the last frame stays";
    EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
    QList<int> order;
    for (const auto& args : shownFrames) order << args.at(0).toInt();
    // Listeners hear of frame 0 twice before frame 1, so they must tolerate a repeat. The tick
    // that ends playback emits nothing.
    EXPECT_EQ(order, (QList<int>{0, 0, 1, 2, 3}));
}

TEST(MacAppIconKeyFrameAnimation, RestartingBeginsAgainAndTheOldPaceStops)
{
    IconWindow w;
    MacAppIconKeyFrameAnimationHelper helper(frames(4), 2.0, w.window);
    // Frame 0 comes at 1.0 and frame 1 at 1.5, which leaves the clock halfway to the tick due at
    // 2.0.
    w.advance(1.0 + 0.5 + 0.25);
    EXPECT_EQ(helper.currentFrame(), 1);
    // An explicit start shows frame 0 without the one-second wait that follows construction.
    helper.playAnimation();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(w.window), colours[0]);
    // The old tick would fall due here. The new pace counts from the restart and needs another
    // 0.25 seconds.
    w.advance(0.25);
    EXPECT_EQ(helper.currentFrame(), 0) << "the earlier pace no longer steps";
    w.advance(0.25);
    EXPECT_EQ(helper.currentFrame(), 1);
    w.advance(2);
    EXPECT_EQ(helper.currentFrame(), 3);
    EXPECT_FALSE(helper.isPlaying());
    helper.playAnimation();
    QCoreApplication::processEvents();
    EXPECT_TRUE(helper.isPlaying()) << "a finished animation can be played again";
    EXPECT_EQ(shown(w.window), colours[0]);
}

TEST(MacAppIconKeyFrameAnimation, OneFrameNoFramesAndAnEarlyEnd)
{
    {
        IconWindow w;
        MacAppIconKeyFrameAnimationHelper single(frames(1), 0.3, w.window);
        w.advance(1.0);
        EXPECT_EQ(shown(w.window), colours[0]);
        EXPECT_TRUE(single.isPlaying());
        // With one frame the interval is the whole duration, 0.3 seconds, and playback lasts that
        // long although nothing else is shown.
        w.advance(0.3);
        EXPECT_FALSE(single.isPlaying());
    }
    {
        IconWindow w;
        // Capturing starts before construction, so the single error line expected below covers
        // both the constructor and the explicit playAnimation call.
        testsupport::LogCapture log;
        MacAppIconKeyFrameAnimationHelper none({}, 2.0, w.window);
        // No frames gives an interval of 0 instead of a division by zero, and no step is
        // scheduled.
        EXPECT_EQ(none.timerInterval(), 0);
        EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
        none.playAnimation();
        w.advance(3);
        EXPECT_EQ(shown(w.window), QColor(Qt::black)) << "no frames: nothing happens";
        EXPECT_EQ(log.lines(QStringLiteral("io.glyphary.ostrel.MacAppIconKeyFrameAnimationHelper"), QStringLiteral("error")).size(), 1);
    }
    {
        IconWindow w;
        auto* helper = new MacAppIconKeyFrameAnimationHelper(frames(4), 2.0, w.window);
        w.advance(1.5);
        // At 1.5 seconds frame 1 is showing and more steps are due. Destroying the helper must
        // cancel them, or they would run on a deleted object.
        delete helper;
        w.advance(3);
        EXPECT_EQ(shown(w.window), colours[1]) << "the steps end with the animation";
        EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
    }
    {
        Animator::TestMode clock;
        // The application icon is shared by the whole process, so it is saved here and put back
        // for later tests.
        const QIcon before = QApplication::windowIcon();
        MacAppIconKeyFrameAnimationHelper application(frames(2), 1.0);
        Animator::advanceTestClock(1.0);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), colours[0]) << "without a window, the application's icon";
        QApplication::setWindowIcon(before);
    }
}
