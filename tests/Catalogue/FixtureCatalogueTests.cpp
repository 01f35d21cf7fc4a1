/*
 * Inspects the store that the build generated from the fixture, mostly by comparing SQL results
 * with values worked out by hand. A shared test class opens it read-only and looks rows up by code
 * points and group. Two further tests go the opposite way: one damages the search side tables in a
 * copy of the store, the other damages a single row in memory, and each expects the matching check
 * to name the fault. The stored file itself is never changed.
 */
#include "CatalogueTestSupport.h"

#include "Catalogue/CatalogueChecker.h"
#include "Catalogue/CatalogueDatabase.h"
#include "Glyphary/Schema/EntityItemTable.h"
#include "Platform/StringCoding.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using catalogue_test::SqlReader;

namespace {

// The reader is a member, so it opens the store before SetUp runs. A missing store then stops the
// test in SetUp, before its body runs a query.
class FixtureCatalogue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFileInfo::exists(catalogue_test::fixtureCatalogue())) << "build the target catalogue_fixture_store"; }
    SqlReader sql{catalogue_test::fixtureCatalogue()};
    // The name is pasted into the statement, so it may be any SQL expression, as the Flags test
    // uses it; the code points are bound as a parameter. The group is needed because one code
    // point can have two rows: U+1F600 is in group 246 and again, as an emoji, in group 259.
    QString column(const QString& name, const QString& joined, int group) const
    {
        return sql.value(QStringLiteral("SELECT %1 FROM EntityItem WHERE joinedUnicodes = ?1 AND groupRawValue = %2").arg(name).arg(group), joined);
    }
};

} // namespace

TEST_F(FixtureCatalogue, ThreeFilesInWalModeWithIndexedGroups)
{
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_TRUE(QFileInfo::exists(catalogue_test::fixtureCatalogue() + suffix)) << suffix;
    EXPECT_EQ(sql.value("PRAGMA journal_mode"), "wal");
    // Looks for the column in brackets in the index's own SQL, so an index that combines it with
    // other columns does not count.
    EXPECT_EQ(sql.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql LIKE '%(groupRawValue)%'"), "1");
    const QStringList columns = sql.rows("SELECT name || ':' || type FROM pragma_table_info('EntityItem')");
    EXPECT_EQ(columns.size(), 20);
    EXPECT_TRUE(columns.contains("groupRawValue:INTEGER"));
    EXPECT_TRUE(columns.contains("commentsData:TEXT"));
}

TEST_F(FixtureCatalogue, RowsPerGroup)
{
    // Each entry is a group and its number of rows. A group without rows does not appear in the
    // result, so an unexpected group fails the comparison just as a wrong count does.
    const QStringList expected = {
        "0|128", "1|102", "7|24", "68|7", "71|1", "74|6", "83|1", "84|2", "115|16", "141|16", "142|3", "146|16", "151|1",
        "234|6", "243|2", "245|11", "246|16", "256|97", "258|5", "259|12",
    };
    EXPECT_EQ(sql.rows("SELECT groupRawValue, count(*) FROM EntityItem GROUP BY groupRawValue ORDER BY groupRawValue"), expected);
    // Unassigned code points of a block have no row.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE joinedUnicodes = 'U+03A2'"), "0");
}

TEST_F(FixtureCatalogue, Names)
{
    // Control characters have no name of their own in the Unicode data, so theirs come from the
    // aliases. Ideographs and Hangul syllables get names derived from the code point. U+1F600
    // shows both spellings: capitals in its block, title case as an emoji.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"U+0041", 0, "LATIN CAPITAL LETTER A"},
        {"U+0000", 0, "NULL"},
        {"U+0085", 1, "NEXT LINE"},
        {"U+0080", 1, "PADDING CHARACTER"},
        {"U+4E00", 115, "CJK UNIFIED IDEOGRAPH-4E00"},
        {"U+4E0F", 115, "CJK UNIFIED IDEOGRAPH-4E0F"},
        {"U+AC00", 141, "HANGUL SYLLABLE GA"},
        {"U+AC01", 141, "HANGUL SYLLABLE GAG"},
        {"U+E000", 142, "PRIVATE USE-E000"},
        {"U+1F600", 246, "GRINNING FACE"},
        {"U+1F600", 259, "Grinning Face"},
        {"U+1F1E9 U+1F1EA", 259, "Flag: Germany"},
        {"U+1F468 U+200D U+1F469 U+200D U+1F466", 259, "Family: Man, Woman, Boy"},
        {"U+1F44D U+1F3FD", 259, "Thumbs Up: Medium Skin Tone"},
        {"U+0023 U+FE0F U+20E3", 259, "Keycap: #"},
        {"U+100001", 258, "Folder"},
        {"U+100003", 258, "Printer"},
    };
    for (const auto& [joined, group, name] : cases) EXPECT_EQ(column("name", joined, group), QString::fromUtf8(name)) << joined;
}

TEST_F(FixtureCatalogue, TextForms)
{
    // The lists hold one entry per code point, except the UTF-8 and UTF-16 ones, which hold one
    // per code unit. U+1F600 becomes 0xD800 + (0xF600 >> 10) = 0xD83D and 0xDC00 + (0xF600 &
    // 0x3FF) = 0xDE00. HTML numbers are not padded, Swift escapes have at least four digits, and
    // their backslash is doubled because the text is JSON.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"U+0026", 0, "htmlEntitiesData", R"(["&amp;","&AMP;"])"},
        {"U+00A0", 1, "htmlEntitiesData", R"(["&nbsp;","&NonBreakingSpace;"])"},
        {"U+0041", 0, "htmlEntitiesData", "[]"},
        {"U+0026", 0, "htmlHexsData", R"(["&#x26;"])"},
        {"U+0026", 0, "htmlDecimalsData", R"(["&#38;"])"},
        {"U+1F600", 259, "utf16ValuesData", R"(["0xd83d","0xde00"])"},
        {"U+1F600", 259, "utf32ValuesData", R"(["0x0001f600"])"},
        {"U+00E9", 1, "utf8ValuesData", R"(["0xc3","0xa9"])"},
        {"U+1F468 U+200D U+1F469 U+200D U+1F466", 259, "unicodesData", R"(["U+1F468","U+200D","U+1F469","U+200D","U+1F466"])"},
        {"U+1F468 U+200D U+1F469 U+200D U+1F466", 259, "decimalsData", R"(["128104","8205","128105","8205","128102"])"},
        {"U+1F468 U+200D U+1F469 U+200D U+1F466", 259, "htmlHexsData", R"(["&#x1F468;","&#x200D;","&#x1F469;","&#x200D;","&#x1F466;"])"},
        {"U+1F1E9 U+1F1EA", 259, "swiftsData", R"(["\\u{1F1E9}","\\u{1F1EA}"])"},
        {"U+0041", 0, "swiftsData", R"(["\\u{0041}"])"},
    };
    for (const auto& [joined, group, name, json] : cases) EXPECT_EQ(column(name, joined, group), QString::fromUtf8(json)) << joined << " " << name;
    EXPECT_EQ(column("symbol", "U+1F1E9 U+1F1EA", 259), QString::fromUtf8("🇩🇪"));
}

TEST_F(FixtureCatalogue, Flags)
{
    // The three digits are isInvisible, needsSerifs and excludedFromSearch. A block row is
    // excluded when an emoji row has exactly the same code points, so U+1F600 is found once, as
    // the emoji. The flag built from tag characters is visible as a whole, although a tag on its
    // own is not.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"U+0041", 0, "0|0|0"},
        {"U+0020", 0, "1|0|0"},      // Zs
        {"U+0009", 0, "1|0|0"},      // Cc
        {"U+00AD", 1, "1|0|0"},      // Cf, default ignorable
        {"U+200B", 68, "1|0|0"},
        {"U+2028", 68, "1|0|0"},     // Zl
        {"U+FE0F", 146, "1|0|0"},    // variation selector
        {"U+E0041", 256, "1|0|0"},   // tag
        {"U+1D400", 234, "0|1|0"},   // serif mathematical letter
        {"U+1D5A0", 234, "0|0|0"},   // sans-serif mathematical letter
        {"U+1F600", 246, "0|0|1"},   // also an emoji row
        {"U+274C", 84, "0|0|1"},
        {"U+263A", 83, "0|0|0"},     // its emoji is U+263A U+FE0F
        {"U+00A9", 1, "0|0|0"},
        {"U+1F600", 259, "0|0|0"},
        {"U+1F3F4 U+E0067 U+E0062 U+E0073 U+E0063 U+E0074 U+E007F", 259, "0|0|0"},
    };
    for (const auto& [joined, group, flags] : cases)
        EXPECT_EQ(column("isInvisible || '|' || needsSerifs || '|' || excludedFromSearch", joined, group), flags) << joined;
    // Checks every row, not just the samples: a NULL flag would be neither true nor false in a
    // search condition.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE isInvisible IS NULL OR needsSerifs IS NULL OR excludedFromSearch IS NULL"), "0");
    // SQLite lets a column hold values of other types than the declared one, so the stored type is
    // checked as well.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE typeof(isInvisible) != 'integer' OR typeof(groupRawValue) != 'integer'"), "0");
}

TEST_F(FixtureCatalogue, CommentsOnePerLanguageInOrder)
{
    // Lists the languages in stored order, so a wrong order or a repeated language shows. Text
    // that is not a JSON array gives the same empty result as an empty list.
    auto languages = [&](const char* joined, int group) {
        QStringList out;
        const auto document = QJsonDocument::fromJson(column("commentsData", joined, group).toUtf8());
        for (const auto& value : document.array()) out.append(value.toObject().value("lang").toString());
        return out.join(',');
    };
    EXPECT_EQ(languages("U+0026", 0), "en,de,fr,it,es");
    // The emoji row has no English comment; the other languages keep their order.
    EXPECT_EQ(languages("U+1F600", 259), "de,fr,it,es");
    EXPECT_EQ(languages("U+0041", 0), "");
    // Comparing the whole text also fixes the order of the keys and the compact form without
    // spaces.
    EXPECT_EQ(column("commentsData", "U+4E01", 115), R"([{"lang":"en","text":"male adult; robust, vigorous; 4th heavenly stem"}])");
    EXPECT_EQ(column("commentsData", "U+00A0", 1), R"([{"lang":"en","text":"commonly abbreviated as NBSP"}])");
    const QString ampersand = column("commentsData", "U+0026", 0);
    // Two German texts share one entry, joined by a line break that JSON writes as a backslash and
    // an n. The closing quote is left out of the expected text because more may follow.
    EXPECT_TRUE(ampersand.contains(QString::fromUtf8(R"({"lang":"de","text":"Et-Zeichen\nkaufmännisches Und-Zeichen)"))) << qPrintable(ampersand);
}

TEST_F(FixtureCatalogue, SymbolsOnlyInTheirBlock)
{
    // The fixture theme's symbolic icons, by name: the mirrored variant, the icons that are no
    // symbolic icons and the second "folder-symbolic" (under symbolic/) are left out.
    EXPECT_EQ(sql.rows("SELECT joinedUnicodes, sfSymbolName, name FROM EntityItem WHERE groupRawValue = 258 ORDER BY joinedUnicodes"),
        QStringList({"U+100000|edit-copy-symbolic|Edit Copy", "U+100001|folder-symbolic|Folder", "U+100002|go-next-symbolic|Go Next",
            "U+100003|printer-symbolic|Printer", "U+100004|starred-symbolic|Starred"}));
    // The column is NULL rather than empty outside the symbol group.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE sfSymbolName IS NOT NULL AND groupRawValue != 258"), "0");
    const QStringList searchable = column("searchString", "U+100000", 258).split(u'\n');
    // The icon can be found by its readable name and by its hyphenated one. All lines are lower
    // case, including the code point notation.
    for (const char* term : {"edit copy", "edit-copy-symbolic", "u+100000"}) EXPECT_TRUE(searchable.contains(term)) << term;
}

TEST_F(FixtureCatalogue, SearchStrings)
{
    const QString ampersand = column("searchString", "U+0026", 0);
    // Each term has to be a complete line, not just part of one: the code point appears as U+0026,
    // as bare hex digits and as decimal 38, next to its entity and its names in other languages.
    for (const char* term : {"ampersand", "u+0026", "0026", "38", "&amp;", "et-zeichen", "esperluette"})
        EXPECT_TRUE(ampersand.split('\n').contains(term)) << term << " in " << qPrintable(ampersand);
    const QString flag = column("searchString", "U+1F1E9 U+1F1EA", 259);
    for (const char* term : {"flag: germany", "u+1f1e9 u+1f1ea", "1f1e9 1f1ea", "flagge: deutschland", "bandera: alemania"})
        EXPECT_TRUE(flag.split('\n').contains(term)) << term;
    // Diacritics are folded as the application folds a search term.
    EXPECT_TRUE(column("searchString", "U+1F3F4 U+E0067 U+E0062 U+E0073 U+E0063 U+E0074 U+E007F", 259).contains("ecosse"));
    EXPECT_TRUE(column("searchString", "U+0000", 0).contains("null"));
}

// A pasted glyph, normalised as the browser normalises a term, is one line of its row's search string.
TEST_F(FixtureCatalogue, SearchStringsHoldTheGlyph)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"U+4E00", 115, "一"},
        {"U+1F600", 259, "😀"},
        {"U+1F600", 246, "😀"},
        {"U+00DF", 1, "ß"},
        {"U+00E9", 1, "é"},
        {"U+0041", 0, "A"},
        {"U+1F1E9 U+1F1EA", 259, "🇩🇪"},
    };
    for (const auto& [joined, group, glyph] : cases) {
        // The term goes through the same normalisation as the stored text, so "A" is looked up as
        // "a". An empty term would match anything, hence the check that follows.
        const QString term = platform::searchableFormatted(QString::fromUtf8(glyph));
        ASSERT_FALSE(term.isEmpty()) << glyph;
        EXPECT_TRUE(column("searchString", joined, group).split('\n').contains(term)) << joined << " lacks " << glyph;
        // Searches for the term inside the text, as a substring search would. Other rows may match
        // too, so only zero is wrong.
        EXPECT_NE(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, ?1) > 0", term), "0") << glyph;
    }
    // Control characters stay out: no search field holds them, and NUL would cut the text short for C readers.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, char(0)) > 0 OR instr(searchString, char(7)) > 0"), "0");
    // The complete text: name, alias, both hex notations and the decimal value, with no line for
    // the glyph itself.
    EXPECT_EQ(column("searchString", "U+0000", 0), "null\nnul\nu+0000\n0000\n0");
}

// CLDR's French names put a narrow no-break space before a colon; the search string holds the
// space a keyboard types, and no space separator of another kind anywhere.
TEST_F(FixtureCatalogue, SearchStringsHoldPlainSpacesOnly)
{
    const QString thumbsUp = column("searchString", "U+1F44D U+1F3FD", 259);
    EXPECT_TRUE(thumbsUp.split('\n').contains("pouce vers le haut : peau legerement mate")) << qPrintable(thumbsUp);
    // The same words are searched again with a plain space before the colon; exactly one row may
    // hold them.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, ?1) > 0", "pouce vers le haut : peau"), "1");
    QStringList spaces;
    // Starts just after U+0020, because the plain space is the one separator that is allowed. The
    // list comes from Qt's character data, so it follows the Unicode version of the Qt in use.
    for (char32_t code = 0x21; code <= 0x10FFFF; ++code)
        if (QChar::category(code) == QChar::Separator_Space) spaces << QString::number(uint(code), 16);
    // Those named are 1 + 1 + 11 + 1 + 1 + 1 = 16. Without this check an empty list would let the
    // loop below pass without testing anything.
    ASSERT_GE(spaces.size(), 16) << "U+00A0, U+1680, U+2000-U+200A, U+202F, U+205F, U+3000";
    for (const QString& space : spaces) {
        // One UTF-16 unit is enough for the separators listed above, since they all lie below
        // U+10000.
        const QString text = QString(QChar(char16_t(space.toUInt(nullptr, 16))));
        EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, ?1) > 0", text), "0") << "U+" << qPrintable(space);
    }
}

// The side tables the store searches with hold every row, as the generator checked before keeping the file.
TEST_F(FixtureCatalogue, SearchSideTablesHoldEveryRow)
{
    const QString rows = sql.value("SELECT count(*) FROM EntityItem");
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem_searchString_trigram_docsize"), rows);
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem_searchColumns"), rows);
    // A chunk covers a range of row ids with both ends included, hence the + 1: chunks 1 to 256
    // and 257 to 472 would add up to 256 + 216 = 472. The sum alone would not notice a gap offset
    // by an overlap; the problem check at the end looks at more than totals.
    EXPECT_EQ(sql.value("SELECT sum(lastRowid - firstRowid + 1) FROM EntityItem_searchString_chunks"), rows);
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem_searchString_trigram WHERE EntityItem_searchString_trigram MATCH '\"一\"'"), "0")
        << "a single code point has no trigram";
    EXPECT_EQ(catalogue::CatalogueDatabase::searchIndexProblems(catalogue_test::fixtureCatalogue()), QStringList());
}

// Damages one side table at a time and expects the check to describe that damage. It works on a
// copy because the store is shared with the other tests.
TEST(SearchIndex, ProblemsNameWhatTheSideTablesLack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Storage.sqlite");
    // Only the main file is copied, without its -wal file, so the test also needs the store's
    // content to be in the main file.
    ASSERT_TRUE(QFile::copy(catalogue_test::fixtureCatalogue(), path));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The copy has to be free of problems first, otherwise a message expected below could have
    // been there all along.
    EXPECT_EQ(platform::entityItem::searchSideTables().problems(db), QStringList());
    // Each pair is a statement and a part of the message it must cause. The flag is flipped with 1
    // - x so that the row changes whatever it held, and raising lastRowid by one makes the first
    // chunk reach into the next.
    const std::pair<const char*, const char*> damages[] = {
        {"DELETE FROM EntityItem_searchString_trigram_docsize WHERE id = 5", "trigram index holds"},
        {"UPDATE EntityItem_searchColumns SET searchString = 'x' WHERE rowid = 7", "search columns"},
        {"UPDATE EntityItem_searchColumns SET excludedFromSearch = 1 - excludedFromSearch WHERE rowid = 9", "search columns"},
        {"UPDATE EntityItem_searchString_chunks SET joinedValues = 'x' WHERE firstRowid = 1", "in no search chunk"},
        {"UPDATE EntityItem_searchString_chunks SET lastRowid = lastRowid + 1 WHERE firstRowid = 1", "overlap"},
        {"DROP TABLE EntityItem_searchString_chunks", "no search chunks"},
    };
    for (const auto& [damage, problem] : damages) {
        // The check runs on the same connection and so sees the damage before it is committed.
        // Rolling back afterwards lets every case start from the intact store, even after the DROP
        // TABLE.
        ASSERT_EQ(sqlite3_exec(db, "SAVEPOINT damage", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK) << damage << ": " << sqlite3_errmsg(db);
        EXPECT_TRUE(platform::entityItem::searchSideTables().problems(db).join('\n').contains(problem)) << damage;
        // ROLLBACK TO undoes the changes but keeps the savepoint open. RELEASE is needed to end
        // it, and with it the transaction it started.
        ASSERT_EQ(sqlite3_exec(db, "ROLLBACK TO damage; RELEASE damage", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Shows that the rollbacks restored everything, so no case was affected by the one before.
    EXPECT_EQ(platform::entityItem::searchSideTables().problems(db), QStringList());
    sqlite3_close(db);
}

TEST_F(FixtureCatalogue, WhatItWroteIsSound)
{
    QString error;
    const auto rows = catalogue::CatalogueDatabase::read(catalogue_test::fixtureCatalogue(), &error);
    ASSERT_TRUE(rows) << qPrintable(error);
    EXPECT_EQ(catalogue::CatalogueChecker::problems(*rows), QStringList());
    for (const auto& row : *rows) {
        // ASSERT stops at the first bad row and names it, instead of repeating the same failure
        // for the whole store.
        ASSERT_TRUE(row.searchString.contains(platform::searchableFormatted(row.joinedUnicodes))) << qPrintable(row.joinedUnicodes);
        ASSERT_TRUE(platform::stringArrayFrom(row.unicodesData.toUtf8())) << qPrintable(row.joinedUnicodes);
    }
}

TEST(CatalogueChecker, NamesEachFault)
{
    // A small row that passes the check, with empty lists for all the JSON columns. Each case
    // below changes one thing in it, so the message can only come from that change.
    catalogue::CatalogueRow row;
    row.name = "LATIN CAPITAL LETTER A";
    row.symbol = "A";
    row.joinedUnicodes = "U+0041";
    row.searchString = "latin capital letter a\nu+0041\na";
    for (QString* form : {&row.unicodesData, &row.decimalsData, &row.htmlHexsData, &row.htmlDecimalsData, &row.htmlEntitiesData,
             &row.swiftsData, &row.utf8ValuesData, &row.utf16ValuesData, &row.utf32ValuesData, &row.commentsData})
        *form = "[]";
    EXPECT_TRUE(catalogue::CatalogueChecker::rowProblems(row).isEmpty());

    // Changes a copy, so faults do not add up from case to case, and returns all messages as one
    // text to search in.
    auto broken = [&](auto change) {
        catalogue::CatalogueRow copy = row;
        change(copy);
        return catalogue::CatalogueChecker::rowProblems(copy).join('\n');
    };
    // Valid JSON, but one entry is a number, and these lists may hold only strings.
    EXPECT_TRUE(broken([](auto& r) { r.decimalsData = R"(["65",66])"; }).contains("decimalsData"));
    // An entry without text is refused, and so, in the next case, is German before English.
    EXPECT_TRUE(broken([](auto& r) { r.commentsData = R"([{"lang":"en"}])"; }).contains("commentsData"));
    EXPECT_TRUE(broken([](auto& r) { r.commentsData = R"([{"lang":"de","text":"a"},{"lang":"en","text":"b"}])"; }).contains("commentsData"));
    EXPECT_TRUE(broken([](auto& r) { r.searchString = "latin capital letter a"; }).contains("searchString"));
    // The glyph no longer matches U+0041, although the code point columns are unchanged.
    EXPECT_TRUE(broken([](auto& r) { r.symbol = "Ж"; }).contains("glyph"));
    // One past group 259, the highest the fixture uses; the next case tries the negative side.
    EXPECT_TRUE(broken([](auto& r) { r.groupRawValue = 260; }).contains("group"));
    EXPECT_TRUE(broken([](auto& r) { r.groupRawValue = -2; }).contains("group"));
    // A letter must not carry a symbol name. In the built store only rows of group 258 do.
    EXPECT_TRUE(broken([](auto& r) { r.sfSymbolName = "star"; }).contains("symbol name"));
    // The row is fine on its own, so the single problem comes from having it twice, which only the
    // check over the whole list can see.
    EXPECT_EQ(catalogue::CatalogueChecker::problems({row, row}).size(), 1);
}
