// The view and the mesh come from the 3D module, loaded as the application loads it.
#include "Platform/ModuleLoader.h"
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3DModule.h"
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/SceneView.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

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
