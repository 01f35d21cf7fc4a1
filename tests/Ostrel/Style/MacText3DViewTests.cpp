/*
 * Checks how the 3D text view builds its geometry and moves its node between a held rotation, a
 * return to rest and a continuous spin. The fixture supplies the clock and the application's
 * active state, so a test advances time by assigning a number and reads the presented angles at
 * that instant. A non-zero rotation arms a delayed reset, which tests flush instead of waiting
 * three seconds. The view is never shown, so everything is read from geometry, material and node
 * rather than from pixels.
 */
#include "Ostrel/Style/MacText3DView.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <numbers>

using ostrel::MacDevice;
using ostrel::MacText3DView;

namespace {

struct Fixture {
    // Milliseconds, as the 18-second spin turns a quarter in 4500.
    qint64 now = 0;
    bool active = true;
    // Declared last so that it is destroyed first, while the two values its callbacks read still
    // exist. Those callbacks capture this, so the fixture must not be moved once built.
    std::unique_ptr<MacText3DView> view;

    explicit Fixture(const QString& text = QStringLiteral("A"), MacDevice::DeviceArchitecture arch = MacDevice::DeviceArchitecture::silicon)
    {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPointSizeF(13);
        MacText3DView::Options options;
        options.architecture = arch;
        options.isApplicationActive = [this] { return active; };
        options.clock = [this] { return now; };
        view = std::make_unique<MacText3DView>(text, font, Qt::black, options);
    }
};

} // namespace

TEST(MacText3DView, BuildsTheSceneAtOnceAndOpenGLOnlyWhenShown)
{
    Fixture f;
    EXPECT_EQ(f.view->sceneView(), nullptr);
    EXPECT_FALSE(f.view->geometry().mesh().isEmpty());
    EXPECT_DOUBLE_EQ(f.view->geometry().extrusionDepth(), 5.4);
    EXPECT_EQ(f.view->node().position(), QVector3D(0, 0, -20));
    EXPECT_FALSE(f.view->node().isSpinning()); // nothing runs before the first update
    EXPECT_DOUBLE_EQ(f.view->material().diffuseIntensity, 0.8);
    EXPECT_EQ(f.view->material().diffuse, QColor(Qt::black));
}

TEST(MacText3DView, QualityFollowsTheProcessorArchitecture)
{
    struct Case {
        MacDevice::DeviceArchitecture arch;
        int samples;
        double flatness, chamfer;
    };
    // An unknown architecture gets the same settings as silicon. Intel gets fewer samples, a
    // coarser curve tolerance and no chamfer.
    for (const Case& c : {Case{MacDevice::DeviceArchitecture::intel, 2, 0.05, 0},
                          Case{MacDevice::DeviceArchitecture::silicon, 8, 0.01, 0.075},
                          Case{MacDevice::DeviceArchitecture::unknown, 8, 0.01, 0.075}}) {
        Fixture f(QStringLiteral("A"), c.arch);
        EXPECT_EQ(f.view->samples(), c.samples);
        EXPECT_DOUBLE_EQ(f.view->geometry().flatness(), c.flatness);
        EXPECT_DOUBLE_EQ(f.view->geometry().chamferRadius(), c.chamfer);
    }
}

TEST(MacText3DView, ZeroRotationReturnsToRestAndSpins)
{
    Fixture f;
    f.view->setRotation(0.3, 0.6);
    f.now = 1000;
    f.view->setRotation(0, 0);
    EXPECT_TRUE(f.view->node().isSpinning());
    EXPECT_DOUBLE_EQ(f.view->node().spinPeriod(), 18);
    EXPECT_NEAR(f.view->node().presentedEulerAngles().x(), 0.3, 1e-5); // the return starts where it was
    // The return to rest is over after 360 ms, by which time the starting tilt of 0.3 has gone.
    f.now += 360;
    EXPECT_NEAR(f.view->node().presentedEulerAngles().x(), 0, 1e-5);
    f.now += 4500; // a quarter turn of the spin since it started
    // The spin is timed from the zero update at 1000, not from the end of the return. By now 4860
    // ms have passed: 4500 make the quarter turn and the other 360 add 7.2 degrees.
    EXPECT_NEAR(f.view->node().presentedEulerAngles().y(), std::numbers::pi / 2 + 0.36 / 18 * 2 * std::numbers::pi, 1e-3);
}

TEST(MacText3DView, NonZeroRotationIsHeldThenResetOnceAfterTheLastUpdate)
{
    Fixture f;
    QSignalSpy x(f.view.get(), &MacText3DView::xRotationChanged);
    QSignalSpy y(f.view.get(), &MacText3DView::yRotationChanged);
    // Even a tiny angle counts as a rotation to hold; only exact zeros start the spin.
    f.view->setRotation(0, 0.0001);
    EXPECT_FALSE(f.view->node().isSpinning());
    EXPECT_FLOAT_EQ(f.view->node().eulerAngles().y(), 0.0001f);
    EXPECT_TRUE(f.view->spinningQueuer().isPending());
    EXPECT_EQ(f.view->spinningQueuer().delay(), std::chrono::milliseconds(3000));
    for (int i = 1; i <= 5; ++i) f.view->setRotation(0.1 * i, 0.2 * i); // a drag keeps pushing the reset back
    EXPECT_FLOAT_EQ(f.view->node().eulerAngles().x(), 0.5f);
    // Stands in for the 3000 ms passing after the last of the updates.
    f.view->spinningQueuer().flush();
    EXPECT_EQ(f.view->xRotation(), 0);
    EXPECT_EQ(f.view->yRotation(), 0);
    // Lower bounds only, since both spies were already listening during the updates above.
    EXPECT_GE(x.count(), 1);
    EXPECT_GE(y.count(), 1);
    EXPECT_TRUE(f.view->node().isSpinning());
    EXPECT_FALSE(f.view->spinningQueuer().isPending());
}

TEST(MacText3DView, NoSpinWhileDragging)
{
    Fixture f;
    // Dragging holds back the spin but not the reset, so the angles can return to zero while the
    // node stays still.
    f.view->setIsDragging(true);
    f.view->setRotation(0.2, 0.5);
    f.view->spinningQueuer().flush(); // the reset lands during the drag
    EXPECT_EQ(f.view->yRotation(), 0);
    EXPECT_FALSE(f.view->node().isSpinning());
    f.view->setIsDragging(false); // the next update with zero angles spins again
    EXPECT_TRUE(f.view->node().isSpinning());
}

TEST(MacText3DView, InactiveApplicationGetsTextAndColourButNoAngles)
{
    Fixture f;
    f.view->setRotation(0, 0);
    ASSERT_TRUE(f.view->node().isSpinning());
    f.now = 4500;
    f.active = false;
    // This is the first update after the application went inactive, and the new colour must get
    // through although angles no longer do.
    f.view->setForegroundColor(Qt::white);
    f.view->setRotation(1, 1);
    EXPECT_FALSE(f.view->node().isSpinning()); // stopped where it was
    // Stopping keeps the angle reached so far: 4500 of 18000 ms is a quarter turn. The requested
    // angles of 1 are ignored, so no reset is queued either.
    EXPECT_NEAR(f.view->node().eulerAngles().y(), std::numbers::pi / 2, 1e-4);
    EXPECT_NEAR(f.view->node().eulerAngles().x(), 0, 1e-6);
    EXPECT_FALSE(f.view->spinningQueuer().isPending());
    EXPECT_EQ(f.view->material().diffuse, QColor(Qt::white));
    f.view->setText(QStringLiteral("W"));
    EXPECT_EQ(*f.view->geometry().string(), QStringLiteral("W"));
}

TEST(MacText3DView, ANewTextIsCentredAgainAndAnEmptyOneSitsAtTheOrigin)
{
    Fixture f(QStringLiteral("i"));
    const float narrow = f.view->node().pivot().x();
    f.view->setText(QStringLiteral("WWW"));
    const QVector3D lo = f.view->geometry().boundsMin(), hi = f.view->geometry().boundsMax();
    // The pivot is the middle of the bounds, so it has to be recomputed for each text; a wider
    // text moves it to the right.
    EXPECT_FLOAT_EQ(f.view->node().pivot().x(), (lo.x() + hi.x()) / 2);
    EXPECT_FLOAT_EQ(f.view->node().pivot().y(), (lo.y() + hi.y()) / 2);
    EXPECT_GT(f.view->node().pivot().x(), narrow);
    f.view->setText(QString());
    EXPECT_TRUE(f.view->geometry().mesh().isEmpty());
    // With no mesh there are no bounds to centre on, so the pivot goes back to zero instead of
    // keeping the value for the previous text.
    EXPECT_EQ(f.view->node().pivot(), QVector3D());
}
