// The favourites file: export and import round trip, the merge, and files that must be refused.
#include "Glyphary/Browser/Settings/FavoritesFile.h"
#include "Platform/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using glyphary::FavoritesFile;
using Problem = FavoritesFile::Problem;

namespace {

// Writes raw bytes, so that a test can also store content the exporter would never produce. The
// file is closed when the local object goes out of scope, which puts the bytes on disk before the
// caller gets the path.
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
    // Deliberately unsorted. The expected order is that of the texts, not of numbers or sequence
    // length: "U+1F44D U+1F3FD" precedes "U+1F600" because 4 sorts before 6 at the first
    // difference.
    const QStringList favorites{"U+1F600", "U+0041", "U+1F44D U+1F3FD", "U+00E9"};
    ASSERT_EQ(FavoritesFile::write(favorites, path).problem, Problem::none);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The comparison is byte for byte, so spaces between entries or a final line break would fail
    // it.
    EXPECT_EQ(bytes, QByteArray(R"(["U+0041","U+00E9","U+1F44D U+1F3FD","U+1F600"])"));
    const auto read = FavoritesFile::read(path);
    ASSERT_TRUE(read.items);
    EXPECT_EQ(*read.items, (QStringList{"U+0041", "U+00E9", "U+1F44D U+1F3FD", "U+1F600"}));
    EXPECT_EQ(FavoritesFile::defaultFileName("2026-12-27"), "2026-12-27-glyphary-favorite-unicodes.json");
}

// An empty list is valid content: items is present and empty, which differs from the absent items
// of a refused file.
TEST(FavoritesFile, EmptyFavoritesExportAnEmptyArray)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.json");
    ASSERT_EQ(FavoritesFile::write({}, path).problem, Problem::none);
    const auto read = FavoritesFile::read(path);
    ASSERT_TRUE(read.items);
    EXPECT_TRUE(read.items->isEmpty());
}

TEST(FavoritesFile, AFailedWriteLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "kept.json", R"(["U+0041"])");
    // A missing parent folder is reported, not created.
    EXPECT_EQ(FavoritesFile::write({"U+0042"}, dir.filePath("missing/folder/f.json")).problem, Problem::notWritable);
    // A text that is no code-point text (an unpaired surrogate) is left out, never written.
    const auto withSurrogate = FavoritesFile::write({"U+0042", QString(QChar(0xD800))}, dir.filePath("other.json"));
    EXPECT_EQ(withSurrogate.problem, Problem::none);
    // Leaving an entry out is counted but is no failure, so a caller has to look at leftOut as
    // well as at problem.
    EXPECT_EQ(withSurrogate.leftOut, 1);
    EXPECT_EQ(*FavoritesFile::read(dir.filePath("other.json")).items, QStringList{"U+0042"});
    EXPECT_EQ(*FavoritesFile::read(path).items, QStringList{"U+0041"});
    // A folder that takes no new file: the rename never happens (root ignores the permission).
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Problem problem = FavoritesFile::write({"U+0042"}, path).problem;
    // Write permission comes back before anything else runs, because the temporary folder cannot
    // be emptied and removed without it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Both outcomes are accepted: when run as root the write succeeds and replaces the file, so
    // the old content is expected only after a failure.
    if (problem != Problem::none) {
        EXPECT_EQ(*FavoritesFile::read(path).items, QStringList{"U+0041"});
    }
}

TEST(FavoritesFile, RefusesWhatIsNotAListOfCodePointTexts)
{
    // Each row pairs some content with the one reason that must be reported. The rows also fix
    // which check wins: 400 letters are no code-point text, yet the answer is entryTooLong, so
    // length is judged before form. The bad UTF-8 row has the lead byte of a two-byte sequence
    // followed by an opening bracket, which cannot continue it.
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
        {"a high surrogate", R"(["U+0041", "U+D800"])", Problem::notCodePoints},
        {"a low surrogate in a sequence", R"(["U+0041 U+DFFF"])", Problem::notCodePoints},
        {"33 code points", QByteArray("[\"") + QStringList(33, "U+0041").join(' ').toUtf8() + "\"]", Problem::entryTooLong},
        {"one long text", QByteArray("[\"") + QByteArray(400, 'A') + "\"]", Problem::entryTooLong},
    };
    for (const auto& c : cases) {
        const auto result = FavoritesFile::parse(c.bytes);
        // A refusal yields no items at all, not even the valid entries that came before the bad
        // one.
        EXPECT_FALSE(result.items) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
    }
    // The first entry is valid, so the reported text has to be the one that failed; the settings
    // window quotes it to the user.
    EXPECT_EQ(FavoritesFile::parse(R"(["U+0041", "A"])").offendingEntry, "A");
}

TEST(FavoritesFile, KeepsValidTextsThatNameNoCatalogueRow)
{
    // White space around the array is accepted, and an entry is judged by its form and range, not
    // by whether the catalogue knows it.
    const auto result = FavoritesFile::parse(R"( ["U+10FFFF", "U+E0001 U+0041"] )");
    ASSERT_TRUE(result.items);
    EXPECT_EQ(*result.items, (QStringList{"U+10FFFF", "U+E0001 U+0041"}));
}

TEST(FavoritesFile, RefusesAFileOverTenMegabytesUnread)
{
    QTemporaryDir dir;
    // A valid array just over the limit.
    QByteArray bytes = "[";
    // Each entry adds 9 bytes, so the loop passes the limit by no more than 9 before the closing
    // entry is added.
    const QByteArray entry = "\"U+0041\",";
    while (bytes.size() <= FavoritesFile::maximumFileSize) bytes += entry;
    // The last entry has no comma after it, which keeps the JSON valid and leaves the size as the
    // only reason to refuse it.
    bytes += "\"U+0042\"]";
    const QString path = writeFile(dir, "huge.json", bytes);
    const auto result = FavoritesFile::read(path);
    EXPECT_FALSE(result.items);
    EXPECT_EQ(result.problem, Problem::tooLarge);
    EXPECT_EQ(FavoritesFile::read(dir.filePath("absent.json")).problem, Problem::unreadable);
}

TEST(FavoritesFile, MergeAppendsWhatIsNewInFileOrder)
{
    // U+0041 is already present and U+0042 comes twice in the file, so just two entries are added.
    // The existing ones keep their places and are not sorted.
    EXPECT_EQ(FavoritesFile::merged({"U+0043", "U+0041"}, {"U+0042", "U+0041", "U+0044", "U+0042"}),
        (QStringList{"U+0043", "U+0041", "U+0042", "U+0044"}));
    EXPECT_EQ(FavoritesFile::merged({"U+0041"}, {}), QStringList{"U+0041"});
}

TEST(FavoritesFile, ExportAndImportAcceptTheSameTexts)
{
    // Whatever an export writes imports again: texts the importer refuses are left out.
    QTemporaryDir dir;
    const QString path = dir.filePath("f.json");
    const QString longest = QStringList(FavoritesFile::maximumCodePointsPerEntry, "U+1F468").join(' ');
    // Five texts pass: U+0041, the longest allowed sequence, U+10FFFF, and U+D7FF and U+E000,
    // which lie directly on either side of the surrogate range. The other five fail for a
    // surrogate, a surrogate pair, a value beyond Unicode, a lower-case prefix, and one code point
    // too many.
    const QStringList favorites{"U+D800", "U+0041", "U+DBFF U+DC00", "U+110000", "u+0042", longest, longest + " U+0041", "U+10FFFF", "U+D7FF", "U+E000"};
    const auto written = FavoritesFile::write(favorites, path);
    ASSERT_EQ(written.problem, Problem::none);
    EXPECT_EQ(written.written, 5);
    EXPECT_EQ(written.leftOut, 5);
    const auto read = FavoritesFile::read(path);
    ASSERT_TRUE(read.items) << int(read.problem);
    EXPECT_EQ(*read.items, (QStringList{"U+0041", "U+10FFFF", longest, "U+D7FF", "U+E000"}));
    // Checks text by text that the parser and the predicate agree, so neither can be loosened or
    // tightened alone.
    for (const QString& text : favorites) {
        const auto single = FavoritesFile::parse(QByteArray("[\"") + text.toUtf8() + "\"]");
        EXPECT_EQ(single.items.has_value(), FavoritesFile::isCodePointText(text)) << text.toStdString();
    }
}

TEST(FavoritesFile, RefusesAFileWithMoreEntriesThanAllowed)
{
    QStringList entries;
    // The inclusive bound makes one entry more than allowed. Counting up from 0x1000 gives
    // distinct four-digit values well below the surrogates, so nothing but the number of entries
    // can be at fault.
    for (int i = 0; i <= FavoritesFile::maximumEntryCount; ++i) entries << QStringLiteral("U+%1").arg(0x1000 + i, 4, 16).toUpper();
    const QByteArray over = "[\"" + entries.join("\",\"").toUtf8() + "\"]";
    EXPECT_EQ(FavoritesFile::parse(over).problem, Problem::tooManyEntries);
    entries.removeLast();
    const auto atTheLimit = FavoritesFile::parse("[\"" + entries.join("\",\"").toUtf8() + "\"]");
    ASSERT_TRUE(atTheLimit.items) << int(atTheLimit.problem);
    EXPECT_EQ(atTheLimit.items->size(), FavoritesFile::maximumEntryCount);
    // An export of more than one file may carry is refused, not cut short.
    QTemporaryDir dir;
    // The list is exactly at the limit again and does not hold U+0041, so this makes it one too
    // many.
    EXPECT_EQ(FavoritesFile::write(entries + QStringList{"U+0041"}, dir.filePath("f.json")).problem, Problem::tooManyEntries);
    EXPECT_FALSE(QFile::exists(dir.filePath("f.json")));
}

TEST(FavoritesFile, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link shows that the kind of file is judged by its target, not by the link itself.
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("link-to-pipe.json")));
    // Each would block for good (a FIFO without a writer) or never end (a device).
    for (const QString& path : {fifo, dir.filePath("link-to-pipe.json"), QStringLiteral("/dev/zero"), dir.path()}) {
        const auto result = FavoritesFile::read(path);
        EXPECT_FALSE(result.items) << path.toStdString();
        EXPECT_EQ(result.problem, Problem::notRegularFile) << path.toStdString();
    }
    // A path that leads nowhere is a different problem from one that leads to the wrong kind of
    // file.
    EXPECT_EQ(FavoritesFile::read(dir.filePath("absent.json")).problem, Problem::unreadable);
}

TEST(FavoritesFile, AFailedExportKeepsTheEarlierFileAndSaysWhy)
{
    using Kind = platform::AtomicFileWriter::InjectedFailure::Kind;
    const struct {
        platform::AtomicFileWriter::InjectedFailure failure;
        const char* reason;
    } failures[] = {
        {{Kind::shortWrite, 4}, "No space left on device"},
        {{Kind::noSpaceAtFlush, 0}, "No space left on device"},
        {{Kind::fileTooLarge, 0}, "File too large"},
    };
    for (const auto& f : failures) {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "kept.json", R"(["U+0041"])");
        FavoritesFile::WriteResult result;
        {
            // The injected failure lasts only for this block, so the result is declared outside it
            // and the checks below read the file under normal conditions.
            const platform::AtomicFileWriter::ScopedFailure failure(f.failure);
            result = FavoritesFile::write({"U+0042", "U+1F600"}, path);
        }
        EXPECT_EQ(result.problem, Problem::notWritable);
        EXPECT_TRUE(result.reason.contains(f.reason)) << result.reason.toStdString();
        EXPECT_EQ(*FavoritesFile::read(path).items, QStringList{"U+0041"});
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.json"});
    }
}
