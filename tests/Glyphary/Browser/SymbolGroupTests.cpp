// The symbol group holds the icon theme's symbolic icons: the sidebar and the
// settings list it only when the catalogue has them; its cells, the inspector's
// preview and its rows draw the icon and copy its name.
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/EntityGridView.h"
#include "Glyphary/Browser/EntityItemsModel.h"
#include "Glyphary/Browser/EntityTableView.h"
#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/MacSidebar.h"
#include "Glyphary/Browser/Settings/MacCollectionsSettingsView.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Platform/Bundle.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using glyphary::EntityGroup;

namespace {

// A catalogue of the fixture's Unicode data alone, built without an icon theme.
QString writeCatalogueWithoutSymbols(const QTemporaryDir& dir)
{
    const QString fixture = GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures";
    QProcess generator;
    generator.start(GLYPHARY_BINARY_DIR "/bin/glyphary-catalogue",
        {"--unicode-folder", fixture + "/unicode", "--cldr-folder", fixture + "/cldr", "--unihan-readings", fixture + "/unicode/Unihan_Readings.txt.bz2",
            "--html-entities", GLYPHARY_SOURCE_DIR "/Catalogue/data/html5-entities.tsv", "--output", dir.filePath("bundle")});
    generator.waitForFinished(60000);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();
    return dir.filePath("bundle");
}

// Pixels of the image within a small distance of the colour.
int pixelsOf(const QImage& image, const QColor& colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40;
        }
    return count;
}

} // namespace

TEST(SymbolGroup, ListedInTheSidebarAndTheSettingsOnlyWhenTheCatalogueHasSymbols)
{
    QTemporaryDir dir;
    const QString withoutSymbols = writeCatalogueWithoutSymbols(dir);
    struct Case {
        const char* label;
        QString bundleFolder;
        bool listed;
    };
    const Case cases[] = {
        {"the fixture catalogue, with the fixture theme's icons", GLYPHARY_BINARY_DIR "/share/glyphary-fixture", true},
        {"a catalogue built without an icon theme", withoutSymbols, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        coretest::resetStores();
        QTemporaryDir container;
        const auto bundle = platform::Bundle::open(c.bundleFolder);
        ASSERT_TRUE(bundle);
        auto environment = glyphary::Storage::defaultEnvironment();
        environment.bundle = &*bundle;
        environment.appGroupURL = [&container] { return std::optional<QString>(container.path()); };
        glyphary::Model model(std::make_unique<glyphary::Storage>(environment));
        model.setDisplayedEntityGroups({{glyphary::rawValue(EntityGroup::basicLatin), true},
            {glyphary::rawValue(EntityGroup::supplementaryPrivateUseAreaB), true}});
        EXPECT_EQ(model.offersGroup(EntityGroup::supplementaryPrivateUseAreaB), c.listed);
        EXPECT_TRUE(model.offersGroup(EntityGroup::basicLatin));

        glyphary::MacNavigationVC navigation(model);
        glyphary::MacSidebar sidebar(model, navigation);
        testsupport::spin(5);
        EXPECT_TRUE(sidebar.indexOf(EntityGroup::basicLatin).isValid());
        EXPECT_EQ(sidebar.indexOf(EntityGroup::supplementaryPrivateUseAreaB).isValid(), c.listed);
        if (c.listed) {
            EXPECT_EQ(sidebar.count(EntityGroup::supplementaryPrivateUseAreaB), 5);
        }

        glyphary::SettingsEnvironment settings;
        settings.model = &model;
        glyphary::MacCollectionsSettingsView collections(settings);
        EXPECT_TRUE(collections.findChild<QCheckBox*>("group.basicLatin"));
        EXPECT_EQ(collections.findChild<QCheckBox*>("group.supplementaryPrivateUseAreaB") != nullptr, c.listed);
        // Show All leaves the group out of the sidebar all the same.
        auto all = glyphary::MacCollectionsSettingsView::allSet(model.displayedEntityGroups(), true);
        model.setDisplayedEntityGroups(all);
        EXPECT_EQ(model.displayedEntityGroupsSortedByTitle().contains(EntityGroup::supplementaryPrivateUseAreaB), c.listed);
    }
}

TEST(SymbolGroup, ACellTheInspectorPreviewAndTheRowsShowTheIconAndCopyItsName)
{
    // Icons come from the fixture's theme, whatever the machine has installed.
    qputenv("XDG_DATA_DIRS", GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures");
    auto model = browsertest::fixtureModel({EntityGroup::basicLatin, EntityGroup::supplementaryPrivateUseAreaB});
    glyphary::DisplayedEntityValuesModel switches;
    glyphary::MacMainView view(glyphary::BrowserEnvironment{model.get(), nullptr, nullptr, &switches});
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.resize(1100, 760);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    testsupport::spin(20);

    // The user picks the group in the sidebar and types an icon name.
    auto& sidebar = view.sidebar();
    const QModelIndex row = sidebar.indexOf(EntityGroup::supplementaryPrivateUseAreaB);
    ASSERT_TRUE(row.isValid());
    QTest::mouseClick(sidebar.viewport(), Qt::LeftButton, {}, sidebar.visualRect(row).center());
    EXPECT_EQ(view.navigation().selectedGroup(), EntityGroup::supplementaryPrivateUseAreaB);
    EXPECT_EQ(view.detail().resultCount(), 5);
    view.searchField().setFocus();
    QTest::keyClicks(&view.searchField(), "printer");
    view.navigation().searchQueuer().flush();
    testsupport::spin(10);
    ASSERT_EQ(view.detail().resultCount(), 1);

    auto& grid = *view.findChild<glyphary::EntityGridView*>("entityGrid");
    const QRect cell = grid.visualRect(grid.model()->index(0, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(view.navigation().itemSelected());
    EXPECT_EQ(view.navigation().itemSelected()->sfSymbolName(), QStringLiteral("printer-symbolic"));
    testsupport::spin(10);

    // The cell draws the printer in the text colour, not the placeholder box.
    const QColor text = grid.palette().color(QPalette::WindowText);
    EXPECT_GT(pixelsOf(grid.viewport()->grab().toImage(), text, cell.adjusted(0, 0, 0, -cell.height() / 3)), 150);
    auto* preview = view.findChild<QWidget*>("MacInspectorSymbolPreview");
    ASSERT_TRUE(preview);
    // So does the inspector's preview, large and dark on its light card.
    const QImage previewImage = preview->grab().toImage();
    int dark = 0;
    for (int y = 0; y < previewImage.height(); ++y)
        for (int x = 0; x < previewImage.width(); ++x) dark += qGray(previewImage.pixel(x, y)) < 80;
    EXPECT_GT(dark, 1000);

    // The symbol rows stand; the name row copies the icon name, the SwiftUI row its snippet.
    for (const char* name : {"InspectorSFSymbolSymbolRow", "InspectorSFSymbolNameButtonRow", "InspectorSFSymbolSwiftUIImageButtonRow"}) {
        auto* r = view.findChild<QWidget*>(name);
        ASSERT_TRUE(r) << name;
        EXPECT_TRUE(r->isVisibleTo(&view)) << name;
    }
    for (const char* name : {"InspectorSymbolRow", "InspectorSwiftButtonsRow"}) EXPECT_FALSE(view.findChild<QWidget*>(name)->isVisibleTo(&view)) << name;
    const struct {
        const char* row;
        QString copied;
    } copies[] = {
        {"InspectorSFSymbolNameButtonRow", "printer-symbolic"},
        {"InspectorSFSymbolSwiftUIImageButtonRow", "Image(systemName: \"printer-symbolic\")"},
    };
    for (const auto& c : copies) {
        auto* button = view.findChild<QWidget*>(c.row)->findChild<QWidget*>("valueButton");
        ASSERT_TRUE(button) << c.row;
        QApplication::clipboard()->clear();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_EQ(QApplication::clipboard()->text(), c.copied) << c.row;
    }
    // The symbol row's button draws the icon in its label colour.
    auto* symbolButton = view.findChild<QWidget*>("InspectorSFSymbolSymbolRow")->findChild<QWidget*>("valueButton");
    ASSERT_TRUE(symbolButton);
    const QImage buttonImage = symbolButton->grab().toImage();
    int ink = 0;
    const QRgb plate = buttonImage.pixel(1, buttonImage.height() / 2);
    for (int y = 0; y < buttonImage.height(); ++y)
        for (int x = 0; x < buttonImage.width(); ++x) ink += buttonImage.pixel(x, y) != plate;
    EXPECT_GT(ink, 20);

    // The table's glyph cell draws the icon in the text colour too.
    auto* tableMode = view.findChild<QAction*>("displayModeTable");
    ASSERT_TRUE(tableMode);
    tableMode->trigger();
    testsupport::spin(10);
    auto* table = view.findChild<glyphary::EntityTableView*>("entityTable");
    ASSERT_TRUE(table && table->isVisible());
    const QModelIndex glyphCell = table->model()->index(0, glyphary::EntityItemsModel::glyphColumn);
    const QRect glyphRect = table->visualRect(glyphCell);
    // The row is selected: its glyph is drawn in the selection's text colour.
    const QColor selectedText = table->palette().color(QPalette::HighlightedText);
    const QColor restingText = table->palette().color(QPalette::Text);
    const QImage tableImage = table->viewport()->grab().toImage();
    EXPECT_GT(pixelsOf(tableImage, selectedText, glyphRect) + pixelsOf(tableImage, restingText, glyphRect), 40);
}
