// The favourites file: export and import round trip, the merge, and files that must be refused.
#include "Glyphary/Browser/Settings/FavoritesFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using glyphary::FavoritesFile;
using Problem = FavoritesFile::Problem;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(FavoritesFile, ExportIsSortedJsonAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.json");
    const QStringList favorites{"U+1F600", "U+0041", "U+1F44D U+1F3FD", "U+00E9"};
    ASSERT_EQ(FavoritesFile::write(favorites, path), Problem::none);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, QByteArray(R"(["U+0041","U+00E9","U+1F44D U+1F3FD","U+1F600"])"));
    const auto read = FavoritesFile::read(path);
    ASSERT_TRUE(read.items);
    EXPECT_EQ(*read.items, (QStringList{"U+0041", "U+00E9", "U+1F44D U+1F3FD", "U+1F600"}));
    EXPECT_EQ(FavoritesFile::defaultFileName("2026-12-27"), "2026-12-27-glyphary-favorite-unicodes.json");
}

TEST(FavoritesFile, EmptyFavoritesExportAnEmptyArray)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.json");
    ASSERT_EQ(FavoritesFile::write({}, path), Problem::none);
    const auto read = FavoritesFile::read(path);
    ASSERT_TRUE(read.items);
    EXPECT_TRUE(read.items->isEmpty());
}

TEST(FavoritesFile, AFailedWriteLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "kept.json", R"(["U+0041"])");
    EXPECT_EQ(FavoritesFile::write({"U+0042"}, dir.filePath("missing/folder/f.json")), Problem::notWritable);
    // A text that JSON cannot carry (an unpaired surrogate) fails before the file is touched.
    EXPECT_EQ(FavoritesFile::write({"U+0042", QString(QChar(0xD800))}, path), Problem::notWritable);
    EXPECT_EQ(*FavoritesFile::read(path).items, QStringList{"U+0041"});
    // A folder that takes no new file: the rename never happens (root ignores the permission).
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Problem problem = FavoritesFile::write({"U+0042"}, path);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (problem != Problem::none) {
        EXPECT_EQ(*FavoritesFile::read(path).items, QStringList{"U+0041"});
    }
}

TEST(FavoritesFile, RefusesWhatIsNotAListOfCodePointTexts)
{
    const struct {
        const char* what;
        QByteArray bytes;
        Problem problem;
    } cases[] = {
        {"a number inside", R"(["U+0041", 65])", Problem::notAllStrings},
        {"a null inside", R"(["U+0041", null])", Problem::notAllStrings},
        {"an object", R"({"favorites": ["U+0041"]})", Problem::notAnArray},
        {"a bare string", R"("U+0041")", Problem::notAnArray},
        {"broken JSON", R"(["U+0041")", Problem::notAnArray},
        {"empty file", "", Problem::notAnArray},
        {"invalid UTF-8", QByteArray("[\"U+0041\", \"\xC3\x28\"]"), Problem::notUtf8},
        {"a glyph instead of code points", R"(["A"])", Problem::notCodePoints},
        {"lower-case hex", R"(["U+1f600"])", Problem::notCodePoints},
        {"beyond U+10FFFF", R"(["U+110000"])", Problem::notCodePoints},
        {"padded beyond four digits", R"(["U+01F600"])", Problem::notCodePoints},
        {"two spaces", R"(["U+0041  U+0042"])", Problem::notCodePoints},
        {"empty text", R"([""])", Problem::notCodePoints},
    };
    for (const auto& c : cases) {
        const auto result = FavoritesFile::parse(c.bytes);
        EXPECT_FALSE(result.items) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
    }
    EXPECT_EQ(FavoritesFile::parse(R"(["U+0041", "A"])").offendingEntry, "A");
}

TEST(FavoritesFile, KeepsValidTextsThatNameNoCatalogueRow)
{
    const auto result = FavoritesFile::parse(R"( ["U+10FFFF", "U+E0001 U+0041"] )");
    ASSERT_TRUE(result.items);
    EXPECT_EQ(*result.items, (QStringList{"U+10FFFF", "U+E0001 U+0041"}));
}

TEST(FavoritesFile, RefusesAFileOverTenMegabytesUnread)
{
    QTemporaryDir dir;
    // A valid array just over the limit.
    QByteArray bytes = "[";
    const QByteArray entry = "\"U+0041\",";
    while (bytes.size() <= FavoritesFile::maximumFileSize) bytes += entry;
    bytes += "\"U+0042\"]";
    const QString path = writeFile(dir, "huge.json", bytes);
    const auto result = FavoritesFile::read(path);
    EXPECT_FALSE(result.items);
    EXPECT_EQ(result.problem, Problem::tooLarge);
    EXPECT_EQ(FavoritesFile::read(dir.filePath("absent.json")).problem, Problem::unreadable);
}

TEST(FavoritesFile, MergeAppendsWhatIsNewInFileOrder)
{
    EXPECT_EQ(FavoritesFile::merged({"U+0043", "U+0041"}, {"U+0042", "U+0041", "U+0044", "U+0042"}),
        (QStringList{"U+0043", "U+0041", "U+0042", "U+0044"}));
    EXPECT_EQ(FavoritesFile::merged({"U+0041"}, {}), QStringList{"U+0041"});
}
