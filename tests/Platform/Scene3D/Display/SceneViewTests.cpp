// The view and the mesh come from the 3D module, loaded as the application loads it.
#include "Platform/ModuleLoader.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3DModule.h"
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/SceneView.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The glyph "S" of a text view, centred 20 units in front of the camera.
struct Glyph {
    ExtrudedTextGeometry geometry;
    SceneNode node;
    explicit Glyph(const QString& text = QStringLiteral("S"))
    {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPointSizeF(16);
        geometry.setFont(font);
        geometry.setString(text);
        geometry.setExtrusionDepth(5.4);
        geometry.setFlatness(0.01);
        geometry.setChamferRadius(0.075);
        node.centerPivot(geometry.boundsMin(), geometry.boundsMax());
        node.setPosition(QVector3D(0, 0, -20));
    }
};

// The mean grey of the opaque pixels of a frame (-1 without any).
double meanOpaqueGray(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) == 255) {
                sum += qGray(p);
                ++count;
            }
    return count ? sum / count : -1;
}

bool hasOpenGL() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

} // namespace

TEST(SceneView, DrawsTheGlyphOpaqueOnATransparentBackground)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server with OpenGL";
    ASSERT_NE(qobject_cast<Scene3DModule*>(loadModule(scene3DModuleName)), nullptr);
    ExtrudedTextGeometry geometry;
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(16);
    geometry.setFont(font);
    geometry.setString(QStringLiteral("I"));
    geometry.setExtrusionDepth(5.4);
    geometry.setFlatness(0.01);
    geometry.setChamferRadius(0.075);
    SceneNode node;
    node.centerPivot(geometry.boundsMin(), geometry.boundsMax());
    node.setPosition(QVector3D(0, 0, -20));

    SceneView view(4);
    view.resize(240, 240);
    view.setNode(&node);
    view.setMesh(geometry.mesh());
    view.setMaterial(PbrMaterial::text(Qt::white));
    view.setAttribute(Qt::WA_ShowWithoutActivating);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.isDrawing());
    const QImage image = view.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    image.save(QStringLiteral(GLYPHARY_BINARY_DIR "/scene-view-I.png"));
    for (const QPoint corner : {QPoint(2, 2), QPoint(237, 2), QPoint(2, 237), QPoint(237, 237)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The bar of the "I" covers the centre, fully opaque.
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    EXPECT_GT(qGray(image.pixel(image.width() / 2, image.height() / 2)), 60); // lit, not black
}

// A black glyph (the light appearance's colour) seen from the front, the back and
// the side: every face is lit by the material's sheen, none is a black slab.
TEST(SceneView, EveryFaceOfADarkGlyphIsLit)
{
    if (!hasOpenGL()) GTEST_SKIP() << "needs an X server with OpenGL";
    ASSERT_NE(qobject_cast<Scene3DModule*>(loadModule(scene3DModuleName)), nullptr);
    Glyph glyph;
    SceneView view(2);
    view.resize(240, 240);
    view.setNode(&glyph.node);
    view.setMesh(glyph.geometry.mesh());
    view.setMaterial(PbrMaterial::text(Qt::black));
    view.setAttribute(Qt::WA_ShowWithoutActivating);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.isDrawing());
    struct Side {
        const char* name;
        QVector3D angles;
    };
    const double quarter = M_PI / 2;
    for (const Side side : {Side{"front", {0, 0, 0}}, Side{"back", {0, float(2 * quarter), 0}}, Side{"side", {0, float(quarter * 0.9), 0}},
             Side{"top", {float(quarter * 0.9), 0, 0}}}) {
        glyph.node.setEulerAngles(side.angles);
        const QImage image = view.grabFramebuffer();
        image.save(QStringLiteral(GLYPHARY_BINARY_DIR "/scene-view-black-%1.png").arg(QString::fromLatin1(side.name)));
        EXPECT_GT(meanOpaqueGray(image), 45) << side.name << " is drawn (nearly) black";
    }
}

// A spinning glyph draws at most one frame per refresh of its screen, and none
// while the view is hidden or its window minimised; showing it resumes the spin.
TEST(SceneView, ASpinningGlyphDrawsOnlyWhileSeenAtTheDisplaysRate)
{
    if (!hasOpenGL()) GTEST_SKIP() << "needs an X server with OpenGL";
    ASSERT_NE(qobject_cast<Scene3DModule*>(loadModule(scene3DModuleName)), nullptr);
    Glyph glyph;
    QWidget window;
    window.resize(240, 240);
    auto* layout = new QVBoxLayout(&window);
    auto* view = new SceneView(2, &window);
    layout->addWidget(view);
    view->setNode(&glyph.node);
    view->setMesh(glyph.geometry.mesh());
    view->setMaterial(PbrMaterial::text(Qt::white));
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    glyph.node.runSpin(4);
    view->redraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > 3; }, 3000)) << "the spin is drawn";

    // Visible: no more frames than refreshes in the time (two more for the edges of the interval).
    const double rate = view->screen()->refreshRate();
    QElapsedTimer clock;
    const int start = view->framesDrawn();
    clock.start();
    QTest::qWait(400);
    const int drawn = view->framesDrawn() - start;
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, int(clock.elapsed() * rate / 1000.0) + 2) << "at " << rate << " Hz";

    // Hidden (another page shown in its place): nothing is drawn.
    view->hide();
    QTest::qWait(50);
    int before = view->framesDrawn();
    QTest::qWait(300);
    EXPECT_EQ(view->framesDrawn(), before) << "frames while hidden";
    view->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > before + 2; }, 3000)) << "shown again, it spins again";

    // Minimised: nothing is drawn; restored, it spins again.
    window.showMinimized();
    QTest::qWait(50);
    before = view->framesDrawn();
    QTest::qWait(300);
    EXPECT_EQ(view->framesDrawn(), before) << "frames while minimised";
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->framesDrawn() > before + 2; }, 3000)) << "restored, it spins again";
}
