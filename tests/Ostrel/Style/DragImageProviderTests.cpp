/*
 * Follows an image from the drag provider to its receivers: as PNG bytes in the mime data, and as
 * a file in the cache folder that is written when its URL is asked for. One test runs a real drag;
 * the others call loadFileURL or read the mime data directly. The tests share the cache folder, so
 * they remove or prepare the files they look at. Tag checks use extended attributes and are
 * skipped where the file system does not support them.
 */
#include "tests/TestSupport.h"
#include "Ostrel/Style/MacOnDragImageProvider.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/xattr.h>

using namespace ostrel;

namespace {
QImage sample()
{
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    return image;
}

QString cacheFile(const QString& name) { return QDir(MacOnDragImageProvider::cacheFolder()).filePath(name); }

// The callback holds references to locals of this function, so it has to run before loadFileURL
// returns. The count checks that, and also that success and failure both report exactly once.
std::optional<QUrl> requestFile(const MacOnDragImageProvider& provider)
{
    int calls = 0;
    std::optional<QUrl> result;
    provider.loadFileURL([&](std::optional<QUrl> url) {
        ++calls;
        result = url;
    });
    EXPECT_EQ(calls, 1) << "the completion runs exactly once";
    return result;
}

QByteArray tagsOf(const QString& path)
{
    char buffer[256];
    // getxattr returns the length without adding a terminating zero, hence the explicit size
    // below. A missing attribute gives -1, which is reported as no tags.
    const ssize_t n = getxattr(QFile::encodeName(path).constData(), "user.xdg.tags", buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

// Some file systems refuse user attributes. A throwaway file in the cache folder itself is tried,
// because support depends on the file system that holds it.
bool hasExtendedAttributes()
{
    const QString probe = cacheFile(QStringLiteral("xattr-probe"));
    QDir().mkpath(MacOnDragImageProvider::cacheFolder());
    QFile f(probe);
    f.open(QIODevice::WriteOnly);
    f.close();
    const bool ok = setxattr(QFile::encodeName(probe).constData(), "user.probe", "1", 1, 0) == 0;
    QFile::remove(probe);
    return ok;
}
} // namespace

TEST(MacOnDragImageProvider, ARealDragOffersPngAtOnceAndTheNamedFileOnRequest)
{
    QWidget view;
    view.resize(80, 80);
    view.show();
    auto* provider = onDragProvide(&view, sample(), QStringLiteral("glyph sample.png"), {}, {QStringLiteral("Red"), QStringLiteral("Glyphs")});
    QStringList formats;
    QByteArray png;
    QByteArray uris;
    QObject::connect(provider, &MacOnDragImageProvider::dragStarted, &view, [&](QDrag* drag) {
        // Starting a drag blocks in its own event loop. The zero timer fires inside that loop,
        // reads the data as a drop target would, and cancels the drag so that control returns to
        // the test.
        QTimer::singleShot(0, &view, [&, drag] {
            formats = drag->mimeData()->formats();
            png = drag->mimeData()->data("image/png");
            uris = drag->mimeData()->data("text/uri-list");
            QDrag::cancel();
        });
    });
    // Removes a leftover from an earlier run, so the file found below must have been written
    // during this drag.
    QFile::remove(cacheFile("glyph sample.png"));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(20, 20));
    // The pointer moves 30 pixels both ways, well past the distance at which Qt treats a press as
    // a drag.
    QTest::mouseMove(&view, QPoint(50, 50));
    QTRY_VERIFY(!formats.isEmpty());
    EXPECT_EQ(formats, (QStringList{"image/png", "text/uri-list"}));
    QImage fromData;
    ASSERT_TRUE(fromData.loadFromData(png, "PNG"));
    EXPECT_EQ(fromData.size(), QSize(12, 8));
    // A uri-list ends its lines with CR LF, which has to go before parsing; the space in the file
    // name arrives percent-encoded.
    const QUrl url = QUrl::fromEncoded(uris.trimmed());
    EXPECT_EQ(url.toLocalFile(), cacheFile("glyph sample.png"));
    QImage fromFile(url.toLocalFile());
    EXPECT_EQ(fromFile.size(), QSize(12, 8));
    if (hasExtendedAttributes()) {
        EXPECT_EQ(tagsOf(url.toLocalFile()), "Red,Glyphs");
    }
}

TEST(MacOnDragImageProvider, EachRequestReplacesTheFileWithItsAttributesAndTags)
{
    QWidget view;
    // A past time in UTC with whole seconds cannot be mistaken for the moment of writing and
    // survives file systems that store coarse times.
    const QDateTime stamp = QDateTime(QDate(2020, 5, 17), QTime(8, 30), Qt::UTC);
    MacOnDragImageProvider provider(&view, sample(), QStringLiteral("again.png"),
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, stamp}, {QStringLiteral("One")});
    // An existing file with other contents shows that the request replaces what is there instead
    // of keeping it or failing.
    QFile old(cacheFile("again.png"));
    QDir().mkpath(MacOnDragImageProvider::cacheFolder());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    const auto url = requestFile(provider);
    ASSERT_TRUE(url);
    QImage written(url->toLocalFile());
    EXPECT_EQ(written.size(), QSize(12, 8)) << "the old file is replaced by the PNG";
    const QFileInfo info(url->toLocalFile());
    // Qt also reports separate flags for the current user, so just the owner, group and other bits
    // of interest are compared.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(info.lastModified().toUTC(), stamp);
    if (hasExtendedAttributes()) {
        EXPECT_EQ(tagsOf(url->toLocalFile()), "One");
        // An empty tag list leaves the file with no tags.
        MacOnDragImageProvider untagged(&view, sample(), QStringLiteral("again.png"), {}, {});
        ASSERT_TRUE(requestFile(untagged));
        EXPECT_TRUE(tagsOf(url->toLocalFile()).isEmpty());
    }
    // A second request writes the file again.
    QFile::remove(url->toLocalFile());
    ASSERT_TRUE(requestFile(provider));
    EXPECT_TRUE(QFile::exists(url->toLocalFile()));
}

TEST(MacOnDragImageProvider, NoNameCanLeaveTheCacheFolder)
{
    testsupport::LogCapture log;
    QWidget view;
    // One level above the cache folder, where "../escaped.png" would land if it were used as a
    // path. It is removed first so that its absence later means something.
    const QString outside = QDir(MacOnDragImageProvider::cacheFolder()).absoluteFilePath("../escaped.png");
    QFile::remove(outside);
    struct Case { const char* name; const char* stored; };
    const Case cases[] = {
        {"../escaped.png", ".._escaped.png"},
        {"../../../../../../tmp/escaped.png", ".._.._.._.._.._.._tmp_escaped.png"},
        {"sub/dir.png", "sub_dir.png"},
        {"/etc/absolute.png", "_etc_absolute.png"},
    };
    // Slashes become underscores while dots stay, so the whole name turns into one file name:
    // "sub/dir.png" is stored as "sub_dir.png", and a leading slash becomes a leading underscore.
    for (const auto& c : cases) {
        MacOnDragImageProvider provider(&view, sample(), QString::fromUtf8(c.name), {}, {});
        const auto url = requestFile(provider);
        ASSERT_TRUE(url) << c.name;
        EXPECT_EQ(url->toLocalFile(), cacheFile(c.stored));
    }
    EXPECT_FALSE(QFile::exists(outside));
    // "." and ".." hold no slash to replace but still name folders, so such requests end with no
    // URL and a log line.
    for (const char* unusable : {"", ".", ".."}) {
        MacOnDragImageProvider provider(&view, sample(), QString::fromUtf8(unusable), {}, {});
        EXPECT_FALSE(requestFile(provider)) << unusable;
    }
    EXPECT_TRUE(log.contains("Unable to save file @ "));
    // A link of the file's name is replaced, not followed.
    const QString target = QDir(MacOnDragImageProvider::cacheFolder()).absoluteFilePath("../link-target.png");
    QFile::remove(target);
    QFile::remove(cacheFile("linked.png"));
    // The link points to a file that does not exist. Writing through it would create that file
    // outside the cache folder, which is what the check below looks for.
    ASSERT_TRUE(QFile::link(target, cacheFile("linked.png")));
    MacOnDragImageProvider linked(&view, sample(), QStringLiteral("linked.png"), {}, {});
    ASSERT_TRUE(requestFile(linked));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFileInfo(cacheFile("linked.png")).isSymLink());
}

TEST(MacOnDragImageProvider, WithoutAnImageTheDragCarriesNoDataAndTheFileRequestIsEmpty)
{
    testsupport::LogCapture log;
    QWidget view;
    MacOnDragImageProvider provider(&view, std::nullopt, QStringLiteral("none.png"), {}, {});
    // No QDrag takes over the mime data here, so the test has to delete it.
    std::unique_ptr<QMimeData> mime(provider.makeItemProvider());
    // Without an image the PNG format is not offered, but the file still is. Reading the URL makes
    // the request, which fails for want of PNG data and leaves the list empty.
    EXPECT_EQ(mime->formats(), QStringList{"text/uri-list"});
    EXPECT_TRUE(mime->data("image/png").isEmpty());
    EXPECT_TRUE(mime->data("text/uri-list").isEmpty());
    EXPECT_TRUE(log.contains("Unable to determine pngRepresentation"));
    // The failure comes before writing, so no empty file stays behind.
    EXPECT_FALSE(QFile::exists(cacheFile("none.png")));
}
