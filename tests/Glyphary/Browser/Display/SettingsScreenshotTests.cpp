// Shows the real settings window on the X server and saves each pane in light
// and dark under build/screenshots.
#include "Glyphary/Browser/Settings/MacSettingsView.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Glyphary/Core/Model.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// One window is taken through two schemes and four tabs, which gives eight files such as
// settings-dark-general.png. Only the showing and the saving are asserted; how the panes look is
// left to the eye.
TEST(SettingsScreenshots, EachPaneLightAndDark)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "needs an X server";
    const QString folder = QStringLiteral(GLYPHARY_BINARY_DIR "/screenshots");
    // Saving an image does not create its folder, so missing directories are made first; an
    // existing one is fine.
    QDir().mkpath(folder);
    glyphary::GlypharyApp app;
    app.setSettingsWindowFactory([](glyphary::GlypharyApp& a) {
        return new glyphary::MacSettingsView({&a.model(), &a.displayedEntitiyValuesModel(), &a.lumbra(), &a.appSoundEffectsPreferenceVC(), nullptr});
    });
    app.model().setFavoriteItems({"U+1F600", "U+0041"});
    ASSERT_TRUE(app.openWindow(ostrel::WindowHelper::Identifier::settings()));
    auto* window = qobject_cast<glyphary::MacSettingsView*>(app.settingsWindow());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // In tab order: tab i is saved under panes[i], so reordering the tabs would mislabel the
    // pictures.
    const char* panes[] = {"general", "collections", "inspector", "favorites"};
    for (auto preference : {ostrel::AppColorSchemePreference::light, ostrel::AppColorSchemePreference::dark}) {
        app.model().setAppColorSchemePreference(preference);
        const QString scheme = preference == ostrel::AppColorSchemePreference::light ? "light" : "dark";
        for (int i = 0; i < 4; ++i) {
            window->tabs()->setCurrentIndex(i);
            // Lets the event loop handle the tab and scheme change before the window is grabbed.
            testsupport::spin(300);
            const QImage image = window->grab().toImage();
            EXPECT_TRUE(image.save(folder + "/settings-" + scheme + "-" + panes[i] + ".png")) << panes[i];
        }
    }
    window->close();
}
