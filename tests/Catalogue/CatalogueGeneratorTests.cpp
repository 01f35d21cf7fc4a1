/*
 * Runs the catalogue generator on a small fixture, partly as a separate process judged by exit
 * code and standard error, partly in process where the returned report is inspected. One helper
 * builds the command line, and the failure cases start from it and swap a single input: a file of
 * a copied Unicode folder, the annotations folder, the symbols list or the icon theme. Output goes
 * to a temporary folder that goes away with the test. The tests at the end call the notation,
 * Hangul name and HTML entity helpers directly, without a generator run.
 */
#include "CatalogueTestSupport.h"

#include "Catalogue/CatalogueBuilder.h"
#include "Catalogue/CatalogueGenerator.h"
#include "Catalogue/HtmlEntityTable.h"
#include "Catalogue/UnicodeCharacterDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Options and values alternate, and the icon theme test relies on that when it replaces the entry
// after "--symbols". The HTML entities come from the source tree's own data file, not from the
// fixture.
QStringList fixtureArguments(const QString& unicodeFolder, const QString& output)
{
    const QString fixture = catalogue_test::fixtureFolder();
    return {"--unicode-folder", unicodeFolder, "--cldr-folder", fixture + "/cldr", "--html-entities",
        GLYPHARY_SOURCE_DIR "/Catalogue/data/html5-entities.tsv", "--symbols", fixture + "/symbols.tsv", "--output", output};
}

// A copy of the fixture's Unicode folder in which one file can be broken or removed.
QString copyUnicodeFixture(const QTemporaryDir& dir)
{
    const QString source = catalogue_test::fixtureFolder() + "/unicode";
    const QString target = dir.filePath("unicode");
    QDir().mkpath(target + "/emoji");
    // The listing holds plain files only, so the one file in the emoji subfolder is copied
    // separately below. QFile::copy creates no folders, which is why mkpath has to come first.
    for (const QString& name : QDir(source).entryList(QDir::Files)) QFile::copy(source + "/" + name, target + "/" + name);
    QFile::copy(source + "/emoji/emoji-test.txt", target + "/emoji/emoji-test.txt");
    return target;
}

// Replaces a file's whole content. The ASSERT inside leaves only this helper, not the calling
// test, though the failure is still recorded.
void overwrite(const QString& path, const QByteArray& content)
{
    // QFile::copy carries permissions over, so a copy of a read-only source file could not be
    // opened for writing. Removing it first makes the new file independent of that.
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Result of one generator process. A crash is stored as exit code -1, because the code QProcess
// reports has no meaning then.
struct Run {
    int exitCode;
    QString standardError;
};

Run runGenerator(const QStringList& arguments)
{
    QProcess process;
    process.start(catalogue_test::generator(), arguments);
    // Waits up to 60 seconds. No event loop runs here; QProcess collects the output itself while
    // it blocks.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CatalogueGenerator, WritesTheFixtureCatalogueAgain)
{
    QTemporaryDir dir;
    const auto run = runGenerator(fixtureArguments(catalogue_test::fixtureFolder() + "/unicode", dir.filePath("out")));
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.standardError);
    // SQLite normally deletes the -wal and -shm files when the last connection closes, so this
    // also requires that the generator left them in place.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_TRUE(QFile::exists(dir.filePath("out/Storage.sqlite") + suffix)) << suffix;
}

// Feeds the generator one damaged input at a time. The message must name the full path of that
// file as well as the kind of fault, and no store may be left at the output path.
TEST(CatalogueGenerator, MissingOrBrokenInputFailsNamingTheFile)
{
    struct Case {
        const char* file;
        QByteArray content;  // empty: the file is removed
        const char* expected;
    };
    const Case cases[] = {
        {"UnicodeData.txt", {}, "missing input file"},
        {"Blocks.txt", {}, "missing input file"},
        {"NamesList.txt", {}, "missing input file"},
        {"emoji/emoji-test.txt", {}, "missing input file"},
        {"Unihan_Readings.txt.bz2", {}, "missing input file"},
        {"UnicodeData.txt", "0041;LATIN CAPITAL LETTER A;Lu\n", "line 1"},
        {"UnicodeData.txt", "ZZZZ;BROKEN;Lu;0;L;;;;;N;;;;;\n", "line 1"},
        {"Blocks.txt", "0000..007F; Basic Latin\nnonsense\n", "line 2"},
        {"NameAliases.txt", "0000;NULL\n", "line 1"},
        {"DerivedCoreProperties.txt", "00AD ; Other_Property\n", "Default_Ignorable"},
        {"Unihan_Readings.txt.bz2", "not bzip2 data", "bzip2"},
        {"emoji/emoji-test.txt", "1F600 ; fully-qualified # no version here\n", "line 1"},
        {"UnicodeData.txt", "0041;LATIN CAPITAL LETTER \xff;Lu;0;L;;;;;N;;;;;\n", "not UTF-8"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // A fresh copy for each case, so that the damage of one case cannot cause the failure
        // expected of the next.
        const QString unicode = copyUnicodeFixture(dir);
        const QString broken = unicode + "/" + c.file;
        if (c.content.isEmpty()) QFile::remove(broken);
        else overwrite(broken, c.content);
        const auto run = runGenerator(fixtureArguments(unicode, dir.filePath("out")));
        EXPECT_NE(run.exitCode, 0) << c.file;
        EXPECT_TRUE(run.standardError.contains(broken)) << c.file << ": " << qPrintable(run.standardError);
        EXPECT_TRUE(run.standardError.contains(c.expected)) << c.file << ": " << qPrintable(run.standardError);
        EXPECT_FALSE(QFile::exists(dir.filePath("out/Storage.sqlite"))) << c.file;
    }
}

// Covers the inputs outside the Unicode folder by changing the parsed options directly, which
// gives access to the report's error without starting a process.
TEST(CatalogueGenerator, BrokenAnnotationsOrSymbolsFailInProcess)
{
    QTemporaryDir dir;
    const QString fixture = catalogue_test::fixtureFolder();
    QString error;
    auto options = catalogue::CatalogueOptions::parse(fixtureArguments(fixture + "/unicode", dir.filePath("out")), &error);
    ASSERT_TRUE(options) << qPrintable(error);

    const QString xml = dir.filePath("annotations");
    QDir().mkpath(xml);
    for (const char* language : {"en", "de", "fr", "it", "es"})
        QFile::copy(fixture + "/cldr/annotations/" + language + ".xml", xml + "/" + language + ".xml");
    // The root element is never closed, so the XML is not well formed. The other four languages
    // stay intact, so the error has to point at this one.
    overwrite(xml + "/fr.xml", "<ldml><annotations><annotation cp=\"a\">a</annotations>");
    // Each case changes its own copy of the good options. Without resetting the copy before the
    // symbols case, the broken annotations folder would still be in effect there.
    auto broken = *options;
    broken.annotationsFolder = xml;
    auto report = catalogue::CatalogueGenerator::run(broken);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_TRUE(report.error.contains(xml + "/fr.xml")) << qPrintable(report.error);

    const QString symbols = dir.filePath("symbols.tsv");
    // U+0041 is not a private use code point, so this line is refused although its two columns are
    // well formed.
    overwrite(symbols, "U+0041\tnot.private.use\n");
    broken = *options;
    broken.symbols = symbols;
    report = catalogue::CatalogueGenerator::run(broken);
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_TRUE(report.error.contains(symbols + "' line 1")) << qPrintable(report.error);

    // Parsing alone must refuse an option without its value and an option it does not know, and
    // name the option in both cases.
    EXPECT_FALSE(catalogue::CatalogueOptions::parse({"--output"}, &error));
    EXPECT_TRUE(error.contains("--output"));
    EXPECT_FALSE(catalogue::CatalogueOptions::parse({"--unknown", "x"}, &error));
    EXPECT_TRUE(error.contains("--unknown"));
}

// The symbol group from an icon theme folder: its symbolic icons by name, from U+100000 on.
TEST(CatalogueGenerator, SymbolsFromTheSymbolicIconsOfAThemeFolder)
{
    QTemporaryDir dir;
    const QString fixture = catalogue_test::fixtureFolder();
    QStringList arguments = fixtureArguments(fixture + "/unicode", dir.filePath("out"));
    // The value is replaced before the option's name. The other way round, indexOf would no longer
    // find "--symbols" and return -1, and index 0, "--unicode-folder", would be overwritten.
    arguments.replace(arguments.indexOf("--symbols") + 1, fixture + "/icons/Adwaita");
    arguments.replace(arguments.indexOf("--symbols"), "--symbolic-icons");
    QString error;
    const auto options = catalogue::CatalogueOptions::parse(arguments, &error);
    ASSERT_TRUE(options) << qPrintable(error);
    const auto report = catalogue::CatalogueGenerator::run(*options);
    ASSERT_EQ(report.exitCode, 0) << qPrintable(report.error);
    EXPECT_EQ(report.rowsPerGroup.value(258), 5);
    catalogue_test::SqlReader sql(dir.filePath("out/Storage.sqlite"));
    // 1048580 is 0x100004, so the comparison in the last column is 1 for the fifth icon only. It
    // shows that the stored glyph is the code point named in joinedUnicodes.
    EXPECT_EQ(sql.rows("SELECT joinedUnicodes, sfSymbolName, name, symbol = char(1048580) FROM EntityItem WHERE groupRawValue = 258 ORDER BY rowid"),
        QStringList({"U+100000|edit-copy-symbolic|Edit Copy|0", "U+100001|folder-symbolic|Folder|0", "U+100002|go-next-symbolic|Go Next|0",
            "U+100003|printer-symbolic|Printer|0", "U+100004|starred-symbolic|Starred|1"}));
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, 'printer-symbolic') > 0"), "1");

    // A folder without symbolic icons fails naming it; a list and a theme together are refused.
    auto empty = *options;
    empty.symbolicIcons = dir.filePath("no-theme");
    const auto failed = catalogue::CatalogueGenerator::run(empty);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.error.contains(dir.filePath("no-theme"))) << qPrintable(failed.error);
    // The arguments already carry "--symbolic-icons", so adding "--symbols" gives both sources at
    // once.
    EXPECT_FALSE(catalogue::CatalogueOptions::parse(arguments + QStringList{"--symbols", fixture + "/symbols.tsv"}, &error));
    EXPECT_TRUE(error.contains("not both")) << qPrintable(error);
}

TEST(CatalogueGenerator, SummaryOfTheFixture)
{
    QTemporaryDir dir;
    QString error;
    const auto options = catalogue::CatalogueOptions::parse(fixtureArguments(catalogue_test::fixtureFolder() + "/unicode", dir.path()), &error);
    ASSERT_TRUE(options);
    const auto report = catalogue::CatalogueGenerator::run(*options);
    ASSERT_EQ(report.exitCode, 0) << qPrintable(report.error);
    // This run takes its symbols from symbols.tsv, while the built fixture store takes them from
    // the icon theme. The total therefore need not match the 472 rows that the RowsPerGroup test
    // adds up to.
    EXPECT_EQ(report.rowCount, 470);
    EXPECT_EQ(report.blocksLeftOut, QStringList({"Tangut"}));
    // 259 groups less the 19 the fixture covers leaves 240. RowsPerGroup lists 20 groups because
    // it also counts group 259, the emoji rows.
    EXPECT_EQ(report.groupsWithoutBlock.size(), 259 - 19);
    EXPECT_GT(report.bytesOnDisk, 0);
}

TEST(CatalogueBuilder, Notations)
{
    // Code points are padded to four digits, longer ones are written as they are, and several are
    // joined by single spaces.
    EXPECT_EQ(catalogue::CatalogueBuilder::joinedUnicodes({0x41}), "U+0041");
    EXPECT_EQ(catalogue::CatalogueBuilder::joinedUnicodes({0x1F468, 0x200D, 0x1F469}), "U+1F468 U+200D U+1F469");
    EXPECT_EQ(catalogue::CatalogueBuilder::joinedUnicodes({0x10FFFD}), "U+10FFFD");
    // Small words such as "with", "of" and "in" stay lower case inside a title, but a leading "a"
    // is raised. A letter after an opening bracket is raised too, one after a hyphen is not, and
    // capitals already present are kept.
    const std::pair<const char*, const char*> titles[] = {
        {"grinning face", "Grinning Face"},
        {"flag: Germany", "Flag: Germany"},
        {"face with tears of joy", "Face with Tears of Joy"},
        {"man in tuxedo: medium-light skin tone", "Man in Tuxedo: Medium-light Skin Tone"},
        {"flag: Turks & Caicos Islands", "Flag: Turks & Caicos Islands"},
        {"O button (blood type)", "O Button (Blood Type)"},
        {"keycap: 10", "Keycap: 10"},
        {"a button (blood type)", "A Button (Blood Type)"},
    };
    for (const auto& [in, out] : titles) EXPECT_EQ(catalogue::CatalogueBuilder::titleCased(in), out);
}

TEST(UnicodeCharacterDatabase, HangulSyllableNames)
{
    using catalogue::UnicodeCharacterDatabase;
    EXPECT_EQ(UnicodeCharacterDatabase::hangulSyllableName(0xAC00), "HANGUL SYLLABLE GA");
    // The name follows from the offset to U+AC00: 0xD4DB - 0xAC00 = 10459 = (17 * 21 + 16) * 28 +
    // 15, which selects the initial P, the vowel WI and the final LH.
    EXPECT_EQ(UnicodeCharacterDatabase::hangulSyllableName(0xD4DB), "HANGUL SYLLABLE PWILH");
    EXPECT_EQ(UnicodeCharacterDatabase::hangulSyllableName(0xD7A3), "HANGUL SYLLABLE HIH");
    // The offset 6468 is 11 * 588, which selects the silent initial. It adds no letter, so only
    // the vowel is left in the name.
    EXPECT_EQ(UnicodeCharacterDatabase::hangulSyllableName(0xC544), "HANGUL SYLLABLE A");
    // One past the last syllable: there are 19 * 21 * 28 = 11172 of them, and U+D7A3 has offset
    // 11171.
    EXPECT_TRUE(UnicodeCharacterDatabase::hangulSyllableName(0xD7A4).isEmpty());
}

TEST(HtmlEntityTable, ShortLowerCaseNameFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("entities.tsv");
    // AMP stands before amp here, so the order expected below cannot come from the order of the
    // file.
    overwrite(path, "# comment\nAMP;\tU+0026\namp;\tU+0026\nNewLine;\tU+000A\nfjlig;\tU+0066 U+006A\nlowbar;\tU+005F\nunderbar;\tU+005F\nUnderBar;\tU+005F\n");
    catalogue::HtmlEntityTable table;
    QString error;
    ASSERT_TRUE(table.load(path, &error)) << qPrintable(error);
    // Names of equal length put the lower-case one first; in the next check the shorter "lowbar"
    // precedes "underbar".
    EXPECT_EQ(table.references("&"), QStringList({"&amp;", "&AMP;"}));
    EXPECT_EQ(table.references("_"), QStringList({"&lowbar;", "&underbar;", "&UnderBar;"}));
    // An entity for two code points is found by the whole text only, so "f" alone has no
    // reference.
    EXPECT_EQ(table.references("fj"), QStringList({"&fjlig;"}));
    EXPECT_TRUE(table.references("f").isEmpty());
    // The name lacks its closing semicolon, which makes the line invalid. The error puts the path
    // in quotes, followed by the line number.
    overwrite(path, "amp\tU+0026\n");
    EXPECT_FALSE(table.load(path, &error));
    EXPECT_TRUE(error.contains(path + "' line 1"));
}
