/*
 * Checks the file, URL scheme, encoding and collection helpers, partly on stored sample files and
 * partly on folder trees built in temporary directories. File kinds come from utType, with the
 * yes-or-no questions such as isImage checked beside it on the same paths. A result that cannot be
 * had is reported as an empty optional or an invalid QVariant, and many of the cases probe where
 * that line runs. Listings are compared relative to their root, as its name changes from run to
 * run.
 */
#include "Ostrel/Foundation/CollectionHelpers.h"
#include "Ostrel/Foundation/Files/ContentKinds.h"
#include "Ostrel/Foundation/Files/FileHelpers.h"
#include "Ostrel/Style/HexColor.h"
#include "Ostrel/Style/HexColor.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// Ends in a slash because the tests append file names to it directly.
const QString fixtures = QStringLiteral(GLYPHARY_SOURCE_DIR "/tests/Ostrel/Foundation/fixtures/ContentKinds/");

// Creates the parent folders as well, so a test can write a deep path in one call. The file closes
// when the helper returns, which puts its content on disk before the code under test reads it.
// ASSERT_TRUE needs a void function, and on failure it leaves this helper, not the calling test.
void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList names(const QStringList& paths, const QString& root)
{
    QStringList out;
    for (const QString& path : paths) out << QDir(root).relativeFilePath(path);
    return out;
}
} // namespace

TEST(ContentKinds, RealFilesByContentThenName)
{
    struct Row { const char* file; const char* type; bool folder, image, audio, video, text; };
    const Row rows[] = {
        {"image.png", "image/png", false, true, false, false, false},
        {"picture.txt", "image/png", false, true, false, false, false}, // a PNG under a text name
        {"image.gif", "image/gif", false, false, false, false, false},  // not in the image list
        {"sound.wav", "audio/x-wav", false, false, true, false, false},
        {"movie.mp4", "video/mp4", false, false, false, true, false},
        {"notes.txt", "text/plain", false, false, false, false, true},
        {"table.csv", "text/csv", false, false, false, false, false}, // a subtype of text is not text
        {"data.json", "application/json", false, false, false, false, false},
    };
    for (const Row& row : rows) {
        const QString path = fixtures + row.file;
        ASSERT_TRUE(QFile::exists(path)) << row.file;
        const auto type = utType(path);
        // The kind has to be present before it is dereferenced below, so a missing one stops the
        // test here.
        ASSERT_TRUE(type) << row.file;
        EXPECT_EQ(type->name(), row.type) << row.file;
        EXPECT_EQ(isFolder(path), row.folder) << row.file;
        EXPECT_EQ(isImage(path), row.image) << row.file;
        EXPECT_EQ(isAudio(path), row.audio) << row.file;
        EXPECT_EQ(isVideo(path), row.video) << row.file;
        EXPECT_EQ(isText(path), row.text) << row.file;
    }
    EXPECT_TRUE(isFolder(fixtures));
    EXPECT_FALSE(isText(fixtures));
}

TEST(ContentKinds, MissingFilesHaveNoKind)
{
    const QString missing = fixtures + "no-such-file.png";
    EXPECT_FALSE(utType(missing));
    EXPECT_FALSE(isFolder(missing) || isImage(missing) || isAudio(missing) || isVideo(missing) || isText(missing));
    EXPECT_FALSE(utType(QString()));
    // A web address has no kind even though its name ends in .png, while a local file given as a
    // URL string is resolved to its path.
    EXPECT_FALSE(utType("https://example.org/image.png"));
    EXPECT_EQ(utType(QUrl::fromLocalFile(fixtures + "sound.wav").toString())->name(), "audio/x-wav");
}

TEST(FileListing, FilesFirstThenEachSubfolderHiddenSkipped)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // The files are created out of order on purpose, with b.txt after s1/c.txt, so the expected
    // list cannot simply mirror creation order. A folder's own files come before those of its
    // subfolders, at each depth.
    touch(root + "/a.txt");
    touch(root + "/s1/c.txt");
    touch(root + "/b.txt");
    touch(root + "/s2/d.txt");
    touch(root + "/s2/deeper/e.txt");
    touch(root + "/.hidden.txt");
    // A hidden folder is skipped whole: f.txt is missing from the result although its own name has
    // no leading dot. The empty folder adds nothing.
    touch(root + "/.hiddenFolder/f.txt");
    touch(root + "/s1/.secret/g.txt");
    QDir().mkpath(root + "/empty");
    const auto files = allFileURLs(root);
    ASSERT_TRUE(files);
    EXPECT_EQ(names(*files, root), (QStringList{"a.txt", "b.txt", "s1/c.txt", "s2/d.txt", "s2/deeper/e.txt"}));
}

TEST(FileListing, SymbolicLinkLoopsAreEnteredOnce)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    touch(root + "/top.txt");
    touch(root + "/inner/leaf.txt");
    // One link leads back to the root and the other to the folder it sits in. Following either
    // without remembering visited folders would list leaf.txt again under longer and longer paths.
    ASSERT_TRUE(QFile::link(root, root + "/inner/back-to-top"));
    ASSERT_TRUE(QFile::link(root + "/inner", root + "/inner/self"));
    const auto files = allFileURLs(root);
    ASSERT_TRUE(files);
    EXPECT_EQ(names(*files, root), (QStringList{"top.txt", "inner/leaf.txt"}));
}

TEST(FileListing, AMissingFolderGivesNothingAndOneErrorLine)
{
    // The capture has to exist before the call, or the error line would be missed.
    testsupport::LogCapture capture;
    EXPECT_FALSE(allFileURLs(QDir::tempPath() + "/glyphary-no-such-folder"));
    EXPECT_EQ(capture.lines("io.glyphary.ostrel.Extension FileManager", "error").size(), 1);
}

TEST(FileHelpers, UserDirectories)
{
    const auto documents = sandboxedURL(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents);
    EXPECT_EQ(*documents, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(*sandboxedURL(QStandardPaths::AppDataLocation), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST(FileHelpers, UrlSchemeFromTheFirstEntryThatDeclaresOne)
{
    // Builds one entry of the URL type list, with any value under the schemes key so that wrong
    // types can be tried too.
    auto entry = [](const QVariant& schemes) { return QVariant(QVariantMap{{"CFBundleURLSchemes", schemes}}); };
    const QVariant noKey = QVariantMap{{"CFBundleURLName", "io.glyphary"}};
    EXPECT_EQ(urlScheme(QVariantList{noKey, entry(QStringList{"glyphary", "glyphary-widget"})}), "glyphary");
    EXPECT_EQ(urlScheme(QVariantList{entry(QVariantList{"one"}), entry(QStringList{"two"})}), "one");
    // The first entry that has the key decides, even when its list is empty or, as in the next
    // case, not a list at all. Later entries are not used as a fallback.
    EXPECT_FALSE(urlScheme(QVariantList{entry(QStringList{}), entry(QStringList{"later"})}));
    EXPECT_FALSE(urlScheme(QVariantList{entry(42), entry(QStringList{"later"})}));
    EXPECT_FALSE(urlScheme(QVariantList{noKey}));
    // The outer value has to be a list; a bare string is not read as a scheme.
    EXPECT_FALSE(urlScheme(QVariant("glyphary")));
    EXPECT_FALSE(urlScheme(QVariant()));
}

TEST(FileHelpers, UrlSchemeOfTheDesktopEntry)
{
    // The build lays the application's desktop entry out beside its resources.
    EXPECT_EQ(urlScheme(), "glyphary");
    QTemporaryDir dir;
    // The first MimeType line belongs to an action group and must not count. From the [Desktop
    // Entry] group the two scheme handlers are kept in order, and text/plain is dropped.
    touch(dir.path() + "/a.desktop", "[Desktop Action New]\nMimeType=x-scheme-handler/other;\n[Desktop Entry]\nName=A\nMimeType=text/plain;x-scheme-handler/first;x-scheme-handler/second;\n");
    EXPECT_EQ(urlTypesOfDesktopEntry(dir.path() + "/a.desktop"),
        QVariant(QVariantList{QVariantMap{{"CFBundleURLSchemes", QStringList{"first", "second"}}}}));
    touch(dir.path() + "/b.desktop", "[Desktop Entry]\nMimeType=text/plain;\n");
    // An entry without scheme handlers gives the same invalid value as a missing file.
    EXPECT_FALSE(urlTypesOfDesktopEntry(dir.path() + "/b.desktop").isValid());
    EXPECT_FALSE(urlTypesOfDesktopEntry(dir.path() + "/missing.desktop").isValid());
}

TEST(FileHelpers, DataDecodingAndMeasuring)
{
    // Decoding is strict at both ends: the input must be padded Base64 without line breaks, and
    // the decoded bytes must form UTF-8 text. Here w6k= passes, as it gives C3 A9, the two bytes
    // of é.
    EXPECT_EQ(base64DecodedData("R2x5cGg="), QByteArray("Glyph"));
    EXPECT_EQ(base64DecodedData(QByteArray("w6k=")), QByteArray("\xc3\xa9"));
    EXPECT_FALSE(base64DecodedData(QByteArray("/w==")));         // 0xFF is no UTF-8
    EXPECT_FALSE(base64DecodedData(QByteArray("\xff\xfe")));      // not UTF-8 text itself
    EXPECT_FALSE(base64DecodedData(QByteArray("R2x5\ncGg=")));    // a line break
    EXPECT_FALSE(base64DecodedData(QByteArray("R2x5cGg")));       // unpadded
    // Empty input is valid and decodes to empty data, not to nothing.
    EXPECT_EQ(base64DecodedData(QByteArray()), QByteArray());
    EXPECT_EQ(bytes(QByteArray(10, 'a')), 10);
    EXPECT_EQ(stringRepresentation("caf\xc3\xa9"), QString::fromUtf8("café"));
    // C3 announces a two-byte character, and the second byte is missing.
    EXPECT_FALSE(stringRepresentation("\xc3"));
    // The file style divides by 1000 and the binary style by 1024, so 1500 and 1536 bytes both
    // read 1.5. The C locale fixes the decimal point.
    EXPECT_EQ(bytesFormatted(QByteArray(1500, 'a'), ByteCountStyle::file, QLocale::c()), "1.5 kB");
    EXPECT_EQ(bytesFormatted(QByteArray(1536, 'a'), ByteCountStyle::binary, QLocale::c()), "1.5 KiB");
}

TEST(CollectionHelpers, EmptyIsNothingAndRepeatsOnce)
{
    EXPECT_FALSE(nilIfEmpty(QStringList{}));
    EXPECT_FALSE(nilIfEmpty(QString()));
    EXPECT_EQ(nilIfEmpty(QStringList{"a"}), QStringList{"a"});
    // A value is reported once however often it repeats: 3 occurs three times and appears once.
    EXPECT_EQ(duplicates(QList<int>{1, 2, 2, 3, 3, 3}), (QList<int>{2, 3}));
    EXPECT_TRUE(duplicates(QList<int>{}).isEmpty());
    EXPECT_TRUE(duplicates(QList<int>{1, 2, 3}).isEmpty());
}

TEST(FileHelpers, ColourArchivesLeaveInvalidColoursOut)
{
    const auto archives = nsColorsData({QColor(Qt::red), QColor(), QColor(0, 0, 255, 128)});
    // The invalid colour in the middle leaves no gap, so index 1 holds the third input, the
    // half-transparent blue.
    ASSERT_EQ(archives.size(), 2);
    EXPECT_EQ(colorFromData(archives.at(0)), QColor(Qt::red));
    EXPECT_NEAR(colorFromData(archives.at(1))->alphaF(), 128 / 255.0, 1e-6);
}
