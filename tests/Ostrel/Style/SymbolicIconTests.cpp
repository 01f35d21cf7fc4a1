/*
 * Finds symbolic icons by name in theme folders on disk and tints them. Each test first points the
 * XDG variables at a fixture theme and an empty data home, so the lookups and pixel checks run
 * against known files.
 */
#include "Ostrel/Style/SymbolicIcon.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrel::SymbolicIcon;

namespace {
// The fixture theme under the XDG data folders, and a data home of the test's own.
struct FixtureTheme {
    // A member, so the folder lasts as long as the fixture; QTemporaryDir removes it when
    // destroyed.
    QTemporaryDir home;
    FixtureTheme()
    {
        // The variables hold for the whole process, so a test makes its fixture before the first
        // lookup.
        qputenv("XDG_DATA_DIRS", GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
    }
};
} // namespace

TEST(SymbolicIcon, FoundByNameInTheThemeFolders)
{
    FixtureTheme theme;
    EXPECT_TRUE(SymbolicIcon::filePath("folder-symbolic").endsWith("/icons/Adwaita/scalable/places/folder-symbolic.svg"))
        << "scalable/ comes before symbolic/";
    EXPECT_TRUE(SymbolicIcon::filePath("printer-symbolic").endsWith("/icons/Adwaita/symbolic/devices/printer-symbolic.svg"));
    for (const char* missing : {"go-next-rtl-symbolic", "web-browser", "emblem-symbolic-link", "no-such-symbolic", ""})
        EXPECT_TRUE(SymbolicIcon::filePath(missing).isEmpty()) << missing;

    // A theme in the data home comes first, once it is there.
    QDir(theme.home.path()).mkpath("icons/Adwaita/scalable/places");
    // QFile::copy() makes no folders, hence the mkpath() before it. The same name was looked up
    // earlier with another result, so an answer remembered from then would fail below.
    QFile::copy(GLYPHARY_SOURCE_DIR "/tests/Catalogue/fixtures/icons/Adwaita/symbolic/places/folder-symbolic.svg",
        theme.home.filePath("icons/Adwaita/scalable/places/folder-symbolic.svg"));
    EXPECT_EQ(SymbolicIcon::filePath("folder-symbolic"), theme.home.filePath("icons/Adwaita/scalable/places/folder-symbolic.svg"));
}

TEST(SymbolicIcon, EveryPartTakesTheTintAndKeepsItsOpacity)
{
    FixtureTheme theme;
    // edit-copy: a square at 35 % opacity behind a solid one, in the theme's grey.
    const QPixmap pixmap = SymbolicIcon::tintedPixmap("edit-copy-symbolic", QSize(16, 16), QColor(200, 0, 0), 2.0);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // At a ratio of 2, pixel (20, 20) is point (10, 10) of the icon.
    const QColor solid = image.pixelColor(20, 20);
    EXPECT_EQ(solid, QColor(200, 0, 0));
    const QColor faint = image.pixelColor(4, 4);
    // 35 % of 255 is 89.25. The tolerance takes up rounding, which also shifts the red when a
    // faint premultiplied colour is converted back.
    EXPECT_NEAR(faint.alpha(), 89, 3);
    EXPECT_NEAR(faint.red(), 200, 3);
    EXPECT_EQ(faint.green(), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0) << "outside the shapes stays clear";

    testsupport::LogCapture log;
    EXPECT_TRUE(SymbolicIcon::tintedPixmap("no-such-symbolic", QSize(16, 16), Qt::black).isNull());
    EXPECT_FALSE(log.lines("io.glyphary.ostrel.SymbolicIcon", "debug").isEmpty());
    EXPECT_TRUE(SymbolicIcon::tintedPixmap("edit-copy-symbolic", QSize(0, 16), Qt::black).isNull());
}
