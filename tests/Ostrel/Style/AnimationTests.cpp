/*
 * Checks animation curves as plain functions of time, then the Animator that plays them. While a
 * TestMode object lives, an animation is recorded under its name and jumps to its target, and
 * delayed steps wait for a clock moved by hand. The last test creates no TestMode, so it runs in
 * real time and has to wait for results. In both modes callbacks are tied to a context object and
 * stop when it is destroyed.
 */
#include "Ostrel/Style/AnimationSpec.h"
#include "Ostrel/Style/Animator.h"
#include "TestSupport.h"

#include <QColor>
#include <QObject>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(AnimationSpec, CurvesStartAtZeroEndAtOneAndBendAsNamed)
{
    struct Case { AnimationSpec motion; double atQuarter; double tolerance; };
    // Each curve lasts one second, so progress(0.25) is the value a quarter of the way through.
    const Case cases[] = {
        {AnimationSpec::linear(1), 0.25, 1e-6},
        {AnimationSpec::easeIn(1), 0.093, 0.01},
        {AnimationSpec::easeOut(1), 0.378, 0.01},
        {AnimationSpec::easeInOut(1), 0.129, 0.01},
        // a timing curve that dips below its start before it rises
        {AnimationSpec::timingCurve(0.68, -0.6, 0.32, 1.6, 1), -0.08, 0.03},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.motion.progress(0), 0, 1e-6) << c.motion.description().toStdString();
        EXPECT_NEAR(c.motion.progress(0.25), c.atQuarter, c.tolerance) << c.motion.description().toStdString();
        EXPECT_DOUBLE_EQ(c.motion.progress(1), 1);
        // Times past the duration stay at the target instead of running on.
        EXPECT_DOUBLE_EQ(c.motion.progress(5), 1);
    }
    EXPECT_EQ(AnimationSpec::timingCurve(0.36, 0, 0.66, -0.56, 0.46).description(), QStringLiteral("timingCurve(0.36, 0, 0.66, -0.56, 0.46)"));
    EXPECT_EQ(AnimationSpec::easeOut(0.2).delayed(0.1).description(), QStringLiteral("easeOut(0.2).delay(0.1)"));
}

TEST(AnimationSpec, SpringsOvershootAndSettle)
{
    const AnimationSpec bouncy = AnimationSpec::interpolatingSpring(0.03, 10, 0.7, 10);
    double peak = 0;
    // Samples every millisecond, as the peak has no fixed time. A peak above 1.05 means an
    // overshoot of more than five percent.
    for (double t = 0; t < bouncy.duration; t += 0.001) peak = std::max(peak, bouncy.progress(t));
    EXPECT_GT(peak, 1.05);
    EXPECT_GT(bouncy.duration, 0.1);
    EXPECT_LT(bouncy.duration, 10);
    // The duration must be long enough for the spring to have settled: one millisecond before the
    // end it is within 0.002 of its target.
    EXPECT_NEAR(bouncy.progress(bouncy.duration - 0.001), 1, 2e-3);

    const AnimationSpec critical = AnimationSpec::spring(0.5, 1.0);
    // With a damping value of 1.0 the spring must not pass its target. The 1e-6 allows for
    // rounding.
    for (double t = 0; t < critical.duration; t += 0.005) EXPECT_LE(critical.progress(t), 1 + 1e-6);
    EXPECT_EQ(AnimationSpec::spring(0.5, 1.0), critical);
    EXPECT_FALSE(AnimationSpec::spring(0.5, 0.7) == critical);
}

TEST(Animator, TestModeRecordsTheRequestAndJumpsToTheEnd)
{
    Animator::TestMode testMode;
    QObject owner;
    double value = 0;
    // The callback has already run with the end value when animate() returns, so the check below
    // needs no waiting.
    Animator::animate(&owner, "width", 1.0, 4.0, AnimationSpec::easeOut(0.35), [&](const QVariant& v) { value = v.toDouble(); });
    EXPECT_DOUBLE_EQ(value, 4.0);
    const auto request = Animator::lastRequest("width");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->motion, AnimationSpec::easeOut(0.35));
    EXPECT_EQ(request->from.toDouble(), 1.0);
    EXPECT_EQ(request->context, &owner);

    // Reduced motion asks for an immediate change.
    Animator::animate(&owner, "width", 4.0, 2.0, Animator::unlessReducedMotion(AnimationSpec::easeOut(), true),
        [&](const QVariant& v) { value = v.toDouble(); });
    // The second request replaces the first under the same name. An empty motion stands for a
    // change without animation.
    EXPECT_FALSE(Animator::lastRequest("width")->motion.has_value());
    EXPECT_DOUBLE_EQ(value, 2.0);
}

TEST(Animator, DelayedStepsRunInOrderOnTheTestClockAndNeverAfterTheirContext)
{
    Animator::TestMode testMode;
    QStringList ran;
    QObject owner;
    auto* doomed = new QObject;
    // Queued before the shorter delay on purpose: steps run by due time and not by the order they
    // were added.
    Animator::after(&owner, 0.176, [&] { ran << "b"; });
    Animator::after(&owner, 0.05, [&] { ran << "a"; });
    Animator::after(doomed, 0.01, [&] { ran << "doomed"; });
    delete doomed;
    // At 0.1 the step due at 0.05 has run and the one due at 0.176 has not. The second advance
    // brings the clock to 0.2 and releases it.
    Animator::advanceTestClock(0.1);
    EXPECT_EQ(ran, QStringList{"a"});
    Animator::advanceTestClock(0.1);
    EXPECT_EQ(ran, (QStringList{"a", "b"}));
    // The step of the deleted object must leave the queue too, or the count would not reach zero.
    EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
}

TEST(Animator, RealAnimationsInterpolateAndEndOnTheTarget)
{
    QObject owner;
    QList<QColor> seen;
    Animator::animate(&owner, "tint", QColor(Qt::black), QColor(Qt::white), AnimationSpec::linear(0.06),
        [&](const QVariant& v) { seen << v.value<QColor>(); });
    // The empty check comes first because last() must not be called on an empty list.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !seen.isEmpty() && seen.last() == QColor(Qt::white); }));
    EXPECT_EQ(seen.last(), QColor(Qt::white));

    // A delayed step whose context is gone never runs.
    bool ran = false;
    auto* doomed = new QObject;
    Animator::after(doomed, 0.01, [&] { ran = true; });
    delete doomed;
    // The wait has to outlast the 0.01 second delay, or the check below would prove nothing.
    testsupport::spin(40);
    EXPECT_FALSE(ran);

    // The animation dies with its owner: no callback afterwards.
    int calls = 0;
    {
        QObject shortLived;
        Animator::animate(&shortLived, "x", 0.0, 1.0, AnimationSpec::linear(0.2), [&](const QVariant&) { ++calls; });
    }
    // Compared with the count at destruction and not with zero, since animate() may already have
    // made a call before the owner went out of scope.
    const int atDeath = calls;
    testsupport::spin(60);
    EXPECT_EQ(calls, atDeath);

    EXPECT_EQ(Animator::interpolate(QPointF(0, 0), QPointF(10, 20), 0.5).toPointF(), QPointF(5, 10));
    // Text has no value in between, so at the halfway point it still reads as the start value.
    EXPECT_EQ(Animator::interpolate(QStringLiteral("a"), QStringLiteral("b"), 0.5).toString(), QStringLiteral("a"));
}
