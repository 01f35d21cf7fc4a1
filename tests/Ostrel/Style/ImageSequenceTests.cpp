/*
 * Drives an image sequence with a hand-set clock, so playback is checked without waiting. Each
 * test sets the time, calls tick on the key frame layer and compares the shown image with the list
 * it passed in. The completion callback is counted, since it must not run twice, whichever way
 * playback ends.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/ImageSequence.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// Hues are 30 degrees apart, so up to 12 frames are distinct; a thirteenth would repeat the red of
// the first.
QList<QImage> frames(int count)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i) {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromHsv(i * 30 % 360, 255, 255));
        list << image;
    }
    return list;
}

// The time sits behind a shared pointer, so a clock already handed to a sequence sees later
// changes and stays valid even after this object is gone.
struct FakeClock {
    std::shared_ptr<double> now = std::make_shared<double>(0);
    AnimationLayer::Clock clock() const
    {
        auto n = now;
        return [n] { return *n; };
    }
};

struct LogCapture {
    // Static because a Qt message handler is a plain function pointer and its lambda can capture
    // nothing. The destructor puts the earlier handler back.
    static inline QStringList lines;
    QtMessageHandler previous;
    LogCapture() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; })) { lines.clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }
};
} // namespace

TEST(ImageSequence, PlaysTheFramesInOrderAndStopsOnceOnItsLastFrame)
{
    FakeClock clock;
    int completions = 0;
    const auto list = frames(4);
    ImageSequence sequence(list, 0.4, 1.0f, false, [&] { ++completions; }, nullptr, clock.clock());
    EXPECT_EQ(sequence.shownImage(), list[0]);
    // Four frames over 0.4 s last 0.1 s each, and these times fall in the middle of each frame,
    // away from the boundaries.
    const double at[] = {0.05, 0.15, 0.25, 0.35};
    for (int i = 0; i < 4; ++i) {
        *clock.now = at[i];
        sequence.keyFrameLayer()->tick();
        EXPECT_EQ(sequence.shownImage(), list[i]) << i;
    }
    EXPECT_EQ(completions, 0);
    *clock.now = 0.5;
    sequence.keyFrameLayer()->tick();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sequence.shownImage(), list[3]) << "kept on its last frame";
    *clock.now = 5;
    sequence.keyFrameLayer()->tick();
    EXPECT_EQ(completions, 1) << "the stop is reported once";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&sequence)->role(), QAccessible::Animation);
}

TEST(ImageSequence, RemovingTheAnimationEarlyStillCompletesOnce)
{
    FakeClock clock;
    int completions = 0;
    {
        ImageSequence sequence(frames(3), std::nullopt, std::nullopt, std::nullopt, [&] { ++completions; }, nullptr, clock.clock());
        *clock.now = 0.01;
        sequence.keyFrameLayer()->tick();
        // Removal ends playback before its natural end; it counts as the one completion and leaves
        // no image.
        sequence.keyFrameLayer()->removeAnimation(QStringLiteral("contents"));
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(sequence.shownImage().isNull());
    }
    EXPECT_EQ(completions, 1) << "tearing the view down reports nothing more";
}

TEST(ImageSequence, AnEmptyListIsLoggedDrawsNothingAndNeverIndexesOutOfRange)
{
    LogCapture capture;
    FakeClock clock;
    int completions = 0;
    ImageSequence sequence({}, 0.0, 1.0f, false, [&] { ++completions; }, nullptr, clock.clock());
    EXPECT_EQ(LogCapture::lines.count("ImageSequence received zero keyFrames."), 1);
    sequence.resize(20, 20);
    // The last time is far beyond any span, where an index worked out from an empty list would be
    // out of range.
    for (double t : {0.0, 0.5, 100.0}) {
        *clock.now = t;
        sequence.keyFrameLayer()->tick();
        EXPECT_TRUE(sequence.shownImage().isNull());
    }
    EXPECT_EQ(maxAlpha(render(&sequence), QRect(0, 0, 20, 20)), 0);
    EXPECT_LE(completions, 1);

    // A zero time span plays no frame out of range: the last frame shows at once.
    const auto list = frames(5);
    ImageSequence instant(list, 0.0, 1.0f, false, [] {}, nullptr, clock.clock());
    // Holds straight after construction, before any tick.
    EXPECT_EQ(instant.shownImage(), list.last());
}

TEST(ImageSequence, ReducedMotionShowsTheFirstFrameStill)
{
    FakeClock clock;
    const auto list = frames(4);
    ImageSequence sequence(list, 0.4, 1.0f, false, [] {}, nullptr, clock.clock());
    // The fourth argument asks for reduced motion. At 0.35 s normal playback would show the fourth
    // frame.
    setEnvironment(&sequence, ColorScheme::light, ControlActiveState::key, true);
    *clock.now = 0.35;
    sequence.keyFrameLayer()->tick();
    EXPECT_EQ(sequence.shownImage(), list[0]);
}
