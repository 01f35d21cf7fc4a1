/*
 * Checks the arithmetic that turns displays into small tiles, with no widget involved: sizes in
 * points go in and rectangles in tile coordinates come out. The first two tests lay out one
 * display at a time with ScreenDeviceTileGeometry and read back the menu bar, Dock, notch and
 * button places. The last one gives ScreenDevicesPreviewGeometry a whole arrangement and reads one
 * frame per display. The displays have round scales such as 0.2, so the expected numbers can be
 * worked out by hand. Parts that are not drawn come back as empty optionals and must be checked
 * before they are dereferenced.
 */
#include "Ostrel/Screens/ScreenDeviceTileGeometry.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"

#include <gtest/gtest.h>

using namespace ostrel;
using Placement = ScreenDeviceConfig::Placement;
using EdgeDistance = ScreenDeviceConfig::EdgeDistance;

namespace {
// The frame starts at (0, 0), which makes this the primary display. Against a content of 300 x 200
// its scale is 0.2 in both directions, so the default Dock height of 80 becomes 16.
ScreenDevice primaryDisplay(double dock = 80, std::optional<QRectF> notch = std::nullopt)
{
    return ScreenDevice("P", "Primary", QRectF(0, 0, 1500, 1000), 27, dock, notch);
}
void expectSize(const QSizeF& actual, double width, double height, const char* what)
{
    EXPECT_NEAR(actual.width(), width, 0.001) << what;
    EXPECT_NEAR(actual.height(), height, 0.001) << what;
}
} // namespace

TEST(ScreenDeviceTileGeometry, WorkedExamples)
{
    const QSizeF content(300, 200);
    // At scale 0.2 the menu bar thickness 25 gives 5, the 32 points of small give 6.4 and the 100
    // x 60 button gives 20 x 12. The bar itself is drawn 1 higher than its tile height.
    const auto g = ScreenDeviceTileGeometry::layout(content, primaryDisplay(), EdgeDistance::small, QSizeF(100, 60), 25);
    EXPECT_EQ(g.menuBarTileHeight, 5);
    ASSERT_TRUE(g.menuBar);
    EXPECT_EQ(g.menuBar->height(), 6);
    EXPECT_EQ(g.logoHeight, 3);
    EXPECT_EQ(g.timeFontSize, 4);
    EXPECT_NEAR(g.edgeInset, 6.4, 1e-9);
    ASSERT_TRUE(g.dock);
    expectSize(g.dock->size(), 183, 16, "dock");
    EXPECT_NEAR(g.dockCornerRadius, 4.8, 1e-9);
    EXPECT_NEAR(g.dock->bottom(), 197, 1e-9) << "3 above the bottom";
    expectSize(g.buttonSize, 20, 12, "buttons");
    // Scaling alone would give 80 x 60. The height is capped at 0.28 of what bar, Dock and inset
    // leave, 0.28 x (200 - 5 - 16 - 6.4) = 48.328, and the width follows in the ratio 400:300.
    expectSize(ScreenDeviceTileGeometry::buttonSizeFor(content, primaryDisplay(), EdgeDistance::small, QSizeF(400, 300), 25), 64.4373, 48.328,
        "large buttons shrink");

    // With a notch taller than the menu bar: the bar grows to 1.1 x the notch, the button share does not.
    const auto notched = ScreenDeviceTileGeometry::layout(content, primaryDisplay(80, QRectF(650, 968, 200, 32)), EdgeDistance::small,
        QSizeF(400, 300), 24);
    // The notch height 32 scales to 6.4, and 1.1 x 6.4 = 7.04 is rounded to 7. The notch is then
    // drawn as high as the bar, not at its own 6.4.
    EXPECT_EQ(notched.menuBarTileHeight, 7);
    ASSERT_TRUE(notched.notch);
    expectSize(notched.notch->size(), 40, 7, "notch");
    EXPECT_NEAR(notched.notch->center().x(), 150, 1e-9);
    EXPECT_NEAR(notched.buttonSize.height(), 0.28 * (200 - 4.8 - 16 - 6.4), 1e-9);
}

TEST(ScreenDeviceTileGeometry, OtherDisplaysAndEdges)
{
    const QSizeF content(300, 200);
    // Its frame starts at x = 1500, so it is not the primary display. It has a Dock height all the
    // same, so only its position can be what keeps the Dock away.
    const ScreenDevice side("S", "Side", QRectF(1500, 0, 1500, 1000), 27, 80, QRectF(650, 968, 200, 32));
    const auto g = ScreenDeviceTileGeometry::layout(content, side, EdgeDistance::spaceless, QSizeF(400, 300), 25);
    EXPECT_FALSE(g.menuBar);
    EXPECT_FALSE(g.dock);
    EXPECT_TRUE(g.notch) << "a notch is drawn on any display";
    // The Dock share is taken on every display, the menu bar only on the primary one.
    EXPECT_NEAR(g.buttonSize.height(), 0.28 * (200 - 0 - 16 - 0), 1e-9);

    // Spaceless: the outer buttons touch the display area; veryLarge moves them in by 168 points scaled.
    const auto tight = ScreenDeviceTileGeometry::layout(content, primaryDisplay(0), EdgeDistance::spaceless, QSizeF(100, 60), 25);
    const auto loose = ScreenDeviceTileGeometry::layout(content, primaryDisplay(0), EdgeDistance::veryLarge, QSizeF(100, 60), 25);
    EXPECT_FALSE(tight.dock) << "no Dock without its height";
    const double e = 168.0 / 1000 * 200;
    struct Row {
        Placement placement;
        double x, y; // in the tight layout
    };
    const double w = tight.buttonSize.width(), h = tight.buttonSize.height();
    const QRectF a = tight.displayArea;
    // Positions are top left corners with y growing downwards, so trailing and bottom rows
    // subtract the whole button size and centred ones half of it. The middle of the grid has no
    // row because it is no placement.
    const Row rows[] = {
        {Placement::topLeading, a.left(), a.top()},
        {Placement::topCenter, a.center().x() - w / 2, a.top()},
        {Placement::topTrailing, a.right() - w, a.top()},
        {Placement::centerLeading, a.left(), a.center().y() - h / 2},
        {Placement::centerTrailing, a.right() - w, a.center().y() - h / 2},
        {Placement::bottomLeading, a.left(), a.bottom() - h},
        {Placement::bottomCenter, a.center().x() - w / 2, a.bottom() - h},
        {Placement::bottomTrailing, a.right() - w, a.bottom() - h},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(tight.button(row.placement).x(), row.x, 1e-9) << ScreenDeviceConfig::rawValue(row.placement);
        EXPECT_NEAR(tight.button(row.placement).y(), row.y, 1e-9) << ScreenDeviceConfig::rawValue(row.placement);
    }
    EXPECT_NEAR(loose.button(Placement::topLeading).x(), a.left() + e, 1e-9);
    EXPECT_NEAR(loose.button(Placement::topLeading).y(), a.top() + e, 1e-9);
    EXPECT_NEAR(loose.button(Placement::bottomTrailing).right(), a.right() - e, 1e-9);
    // The area starts below the drawn bar of 6, not below the tile height of 5.
    EXPECT_EQ(tight.displayArea.top(), 6) << "below the menu bar";

    // Zero sizes give an empty layout instead of dividing by zero.
    const ScreenDevice flat("F", "Flat", QRectF(10, 0, 0, 0), 27, 0);
    const auto none = ScreenDeviceTileGeometry::layout(content, flat, EdgeDistance::small, QSizeF(100, 60), 25);
    EXPECT_TRUE(none.buttonSize.isEmpty());
    EXPECT_FALSE(none.menuBar);
    const auto noContent = ScreenDeviceTileGeometry::layout(QSizeF(0, 0), primaryDisplay(), EdgeDistance::small, QSizeF(100, 60), 25);
    EXPECT_TRUE(noContent.buttonSize.isEmpty());
    // A button of height zero has no width to height ratio that the cap could keep.
    EXPECT_TRUE(ScreenDeviceTileGeometry::buttonSizeFor(content, primaryDisplay(), EdgeDistance::small, QSizeF(100, 0), 25).isEmpty());
}

TEST(ScreenDevicesPreviewGeometry, ScalesAndCentresTheArrangement)
{
    const ScreenDevice primary("P", "", QRectF(0, 0, 1440, 900), 27, 0);
    const ScreenDevice left("L", "", QRectF(-1920, -200, 1920, 1080), 27, 0);
    const QList<ScreenDevice> both{primary, left};
    // The two frames span x from -1920 to 1440 and y from -200 to 900, so 672 / 3360 and 220 /
    // 1100 both give 0.2. The origin is the scaled distance of the primary display's lower left
    // corner from that extent: 1920 x 0.2 = 384 and -200 x 0.2 = -40.
    const auto g = ScreenDevicesPreviewGeometry::layout(QSizeF(672, 220), ScreenDevicesHelperModel::combinedScreenSize(both, primary.frame.size()), both);
    EXPECT_NEAR(g.scale, 0.2, 1e-12);
    EXPECT_NEAR(g.origin.x(), 384, 1e-9);
    EXPECT_NEAR(g.origin.y(), -40, 1e-9);
    ASSERT_EQ(g.tileFrames.size(), 2);
    ASSERT_TRUE(g.tileFrames[0] && g.tileFrames[1]);
    // Displays count y upwards and tiles downwards, so a top edge is 220 - 40 - (y + height) x
    // 0.2. That is 180 - 180 = 0 for the primary display and 180 - 176 = 4 for the left one.
    const QRectF p = *g.tileFrames[0], l = *g.tileFrames[1];
    EXPECT_NEAR(p.width(), 288, 1e-9);
    EXPECT_NEAR(p.height(), 180, 1e-9);
    EXPECT_NEAR(p.left(), 384, 1e-9);
    EXPECT_NEAR(p.top(), 0, 1e-9);
    EXPECT_NEAR(l.width(), 384, 1e-9);
    EXPECT_NEAR(l.height(), 216, 1e-9);
    EXPECT_NEAR(l.left(), 0, 1e-9);
    EXPECT_NEAR(l.top(), 4, 1e-9);
    EXPECT_NEAR(l.bottom(), 220, 1e-9) << "on the preview's bottom edge";

    // One display fills the tighter direction and is centred in the other.
    const auto one = ScreenDevicesPreviewGeometry::layout(QSizeF(400, 100), QRectF(0, 0, 1440, 900), {primary});
    ASSERT_TRUE(one.tileFrames[0]);
    EXPECT_NEAR(one.tileFrames[0]->height(), 100, 1e-9);
    EXPECT_NEAR(one.tileFrames[0]->center().x(), 200, 1e-9);

    // Above is above, right is right.
    const ScreenDevice above("U", "", QRectF(0, 900, 1440, 900), 27, 0);
    // The scale is 1/6, so both tiles are 150 high and share the edge at 150. The added 1e-9 lets
    // that shared edge pass a strict comparison.
    const auto stacked = ScreenDevicesPreviewGeometry::layout(QSizeF(300, 300), QRectF(0, 0, 1440, 1800), {primary, above});
    EXPECT_LT(stacked.tileFrames[1]->bottom(), stacked.tileFrames[0]->top() + 1e-9);

    // Nothing to draw: no displays, an extent of zero, a display of zero size.
    EXPECT_TRUE(ScreenDevicesPreviewGeometry::layout(QSizeF(300, 300), QRectF(0, 0, 0, 0), {}).tileFrames.isEmpty());
    const auto zeroExtent = ScreenDevicesPreviewGeometry::layout(QSizeF(300, 300), QRectF(0, 0, 0, 0), {primary});
    // The list keeps an empty entry for a display that is not drawn, so an index still leads to
    // the same display.
    EXPECT_EQ(zeroExtent.tileFrames, (QList<std::optional<QRectF>>{std::nullopt}));
    EXPECT_EQ(zeroExtent.scale, 0);
    const ScreenDevice flat("F", "", QRectF(1440, 0, 0, 0), 27, 0);
    const auto withFlat = ScreenDevicesPreviewGeometry::layout(QSizeF(300, 300), QRectF(0, 0, 1440, 900), {primary, flat});
    EXPECT_TRUE(withFlat.tileFrames[0]);
    EXPECT_FALSE(withFlat.tileFrames[1]);
    EXPECT_TRUE(ScreenDevicesPreviewGeometry::layout(QSizeF(0, 0), QRectF(0, 0, 1440, 900), {primary}).tileFrames[0] == std::nullopt);
}
