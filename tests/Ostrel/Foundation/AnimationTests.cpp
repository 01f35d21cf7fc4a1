/*
 * Checks easing curves against an independent Bézier solver, then follows flip-book animations
 * from their default settings through frame lookup to playback on a layer. Playback runs on a
 * clock the tests set by hand: they change the time, call tick(), and read the image showing. Each
 * generated image carries its index in its red channel, so a pixel tells which frame is up. A
 * recording delegate collects the start and stop calls.
 */
#include "Ostrel/Foundation/Animation/AnimationLayer.h"
#include "Ostrel/Foundation/Animation/TimingCurve.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// y of a cubic Bézier from (0,0) to (1,1) at the given x, by bisection on x(t).
double bezierY(const ControlPoints& p, double x)
{
    // The end points are fixed at 0 and 1, so the term for the first point drops out and the last
    // one is plain t * t * t.
    auto coord = [](double a, double b, double t) { return 3 * (1 - t) * (1 - t) * t * a + 3 * (1 - t) * t * t * b + t * t * t; };
    double lo = 0, hi = 1;
    // Bisection needs x(t) to rise with t, which holds while both control x values lie within 0 to
    // 1. A hundred halvings go past the precision of a double, so the solver adds no error that
    // matters to the tolerances below.
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (coord(p.c1x, p.c2x, mid) < x ? lo : hi) = mid;
    }
    return coord(p.c1y, p.c2y, (lo + hi) / 2);
}

QList<QImage> frames(int count)
{
    QList<QImage> out;
    for (int i = 0; i < count; ++i) {
        QImage image(1, 1, QImage::Format_ARGB32);
        // The index is stored as red. It repeats after 256 images, so a test that reads frames
        // back must stay below that count; the longest list here has 120.
        image.fill(QColor(i % 256, 0, 0));
        out << image;
    }
    return out;
}

struct RecordingDelegate : AnimationDelegate {
    int starts = 0;
    // Holds the finished flag of each stop in order of arrival, so a test can check both how many
    // came and how the latest one ended.
    QList<bool> stops;
    void animationDidStart(const KeyFrameAnimation&) override { ++starts; }
    void animationDidStop(const KeyFrameAnimation&, bool finished) override { stops << finished; }
};
} // namespace

TEST(TimingCurves, ControlPointsAsGivenAndValuesAlongTheCurve)
{
    ASSERT_EQ(allTimingCurves().size(), 24);
    const ControlPoints back = controlPoints(TimingCurve::easeInOutBack);
    EXPECT_FLOAT_EQ(back.c1x, 0.68f);
    EXPECT_FLOAT_EQ(back.c1y, -0.6f);
    EXPECT_FLOAT_EQ(back.c2x, 0.32f);
    EXPECT_FLOAT_EQ(back.c2y, 1.6f);
    EXPECT_FLOAT_EQ(controlPoints(TimingCurve::easeInCirc).c2y, 0.45f);
    EXPECT_FLOAT_EQ(controlPoints(TimingCurve::easeOutBack).c1y, 1.56f);
    for (TimingCurve curve : allTimingCurves()) {
        const QEasingCurve& easing = timingFunction(curve);
        EXPECT_EQ(&easing, &timingFunction(curve)); // one shared object
        EXPECT_NEAR(easing.valueForProgress(0), 0, 1e-6) << int(curve);
        EXPECT_NEAR(easing.valueForProgress(1), 1, 1e-6) << int(curve);
        // The inner points get a wider tolerance than the ends, since both sides approximate the
        // curve there.
        EXPECT_NEAR(easing.valueForProgress(0.5), bezierY(controlPoints(curve), 0.5), 2e-3) << int(curve);
        EXPECT_NEAR(easing.valueForProgress(0.25), bezierY(controlPoints(curve), 0.25), 2e-3) << int(curve);
    }
    // Symmetric in-out curves pass through the middle.
    EXPECT_NEAR(timingFunction(TimingCurve::easeInOutCubic).valueForProgress(0.5), 0.5, 1e-3);
    EXPECT_LT(timingFunction(TimingCurve::easeInBack).valueForProgress(0.3), 0); // it pulls back first
}

TEST(KeyFrameAnimation, FlipBookDefaults)
{
    struct Row { int images; double seconds; };
    // 90 images give 1 second and not 1.5, while 30 give 0.5: the fraction is dropped above one
    // second but kept below it.
    for (const Row row : {Row{120, 2}, Row{90, 1}, Row{60, 1}, Row{30, 0.5}, Row{1, 1.0 / 60}, Row{0, 0}})
        EXPECT_DOUBLE_EQ(flipBookDuration(row.images), row.seconds) << row.images;

    // With no duration given, three images at 60 per second make the 0.05 seconds expected below.
    auto layer = keyFrameAnimation(frames(3), std::nullopt, std::nullopt, std::nullopt, {}, [] { return 0.0; });
    const KeyFrameAnimation* animation = layer->animation("contents");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->keyPath, "contents");
    EXPECT_EQ(animation->values.size(), 3);
    EXPECT_EQ(animation->calculationMode, KeyFrameAnimation::CalculationMode::discrete);
    EXPECT_EQ(animation->fillMode, KeyFrameAnimation::FillMode::forwards);
    EXPECT_DOUBLE_EQ(animation->duration, 0.05);
    EXPECT_TRUE(std::isinf(animation->repeatCount));
    EXPECT_FALSE(animation->autoreverses);
    EXPECT_FALSE(animation->isRemovedOnCompletion);
    EXPECT_EQ(animation->beginTime, 0);
    EXPECT_EQ(int(layer->autoresizingMask), 18);

    auto empty = keyFrameAnimation({}, std::nullopt, std::nullopt, std::nullopt, {}, [] { return 0.0; });
    ASSERT_TRUE(empty->animation("contents"));
    EXPECT_EQ(empty->animation("contents")->duration, 0);
}

TEST(KeyFrameAnimation, ImagesShowInTurnAndTheLastStays)
{
    KeyFrameAnimation animation("contents");
    animation.values = frames(4);
    animation.calculationMode = KeyFrameAnimation::CalculationMode::discrete;
    animation.fillMode = KeyFrameAnimation::FillMode::forwards;
    animation.duration = 1;
    animation.repeatCount = 2;
    struct Row { double at; std::optional<qsizetype> frame; };
    // Four images in one second last 0.25 each. At 1.6 the second pass is 0.6 in, and 0.6 * 4 =
    // 2.4 gives frame 2. The two passes end at 2.0, where the forwards fill holds frame 3 instead
    // of starting over at 0.
    for (const Row row : {Row{-0.1, std::nullopt}, Row{0, 0}, Row{0.24, 0}, Row{0.25, 1}, Row{0.99, 3}, Row{1.0, 0}, Row{1.6, 2}, Row{2.0, 3}, Row{50, 3}})
        EXPECT_EQ(animation.frameIndexAt(row.at), row.frame) << row.at;
    animation.fillMode = KeyFrameAnimation::FillMode::removed;
    EXPECT_FALSE(animation.frameIndexAt(2.0));
    EXPECT_FALSE(animation.frameIndexAt(NAN));
}

TEST(KeyFrameAnimation, LayerPlaysAndTellsItsDelegate)
{
    // The layer's clock reads this variable by reference, so assigning to it moves time without
    // waiting. Starting at 10 shows that progress counts from when the animation was added, not
    // from zero.
    double now = 10;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto layer = keyFrameAnimation(frames(120), std::nullopt, 1.0f, std::nullopt, delegate, [&] { return now; });
    EXPECT_EQ(delegate->starts, 1);
    EXPECT_EQ(layer->contents().pixelColor(0, 0).red(), 0);
    // Half a second into the two seconds of 120 images is a quarter of the way, hence frame 30.
    now = 10.5;
    layer->tick();
    EXPECT_EQ(layer->contents().pixelColor(0, 0).red(), 30);
    EXPECT_TRUE(delegate->stops.isEmpty());
    now = 12.5;
    layer->tick();
    EXPECT_EQ(delegate->stops, QList<bool>{true});
    ASSERT_TRUE(layer->animation("contents")); // kept after the end, its last image showing
    EXPECT_EQ(layer->contents().pixelColor(0, 0).red(), 119);

    // This layer starts at 12.5 and lasts one second, so it is long over at 20. With removal on
    // completion the image goes along with the animation.
    auto removed = keyFrameAnimation(frames(2), 1.0, 1.0f, true, delegate, [&] { return now; });
    now = 20;
    removed->tick();
    EXPECT_FALSE(removed->animation("contents"));
    EXPECT_TRUE(removed->contents().isNull());

    auto endless = keyFrameAnimation(frames(2), 1.0, std::nullopt, std::nullopt, delegate, [&] { return now; });
    now = 1e6;
    endless->tick();
    EXPECT_TRUE(endless->animation("contents"));
    endless->removeAnimation("contents");
    // The delegate is shared with the earlier layers, so the last entry is the one to read. Taking
    // away an animation that is still running reports it as unfinished.
    EXPECT_EQ(delegate->stops.last(), false);
}
