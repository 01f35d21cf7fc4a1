/*
 * Recounts from the Unicode data files how many rows each group of the built catalogue should
 * hold, and compares that with the database. Block ranges, assigned code points and
 * fully-qualified emoji are read first, then the stored rows are counted per group. The loop over
 * the group table joins the two sides and sums the expectations, so a final total also catches
 * rows filed under a group it never compared.
 */
#include "CatalogueTestSupport.h"

#include "Glyphary/Schema/EntityGroupTable.h"
#include "Platform/SymbolicIconFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

using catalogue_test::SqlReader;

namespace {

QStringList lines(const QString& path)
{
    // An unreadable file gives an empty list rather than an error, so the checks further down have
    // to notice the missing data.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

} // namespace

// The application's catalogue against Debian's files, counted independently of the generator.
TEST(FullCatalogue, RowsPerGroupMatchTheCharacterDatabase)
{
    const QString unicode = GLYPHARY_UNICODE_DIR;
    if (!QFileInfo::exists(catalogue_test::fullCatalogue())) GTEST_SKIP() << "the catalogue was not built";

    QHash<QString, std::pair<uint, uint>> blocks;
    for (const QString& line : lines(unicode + "/Blocks.txt")) {
        if (line.startsWith('#') || !line.contains(';')) continue;
        const QString range = line.section(';', 0, 0).trimmed();
        blocks.insert(line.section(';', 1).trimmed(), {range.section("..", 0, 0).toUInt(nullptr, 16), range.section("..", 1, 1).toUInt(nullptr, 16)});
    }
    std::vector<uint> assigned;
    uint rangeStart = 0;
    for (const QString& line : lines(unicode + "/UnicodeData.txt")) {
        if (line.isEmpty()) continue;
        const uint code = line.section(';', 0, 0).toUInt(nullptr, 16);
        const QString name = line.section(';', 1, 1);
        // A First/Last pair stands for a whole range, and the First line adds nothing itself. From
        // 4E00 to 9FFF the loop adds 20,992 code points, where counting lines would give 2.
        if (name.endsWith("First>")) rangeStart = code;
        else if (name.endsWith("Last>")) for (uint c = rangeStart; c <= code; ++c) assigned.push_back(c);
        else assigned.push_back(code);
    }
    int fullyQualified = 0;
    for (const QString& line : lines(unicode + "/emoji/emoji-test.txt"))
        if (!line.startsWith('#') && line.contains("; fully-qualified")) ++fullyQualified;

    SqlReader sql(catalogue_test::fullCatalogue());
    QHash<int, int> stored;
    for (const QString& row : sql.rows("SELECT groupRawValue, count(*) FROM EntityItem GROUP BY groupRawValue"))
        stored.insert(row.section('|', 0, 0).toInt(), row.section('|', 1, 1).toInt());

    qint64 total = 0;
    namespace groups = platform::entityGroups;
    for (const groups::Group& group : groups::table) {
        if (group.rawValue < 0) continue;
        int expected = 0;
        if (group.rawValue == groups::rawValueOf::glypharyEmojis) expected = fullyQualified;
        // One row per symbolic icon of the theme the build found.
        else if (group.rawValue == groups::rawValueOf::supplementaryPrivateUseAreaB) expected = int(platform::SymbolicIconFolder::icons(GLYPHARY_SYMBOLIC_ICON_THEME).size());
        else if (group.rawValue != groups::rawValueOf::supplementaryPrivateUseAreaB) {
            // Without this stop, an unknown block name would yield the default range 0 to 0 and a
            // plausible small count.
            ASSERT_TRUE(blocks.contains(group.blockName)) << group.blockName;
            const auto [first, last] = blocks.value(group.blockName);
            expected = int(std::count_if(assigned.begin(), assigned.end(), [&](uint c) { return c >= first && c <= last; }));
        }
        // A group without rows reads as 0 here, so it passes only if nothing was expected.
        EXPECT_EQ(stored.value(group.rawValue), expected) << group.caseName;
        total += expected;
    }
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem").toLongLong(), total);
    // Equal counts could both be zero if the emoji list were unreadable; this floor rules that
    // out.
    EXPECT_GT(fullyQualified, 3000);
    if (QFileInfo::exists(GLYPHARY_SYMBOLIC_ICON_THEME "/index.theme")) {
        EXPECT_GT(stored.value(groups::rawValueOf::supplementaryPrivateUseAreaB), 300);
        EXPECT_EQ(sql.value("SELECT name || '|' || joinedUnicodes FROM EntityItem WHERE sfSymbolName = 'edit-copy-symbolic'").section('|', 0, 0), "Edit Copy");
    }
    EXPECT_EQ(sql.value("SELECT name FROM EntityItem WHERE joinedUnicodes = 'U+9FFF'"), "CJK UNIFIED IDEOGRAPH-9FFF");
    // The data file lists only the range ends, so this name has to be composed: D7A3 - AC00 =
    // 11171 = 18*588 + 20*28 + 27, giving H, I, H.
    EXPECT_EQ(sql.value("SELECT name FROM EntityItem WHERE joinedUnicodes = 'U+D7A3'"), "HANGUL SYLLABLE HIH");
    // Rows with NULL in either column are not counted, because the comparison is then NULL.
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE instr(searchString, lower(joinedUnicodes)) = 0"), "0");
    EXPECT_EQ(sql.value("SELECT count(*) FROM EntityItem WHERE groupRawValue = 259 AND (instr(name, 'Flag') > 0)").toInt() > 200, true);
}
