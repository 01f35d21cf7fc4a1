/*
 * Checks the table that leads from symbol names to drawings. Each row needs a file that exists, is
 * valid SVG and leaves visible pixels once tinted. A hand-written list then names symbols that
 * must be in the table, and the last tests cover unknown names and the size and colour of tinted
 * pixmaps.
 */
#include "Ostrel/Style/SymbolIcons.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// A blank SVG can be valid and still give a pixmap that is not null, so an alpha above 0 is the
// proof that something was drawn. A null pixmap becomes an empty image and gives false.
bool hasInk(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}
} // namespace

TEST(SymbolIcons, EveryNameInTheTableHasADrawingOfItsOwn)
{
    const QStringList names = SymbolIcons::symbolNames();
    // The set drops repeated names, so the sizes differ as soon as one name has two rows.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "duplicate rows";
    for (const QString& name : names) {
        const QString file = SymbolIcons::fallbackPath(name);
        ASSERT_TRUE(QFileInfo::exists(file)) << name.toStdString();
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << name.toStdString();
        EXPECT_TRUE(hasInk(SymbolIcons::tintedPixmap(name, QSize(16, 16), Qt::black))) << name.toStdString();
        EXPECT_FALSE(SymbolIcons::icon(name).isNull()) << name.toStdString();
        EXPECT_FALSE(SymbolIcons::icon(name).pixmap(16, 16).isNull()) << name.toStdString();
    }
}

TEST(SymbolIcons, TheImagesTheApplicationNamesAreAllInTheTable)
{
    // Group icons, appearance choices, menu commands and inspector controls.
    const char* used[] = {"magnifyingglass", "clock.arrow.circlepath", "heart", "square.grid.2x2", "folder", "textformat",
        "textformat.superscript", "coloncurrencysign", "character.textbox", "x.squareroot", "arrow.left.arrow.right", "staroflife",
        "123.rectangle", "squareshape.split.2x2.dotted", "rectangle.3.group", "square.on.circle", "exclamationmark.shield",
        "questionmark.diamond.fill", "music.note", "gamecontroller", "face.smiling", "car", "tag", "triangle.circle.square", "face.smiling.inverse",
        "circle.righthalf.filled", "sun.max.fill", "moon.fill", "checkmark.seal.fill", "doc.plaintext", "gift.fill", "star.fill",
        "paperplane.fill", "ladybug.fill", "view.2d", "view.3d", "arkit"};
    for (const char* name : used) EXPECT_TRUE(SymbolIcons::isKnown(name)) << name;
}

TEST(SymbolIcons, AnUnknownNameGivesANullIconAndADebugLine)
{
    testsupport::LogCapture log;
    EXPECT_TRUE(SymbolIcons::icon("no.such.symbol").isNull());
    EXPECT_TRUE(SymbolIcons::tintedPixmap("no.such.symbol", QSize(8, 8), Qt::red).isNull());
    EXPECT_FALSE(log.lines("io.glyphary.ostrel.SymbolIcons", "debug").isEmpty());
    EXPECT_EQ(SymbolIcons::themeName("magnifyingglass"), QStringLiteral("edit-find"));
}

TEST(SymbolIcons, TintedPixmapsTakeTheTintAndTheDeviceRatio)
{
    // 20 × 20 points at a ratio of 2 make 40 × 40 device pixels. size() and the image both count
    // device pixels, so the centre is at (20, 20) and not (10, 10).
    const QPixmap pixmap = SymbolIcons::tintedPixmap("stop.fill", QSize(20, 20), QColor(255, 0, 0), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(40, 40));
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    const QColor centre = pixmap.toImage().pixelColor(20, 20);
    EXPECT_EQ(centre, QColor(255, 0, 0));
}
