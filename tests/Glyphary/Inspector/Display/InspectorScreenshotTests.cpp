// Screenshots of the inspector column and the 3D editor on a real X display,
// saved in the build folder for a person to look at, with a check that the 3D
// glyph draws opaque in the middle of its card.
#include "../InspectorTestSupport.h"

#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/Model.h"
#include "Glyphary/Inspector/EntityItem3DSceneManager.h"
#include "Glyphary/Inspector/Mac3DItemEditor.h"
#include "Glyphary/Inspector/MacInspectorSymbol3DPreview.h"
#include "Glyphary/Inspector/MacInspectorView.h"
#include "Ostrel/Style/MacText3DView.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/Scene3D/SceneView.h"
#include "Platform/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QApplication>
#include <gtest/gtest.h>

using namespace glyphary;
using namespace inspectortest;

namespace {

bool hasDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

TEST(InspectorScreenshots, ColumnForFourEntities)
{
    if (!hasDisplay()) GTEST_SKIP() << "needs an X server";
    platform::UserDefaults::standard().clear();
    Model model;
    DisplayedEntityValuesModel switches;
    MacInspectorView view(BrowserEnvironment{&model, nullptr, nullptr, &switches});
    view.resize(260, 720);
    view.setAttribute(Qt::WA_ShowWithoutActivating);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const std::vector<std::pair<const char*, EntityItem>> cases{
        {"A", letterA()}, {"grinning-face", grinningFace()}, {"family", family()}, {"control", controlCharacter()}};
    for (const auto& [name, item] : cases) {
        view.setItemSelected(item);
        settle();
        view.grab().save(QStringLiteral(GLYPHARY_BINARY_DIR "/inspector-%1.png").arg(QLatin1String(name)));
    }
    model.setGlyphPreviewMode(Model::GlyphPreviewMode::threeDimensional);
    view.setItemSelected(letterA());
    settle();
    auto* preview = view.threeDimensionalPreview();
    ASSERT_NE(preview->textView(), nullptr);
    platform::SceneView* scene = preview->textView()->sceneView();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isDrawing()); // the 3D module's OpenGL surface
    const QImage frame = scene->grabFramebuffer();
    // Solid glyph pixels around the middle of the card (the "A" has its counter right at the centre).
    int opaque = 0;
    for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -30; dx <= 30; ++dx) opaque += qAlpha(frame.pixel(frame.width() / 2 + dx, frame.height() / 2 + dy)) == 255;
    EXPECT_GT(opaque, 200);
    EXPECT_EQ(qAlpha(frame.pixel(2, 2)), 0);
    // What the X server shows, with the OpenGL layer composited by the window.
    view.screen()->grabWindow(view.winId()).save(QStringLiteral(GLYPHARY_BINARY_DIR "/inspector-A-3d.png"));

    // The glyph takes the appearance's colour after a switch, both ways.
    const QPalette before = QApplication::palette();
    for (const auto scheme : {ostrel::ColorScheme::dark, ostrel::ColorScheme::light, ostrel::ColorScheme::dark}) {
        QApplication::setPalette(ostrel::paletteFor(scheme));
        settle();
        EXPECT_EQ(preview->textView()->foregroundColor(), scheme == ostrel::ColorScheme::dark ? QColor(Qt::white) : QColor(Qt::black))
            << ostrel::name(scheme).toStdString();
    }
    QApplication::setPalette(before);
}

TEST(InspectorScreenshots, EditorSheet)
{
    if (!hasDisplay()) GTEST_SKIP() << "needs an X server";
    platform::UserDefaults::standard().clear();
    for (const auto& [name, item] : std::vector<std::pair<const char*, EntityItem>>{{"G", entity({{"name", "LATIN CAPITAL LETTER G"}, {"symbol", "G"}, {"groupRawValue", n(0)}})},
                                                                                {"emoji", grinningFace()}}) {
        Mac3DItemEditor editor(item);
        editor.sceneManager().setColor(QColor(40, 120, 220));
        editor.setAttribute(Qt::WA_ShowWithoutActivating);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        settle();
        editor.grab().save(QStringLiteral(GLYPHARY_BINARY_DIR "/editor-%1.png").arg(QLatin1String(name)));
    }
}
