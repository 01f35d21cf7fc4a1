// A scene view where OpenGL cannot start: this executable runs on the offscreen
// platform without GLX, so no OpenGL context can be made, as on a machine
// without a working driver. The 3D module still loads and builds meshes.
#include "Platform/Scene3D/ExtrudedTextGeometry.h"
#include "Platform/Scene3D/SceneNode.h"
#include "Platform/Scene3D/SceneView.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Read by the offscreen platform when the application object is made, after this.
const bool noGlx = qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
} // namespace

TEST(SceneView, WithoutOpenGLShowsTheUnavailableTextInsteadOfDrawing)
{
    ASSERT_TRUE(noGlx);
    ExtrudedTextGeometry geometry;
    geometry.setFont(QFont(QStringLiteral("Noto Sans")));
    geometry.setString(QStringLiteral("I"));
    ASSERT_FALSE(geometry.mesh().isEmpty()); // tessellating needs no OpenGL
    SceneNode node;

    SceneView view(4);
    view.setUnavailableText(QStringLiteral("No 3D here"));
    view.setNode(&node);
    view.setMesh(geometry.mesh());
    view.resize(200, 200);
    EXPECT_EQ(view.findChild<QLabel*>(), nullptr); // nothing is decided before the view shows
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(view.isDrawing());
    EXPECT_TRUE(view.grabFramebuffer().isNull());
    auto* label = view.findChild<QLabel*>(QStringLiteral("sceneViewUnavailable"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("No 3D here"));
    view.setUnavailableText(QStringLiteral("Still no 3D"));
    EXPECT_EQ(label->text(), QStringLiteral("Still no 3D"));
    // Writes after the fact are taken without a surface.
    view.setMesh(geometry.mesh());
    view.setAllowsCameraControl(true);
    view.redraw();
    view.setNode(nullptr);
}
