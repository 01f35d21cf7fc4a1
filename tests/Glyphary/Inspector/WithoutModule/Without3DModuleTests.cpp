// The inspector's 3D features when the 3D module is missing (a broken or
// partial install): this executable looks for modules in a folder that has
// none. The 3D preview and the editor say that 3D is unavailable, and an
// export reports the reason; nothing crashes and nothing is written. The two
// views are saved in the build folder for a person to look at.
#include "../InspectorTestSupport.h"

#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/Mac3DItemEditor.h"
#include "Glyphary/Inspector/MacInspectorSymbol3DPreview.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/MacText3DView.h"
#include "Platform/Scene3DModule.h"
#include "Platform/Scene3D/SceneView.h"
#include "Platform/UserDefaults.h"

#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace glyphary;
using namespace inspectortest;

namespace {

// Read by the module loader on its first use, after this.
const bool noModules = qputenv("GLYPHARY_MODULE_PATH", GLYPHARY_BINARY_DIR "/tests/no-modules-here");

QString unavailable() { return ostrel::localized(QStringLiteral("scene_view_unavailable")); }

void expectUnavailableText(QWidget& host)
{
    auto* view = host.findChild<platform::SceneView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isDrawing());
    EXPECT_TRUE(view->grabFramebuffer().isNull());
    auto* label = view->findChild<QLabel*>(QStringLiteral("sceneViewUnavailable"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->size(), view->size()); // laid out at once, not clipped to a default size
    EXPECT_EQ(label->text(), unavailable());
}

} // namespace

TEST(Without3DModule, PreviewAndEditorSayThat3DIsUnavailable)
{
    ASSERT_TRUE(noModules);
    ASSERT_EQ(platform::scene3DModule(), nullptr);
    EXPECT_FALSE(unavailable().contains(QStringLiteral("___not_localized")));
    platform::UserDefaults::standard().clear();

    MacInspectorSymbol3DPreview preview;
    preview.resize(250, 357);
    preview.setItem(letterA());
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    ASSERT_NE(preview.textView(), nullptr);
    EXPECT_TRUE(preview.textView()->geometry().mesh().isEmpty());
    expectUnavailableText(preview);
    preview.grab().save(QStringLiteral(GLYPHARY_BINARY_DIR "/inspector-3d-unavailable.png"));
    // Turning and retexting a view that cannot draw is harmless.
    preview.dragChanged(QPointF(10, 10), QPointF(60, 30));
    preview.dragEnded();
    preview.setItem(ampersand());

    Mac3DItemEditor editor(letterA());
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    expectUnavailableText(editor);
    editor.grab().save(QStringLiteral(GLYPHARY_BINARY_DIR "/editor-3d-unavailable.png"));
    editor.sceneManager().setExtrusionDepth(6);
    editor.sceneManager().setColor(QColor(200, 0, 0));
}

TEST(Without3DModule, ExportReportsThatNoModelCanBeMade)
{
    platform::UserDefaults::standard().clear();
    QTemporaryDir dir;
    EntityItem3DSceneManager scene(letterA(), {"Noto Sans", "NotoSans-Regular", "Regular", 80, 0});
    EXPECT_TRUE(scene.hasScene());
    QStringList revealed;
    scene.setRevealer([&](const QString& path) { revealed << path; });
    QSignalSpy finished(&scene, &EntityItem3DSceneManager::exportFinished);
    const QString path = dir.filePath(QStringLiteral("A.usdz"));
    QString error;
    EXPECT_FALSE(scene.exportScene(path, &error));
    EXPECT_EQ(error, ostrel::localized(QStringLiteral("export_3d_unavailable")));
    EXPECT_FALSE(error.contains(QStringLiteral("___not_localized")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(revealed.isEmpty());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_EQ(finished.first().at(2).toString(), error);
}
