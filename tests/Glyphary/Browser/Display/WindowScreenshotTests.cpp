// Shows a real main window on the X server with the full catalogue and saves
// screenshots of it (light, dark, two grid sizes, table) under build/screenshots.
#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Glyphary/Core/Model.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::MacDetailView;

// The shots build on each other: group, grid size, display mode and scheme carry over from one to
// the next unless a line sets them again, so moving a step changes the later pictures.
TEST(WindowScreenshots, LightDarkGridSizesAndTable)
{
    // Checked before the application is created, so a run without a real display is skipped and
    // not failed.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "needs an X server";
    const QString folder = QStringLiteral(GLYPHARY_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    glyphary::GlypharyApp app;
    glyphary::Model& model = app.model();
    QList<glyphary::EntityGroupVisibility> visible;
    for (auto group : {EntityGroup::basicLatin, EntityGroup::emoticons, EntityGroup::glypharyEmojis, EntityGroup::arrows,
             EntityGroup::currencySymbols, EntityGroup::mathematicalOperators, EntityGroup::dingbats, EntityGroup::cjkUnifiedIdeographs})
        visible << glyphary::EntityGroupVisibility{glyphary::rawValue(group), true};
    model.setDisplayedEntityGroups(visible);
    model.setFavoriteItems({"U+1F600", "U+1F602"});
    // Declared after the application and therefore destroyed before it, which matters because the
    // window is given pointers to the application's objects.
    glyphary::MacMainView window({&model, &app.tamsel(), &app.lumbra(), &app.displayedEntitiyValuesModel()});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Runs the event loop for a moment so that pending changes are painted, then saves the window
    // under the given name. A failed save is reported and the remaining shots still go on.
    auto shoot = [&](const QString& name) {
        testsupport::spin(300);
        const QImage image = window.grab().toImage();
        EXPECT_TRUE(image.save(folder + "/" + name + ".png")) << name.toStdString();
    };
    window.navigation().setSelectedGroup(EntityGroup::emoticons);
    window.navigation().setItemSelected(window.detail().items().entity(2));
    shoot("light-grid-regular");
    // Raw sizes are counted from the regular one at 0: -2 is extra small here and 2 is extra large
    // further down.
    window.setGridItemSizeRawValue(-2);
    shoot("light-grid-extra-small");
    window.setGridItemSizeRawValue(0);
    window.navigation().setSelectedGroup(EntityGroup::basicLatin);
    window.detail().setDisplayMode(MacDetailView::DisplayMode::table);
    shoot("light-table");
    window.detail().setDisplayMode(MacDetailView::DisplayMode::grid);

    model.setAppColorSchemePreference(ostrel::AppColorSchemePreference::dark);
    window.navigation().setSelectedGroup(EntityGroup::search);
    window.searchField().setText("grinning");
    // Runs the queued search now, so the shot does not depend on the queue's own timing.
    window.navigation().searchQueuer().flush();
    shoot("dark-search");
    window.setGridItemSizeRawValue(2);
    window.navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    shoot("dark-grid-extra-large");
    window.detail().setDisplayMode(MacDetailView::DisplayMode::table);
    shoot("dark-table");
    window.navigation().setSelectedGroup(EntityGroup::favorites);
    window.detail().setDisplayMode(MacDetailView::DisplayMode::grid);
    // Emptied while the favorites group is already selected, so the window has to go from two
    // items to its empty state by itself.
    model.setFavoriteItems({});
    shoot("dark-empty-favorites");
}
