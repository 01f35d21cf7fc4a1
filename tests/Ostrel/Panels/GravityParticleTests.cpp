/*
 * Checks a particle that drifts with the pointer, shrinking and fading as the pointer nears its
 * centre. The first test covers the pure calculation from tracker values to motion; the rest put a
 * particle in a real window, move the mouse and read the motion back. Movement needs both a
 * silicon processor and reduced motion switched off, though tracking continues without them.
 */
#include "Ostrel/Panels/GravityParticle.h"

#include "../LookSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace ostrel;
using Values = MouseCenterProximityTracker::Values;

TEST(GravityParticle, OffsetScaleAndOpacityForTrackerValues)
{
    struct Case { Values values; double scaleDamping, opacityDamping; GravityParticle::Motion expected; };
    // Scale and opacity both follow 1 - closeness x (1 - damping), and the offset passes through
    // unchanged. With closeness 0.25 and dampings 0.5 and 0, scale is 1 - 0.25 x 0.5 = 0.875 and
    // opacity 1 - 0.25 = 0.75. A damping of 1 therefore switches its effect off.
    const Case cases[] = {
        {{0, 0, 0}, 0.5, 0.2, {1, 1, {0, 0}}},
        {{0, 0, 1}, 0.5, 0.2, {0.5, 0.2, {0, 0}}},
        {{0, 0, 0.5}, 0.5, 0.2, {0.75, 0.6, {0, 0}}},
        {{12, -4, 0.25}, 0.5, 0, {0.875, 0.75, {12, -4}}},
        {{-30, 8, 1}, 0.8, 0, {0.8, 0, {-30, 8}}},
        {{3, 3, 0.1}, 1, 1, {1, 1, {3, 3}}},
    };
    for (const auto& c : cases) {
        const auto on = GravityParticle::motion(c.values, c.scaleDamping, c.opacityDamping, true);
        EXPECT_DOUBLE_EQ(on.scale, c.expected.scale);
        EXPECT_DOUBLE_EQ(on.opacity, c.expected.opacity);
        EXPECT_EQ(on.offset, c.expected.offset);
        EXPECT_EQ(GravityParticle::motion(c.values, c.scaleDamping, c.opacityDamping, false), (GravityParticle::Motion{1, 1, {0, 0}}));
    }
    using A = MacDevice::DeviceArchitecture;
    EXPECT_TRUE(GravityParticle::motionIsOn(false, A::silicon));
    EXPECT_FALSE(GravityParticle::motionIsOn(true, A::silicon));
    EXPECT_FALSE(GravityParticle::motionIsOn(false, A::intel));
    EXPECT_FALSE(GravityParticle::motionIsOn(false, A::unknown));
}

namespace {
struct ParticleWindow {
    std::unique_ptr<QWidget> window;
    GravityParticle* particle;
    ParticleWindow(const char* machine, bool reduceMotion, QSizeF visible = {40, 40})
    {
        MacDevice::setSystem({QStringLiteral("/"), [machine] { return QString::fromLatin1(machine); }, {}});
        window = std::make_unique<QWidget>();
        window->setGeometry(40, 40, 300, 300);
        looksupport::setEnvironment(window.get(), ColorScheme::light, ControlActiveState::key, reduceMotion);
        particle = new GravityParticle({200, 200}, visible, [](const QRectF& r) { QPainterPath p; p.addEllipse(r); return p; }, 0.5, 0.2, 0.5,
            0.25, std::nullopt, window.get());
        particle->setGeometry(50, 50, 200, 200);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        // Parks the pointer outside the particle, which begins at (50, 50), so a test starts
        // without any pull.
        QTest::mouseMove(window.get(), QPoint(2, 2));
        MacDevice::resetSystem();
    }
    void moveTo(QPoint inParticle) { QTest::mouseMove(window.get(), particle->mapTo(window.get(), inParticle)); }
};
} // namespace

TEST(GravityParticle, ThePointerPullsTheParticleOnArm)
{
    ParticleWindow w("aarch64", false);
    EXPECT_EQ(w.particle->macDeviceArchitecture(), MacDevice::DeviceArchitecture::silicon);
    w.moveTo({150, 100});
    // Over the 200 x 200 area at (150, 100): x offset (150 - 100) x 0.5, y (100 - 100) x 0.25; closeness (0.5 + 1) / 2.
    EXPECT_EQ(w.particle->offset(), QPointF(25, 0));
    // Closeness is 0.75 here, which leaves a quarter of the way to full size: 0.625. Opacity
    // follows the same rule and gives 0.4.
    EXPECT_DOUBLE_EQ(w.particle->scale(), 0.5 + 0.5 * 0.25);
    EXPECT_DOUBLE_EQ(w.particle->particleOpacity(), 0.2 + 0.8 * 0.25);
    w.moveTo({100, 100});
    EXPECT_DOUBLE_EQ(w.particle->scale(), 0.5);
    EXPECT_DOUBLE_EQ(w.particle->particleOpacity(), 0.2);
    QTest::mouseMove(w.window.get(), QPoint(2, 2));
    EXPECT_EQ(w.particle->currentMotion(), (GravityParticle::Motion{1, 1, {0, 0}})) << "leaving lets go";
}

TEST(GravityParticle, StaysStillUnderReducedMotionAndOnOtherProcessors)
{
    struct Case { const char* machine; bool reduceMotion; };
    for (const Case c : {Case{"x86_64", false}, Case{"riscv64", false}, Case{"arm64", true}}) {
        ParticleWindow w(c.machine, c.reduceMotion);
        w.moveTo({100, 100});
        // Shows that the pointer did reach the particle, so the unchanged motion below comes from
        // the switch and not from a missed move.
        EXPECT_GT(w.particle->tracker()->averageCenterProximityPercentage(), 0.9) << "the tracker keeps tracking";
        EXPECT_EQ(w.particle->currentMotion(), (GravityParticle::Motion{1, 1, {0, 0}})) << c.machine;
    }
}

TEST(GravityParticle, TracksOnlyOverItsAreaAndEndsWithItsView)
{
    // The visible size of 240 exceeds the 200 area, yet the tracking view stays at 200.
    ParticleWindow w("arm64", false, {240, 240});
    EXPECT_EQ(w.particle->trackingView()->size(), QSize(200, 200));
    w.moveTo({2, 2});
    // (2, 2) is about 139 from the centre at (100, 100), beyond the oval's radius of 100.
    EXPECT_EQ(w.particle->currentMotion(), (GravityParticle::Motion{1, 1, {0, 0}})) << "the corner is outside the oval";
    QPointer<MouseCenterProximityTracker> tracker = w.particle->tracker();
    delete w.particle;
    EXPECT_TRUE(tracker.isNull());
    // Moves over the spot where the particle was, which must not reach anything deleted.
    QTest::mouseMove(w.window.get(), QPoint(150, 150));
}
