/*
 * Checks easing curves and a scene node's spin, angle animation and transform without waiting in
 * real time. Each node is built with a callable that returns a millisecond count, so a test moves
 * time by changing a captured variable and then reads the angles. Model angles and presented
 * angles are checked separately, because they differ while an animation runs.
 */
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/TimingCurve.h"

#include <gtest/gtest.h>
#include <numbers>

using platform::SceneNode;
using platform::TimingCurve;

namespace {
constexpr float pi = std::numbers::pi_v<float>;
}

TEST(TimingCurve, LinearAndOvershootingCurves)
{
    EXPECT_NEAR(TimingCurve::linear().value(0.25), 0.25, 1e-6);
    EXPECT_EQ(TimingCurve::linear().value(-1), 0);
    EXPECT_EQ(TimingCurve::linear().value(2), 1);
    const TimingCurve spring(0.34, 1.56, 0.64, 1.0);
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, spring.value(i / 100.0));
    EXPECT_GT(peak, 1.05); // it overshoots before it settles
    EXPECT_EQ(spring.value(1), 1);
}

TEST(SceneNode, SpinTurnsOnceAboutYPerPeriodAndStopsWhereItIs)
{
    qint64 now = 1000;
    SceneNode node([&] { return now; });
    // The period is in seconds but the clock counts milliseconds: 4500 of 18000 is a quarter.
    node.runSpin(18);
    EXPECT_TRUE(node.isSpinning());
    now += 4500; // a quarter turn
    EXPECT_NEAR(node.presentedEulerAngles().y(), pi / 2, 1e-4);
    EXPECT_NEAR(node.presentedEulerAngles().x(), 0, 1e-6);
    node.removeAllActions();
    EXPECT_FALSE(node.isSpinning());
    // A spin still running would now show three quarters of a turn.
    now += 9000;
    EXPECT_NEAR(node.presentedEulerAngles().y(), pi / 2, 1e-4);
    EXPECT_NEAR(node.eulerAngles().y(), pi / 2, 1e-4);
}

TEST(SceneNode, AnimatedAnglesFollowTheCurveFromWhatIsShown)
{
    qint64 now = 0;
    SceneNode node([&] { return now; });
    node.setEulerAngles(QVector3D(0.4f, 0.8f, 0));
    node.animateEulerAngles(QVector3D(), 0.36, TimingCurve::linear());
    EXPECT_EQ(node.eulerAngles(), QVector3D());
    // 180 of 360 ms is half the way, so x falls from 0.4 to 0.2.
    now = 180;
    EXPECT_NEAR(node.presentedEulerAngles().x(), 0.2, 1e-4);
    EXPECT_TRUE(node.isAnimating());
    now = 400;
    EXPECT_EQ(node.presentedEulerAngles(), QVector3D());
    EXPECT_FALSE(node.isAnimating());

    // Stopping halfway keeps the angle reached.
    node.setEulerAngles(QVector3D(1, 0, 0));
    node.animateEulerAngles(QVector3D(), 1, TimingCurve::linear());
    now += 500;
    node.removeAllAnimations();
    EXPECT_NEAR(node.eulerAngles().x(), 0.5, 1e-4);
}

TEST(SceneNode, TransformAppliesPivotScaleRotationAndPosition)
{
    SceneNode node([] { return qint64(0); });
    node.setPivot(QVector3D(2, 3, 0));
    node.setPosition(QVector3D(0, -1.25f, -24));
    node.setScale(QVector3D(2, 2, 2));
    const QVector3D centre = node.transform().map(QVector3D(2, 3, 0));
    EXPECT_TRUE(qFuzzyCompare(centre, QVector3D(0, -1.25f, -24)));
    EXPECT_TRUE(qFuzzyCompare(node.transform().map(QVector3D(3, 3, 0)), QVector3D(2, -1.25f, -24)));
    node.setEulerAngles(QVector3D(0, pi / 2, 0)); // +x turns to -z
    const QVector3D turned = node.transform().map(QVector3D(3, 3, 0));
    EXPECT_NEAR(turned.x(), 0, 1e-5);
    // The point lies (1, 0, 0) from the pivot, scales to (2, 0, 0), turns to (0, 0, -2) and moves
    // to z = -24 - 2.
    EXPECT_NEAR(turned.z(), -26, 1e-5);
}
