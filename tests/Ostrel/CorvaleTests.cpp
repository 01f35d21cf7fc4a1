/*
 * Checks how localized() finds a text and how the framework bundle behind it is located. A lookup
 * goes to the bundle passed in, or to the framework bundle when that is null, and tries the
 * requested table before the common one. A key found in neither comes back with "___not_localized"
 * appended, so a gap is visible instead of blank. The remaining tests cover the table names, the
 * switch for showing such gaps, the order in which bundle folders are searched, and the menu terms
 * in four languages.
 */
#include "Ostrel/Foundation/Corvale.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrel::Corvale;
using ostrel::localized;
using Table = ostrel::Corvale::LocalizationTable;

namespace {
platform::Bundle fixtureBundle()
{
    // The path is fixed at compile time from the build folder, so the fixture bundle must have
    // been put there before the tests run.
    auto bundle = platform::Bundle::open(QStringLiteral(GLYPHARY_BINARY_DIR "/share/glyphary/test-fixtures/ostrel/Fixture.bundle"));
    EXPECT_TRUE(bundle);
    return *bundle;
}
} // namespace

TEST(Corvale, LookupFallsBackFromTheTableToTheCommonTableToTheMarker)
{
    const platform::Bundle fixture = fixtureBundle();
    struct Case { const char* key; Table table; bool useFixture; QString expected; };
    // `fixture_both` shows that the requested table wins over the common one, and `fixture_common`
    // that other tables fall back to it. The last row asks the fixture for a key that the
    // framework bundle does have: a bundle passed in is searched alone, so the marker is returned
    // and not "Dark".
    const Case cases[] = {
        {"appearance_dark", Table::common, false, "Dark"},
        {"no_such_key", Table::common, false, "no_such_key___not_localized"},
        {"fixture_both", Table::color, true, "Colour both"},
        {"fixture_common", Table::color, true, "Common text"},
        {"fixture_common", Table::updater, true, "Common text"},
        {"fixture_missing", Table::color, true, "fixture_missing___not_localized"},
        {"appearance_dark", Table::common, true, "appearance_dark___not_localized"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localized(c.key, c.table, c.useFixture ? &fixture : nullptr), c.expected) << c.key;
}

TEST(Corvale, ASpecificLanguageIsLookedUpInTheFrameworkBundleOnly)
{
    // The framework bundle has a German folder whose common table holds the appearance keys.
    EXPECT_EQ(localized("appearance_dark", Table::common, nullptr, {}, "de"), "Dunkel");
    // No such folder: the marker, even though the key exists in the default language.
    EXPECT_EQ(localized("appearance_dark", Table::common, nullptr, {}, "xx"), "appearance_dark___not_localized");
    // A language is a folder name, not a path: "../en" must give the marker and not step out to
    // the English texts.
    EXPECT_EQ(localized("appearance_dark", Table::common, nullptr, {}, "../en"), "appearance_dark___not_localized");
    // The folder exists but the table lacks the key: the common text of the current language, or for common the marker.
    EXPECT_EQ(localized("appearance_dark", Table::color, nullptr, {}, "de"), "Dark");
    EXPECT_EQ(localized("check_for_updates", Table::common, nullptr, {}, "de"), "check_for_updates___not_localized");
}

TEST(Corvale, TablesByRawValueAreCaseSensitive)
{
    // The raw values must match exactly, including case; anything else gives no table and not the
    // common one as a default.
    EXPECT_EQ(Corvale::tableFromRawValue("CommonLocalizable"), Table::common);
    EXPECT_EQ(Corvale::tableFromRawValue("ColorLocalizable"), Table::color);
    EXPECT_EQ(Corvale::tableFromRawValue("UpdaterLocalizable"), Table::updater);
    EXPECT_FALSE(Corvale::tableFromRawValue("commonlocalizable"));
    EXPECT_FALSE(Corvale::tableFromRawValue(""));
}

TEST(Corvale, ShowNonLocalizedStringsWritesTheSwitchAndLogs)
{
    // Created before the loop so that it catches both messages. They are compared as a whole list,
    // which checks their order and that nothing else was logged in this category at debug level.
    testsupport::LogCapture capture;
    for (bool value : {true, false}) {
        Corvale::showNonLocalizedStrings(value);
        EXPECT_EQ(platform::UserDefaults::standard().boolValue("NSShowNonLocalizedStrings"), value);
    }
    EXPECT_EQ(capture.lines("io.glyphary.ostrel.Corvale", "debug"),
        (QStringList{"showNonLocalizedStrings 'true'", "showNonLocalizedStrings 'false'"}));
}

TEST(Corvale, TheMainBundlesCopyWinsAndNoneStopsTheProcess)
{
    QTemporaryDir main, code;
    // Both folders hold a bundle of the same name, so the result can only depend on the order of
    // the candidates. The second lookup replaces the first folder with one that does not exist,
    // and the search moves on to the next.
    QDir(main.path()).mkpath("Ostrel_Ostrel.bundle");
    QDir(code.path()).mkpath("Ostrel_Ostrel.bundle");
    const auto found = Corvale::locateFrameworkBundle({main.path(), code.path()});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->bundlePath(), QDir::cleanPath(main.filePath("Ostrel_Ostrel.bundle")));
    const auto second = Corvale::locateFrameworkBundle({main.filePath("missing"), code.path()});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->bundlePath(), QDir::cleanPath(code.filePath("Ostrel_Ostrel.bundle")));

    // The threadsafe style runs the test binary again for the death check instead of only forking,
    // which matters when other threads exist. The lines above therefore run once more in the child
    // process, with temporary folders of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Corvale::requireFrameworkBundle({main.filePath("missing")}), "unable to find bundle named Ostrel_Ostrel");
}

// The menu titles and common commands read as GNOME and KDE name them in each language.
TEST(Corvale, MenuTermsAreTheLinuxDesktopsOwn)
{
    struct Case { const char* language; const char* key; QString expected; };
    const Case cases[] = {
        {"de", "menu_file", "Datei"}, {"de", "menu_edit", "Bearbeiten"}, {"de", "menu_view", "Ansicht"}, {"de", "menu_help", "Hilfe"},
        {"de", "settings", "Einstellungen"}, {"de", "quit", "Beenden"}, {"de", "undo", "Rückgängig"}, {"de", "paste", "Einfügen"},
        {"fr", "menu_file", "Fichier"}, {"fr", "menu_edit", "Édition"}, {"fr", "menu_view", "Affichage"}, {"fr", "menu_help", "Aide"},
        {"fr", "settings", "Paramètres"}, {"fr", "quit", "Quitter"},
        {"it", "menu_file", "File"}, {"it", "menu_edit", "Modifica"}, {"it", "menu_view", "Visualizza"}, {"it", "menu_help", "Aiuto"},
        {"it", "settings", "Impostazioni"}, {"it", "quit", "Esci"},
        {"es", "menu_file", "Archivo"}, {"es", "menu_edit", "Editar"}, {"es", "menu_view", "Ver"}, {"es", "menu_help", "Ayuda"},
        {"es", "settings", "Preferencias"}, {"es", "quit", "Salir"},
    };
    // The language is passed explicitly, so the result does not depend on the language of the
    // session. The common table has no further fallback here: a missing translation gives the
    // marker and fails, instead of passing with the English text.
    for (const Case& c : cases)
        EXPECT_EQ(localized(c.key, Table::common, nullptr, {}, c.language), c.expected) << c.language << " " << c.key;
}
