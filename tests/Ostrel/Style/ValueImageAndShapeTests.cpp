/*
 * Covers an image that picks one of several frames by a value, and a shape that draws one of nine
 * outlines. The choice of a frame is a static function checked as a table. The widget tests then
 * set a value, let the event loop turn and ask for the shown frame, because the setter itself does
 * not update it. The shape tests fix the raw values that go into JSON, the corner radii and the
 * geometry of outlines and insets.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/MultiShape.h"
#include "Ostrel/Style/ValueImage.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using Type = MultiShape::MultiShapeType;

// The indexes match value / upper × (count - 1), rounded with halves up. For 12 frames 0.04 gives
// 0.44 and frame 0, 0.05 gives 0.55 and frame 1, and 0.5 gives 5.5 and frame 6. Because of the
// count - 1, the upper bound lands on the last frame, 11.
TEST(ValueImage, FrameIndexTable)
{
    struct Case { qsizetype count; double upper; double value; std::optional<qsizetype> index; };
    const Case cases[] = {
        {12, 1, 0, 0}, {12, 1, 0.04, 0}, {12, 1, 0.05, 1}, {12, 1, 0.5, 6}, {12, 1, 1, 11},
        {11, 20, 10, 5}, // the lower bound takes no part
        {1, 1, 0.7, 0},
        // No frame fits: the symbol shows, and nothing divides by zero.
        {0, 1, 0.5, std::nullopt}, {12, 0, 0, std::nullopt}, {12, -1, 0.5, std::nullopt}, {12, 1, -0.1, std::nullopt},
        {12, 1, 1.2, std::nullopt}, {12, 1, std::nan(""), std::nullopt}, {12, double(INFINITY), 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueImage::frameIndex(c.count, c.upper, c.value), c.index) << c.count << " " << c.upper << " " << c.value;
}

TEST(ValueImage, ShowsTheSymbolWithoutFramesOrWithReducedMotion)
{
    ValueImage plain(QStringLiteral("speaker.wave.3"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(plain.size(), QSize(16, 16));
    plain.setSliderValue(0.8);
    // Without this turn of the event loop the check below would pass before the update had run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(plain.shownFrame());
    // Frames the bundle does not hold fall back to the symbol too.
    ValueImage missing(QStringLiteral("sun.max"), 0.5, ValueImage::Range{0, 1}, QStringList{"no-such-frame-a", "no-such-frame-b"});
    QCoreApplication::processEvents();
    EXPECT_FALSE(missing.shownFrame());
    // The value is kept although no frame can show it.
    EXPECT_EQ(missing.sliderValue(), 0.5);
}

TEST(ValueImage, SteppingTheValueStepsThroughTheFramesOfItsBundle)
{
    // Declared first, so the folder with the frames outlives the bundle and the image that use it.
    QTemporaryDir folder;
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        QImage frame(8, 8, QImage::Format_ARGB32);
        frame.fill(QColor(i * 50, 0, 0));
        names << QStringLiteral("frame-%1").arg(i);
        ASSERT_TRUE(frame.save(folder.filePath(names.last() + ".png")));
    }
    const auto bundle = platform::Bundle::open(folder.path());
    ASSERT_TRUE(bundle);
    ValueImage image(QStringLiteral("sun.max.fill"), 0, ValueImage::Range{0, 1}, names, nullptr, bundle);
    QCoreApplication::processEvents();
    EXPECT_EQ(image.shownFrame(), 0);
    // With five frames, 0.5 × 4 = 2, so frame 2 is due; until the event loop turns, frame 0 has to
    // stay.
    image.setSliderValue(0.5);
    EXPECT_EQ(image.shownFrame(), 0) << "the update runs on the next turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(image.shownFrame(), 2);
    image.setSliderValue(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(image.shownFrame(), 4);
    // The frame's shape in the reading colour, in light and dark alike.
    setEnvironment(&image, ColorScheme::dark);
    // Frame 4 is an opaque red of (200, 0, 0), yet the pixel has the text colour: the frame acts
    // as a mask and its own colour is dropped.
    EXPECT_EQ(render(&image).pixelColor(8, 8), colors::primaryReadingText().resolve(&image));
    setEnvironment(&image, ColorScheme::light);
    image.setSliderValue(3); // beyond the range: the symbol
    QCoreApplication::processEvents();
    EXPECT_FALSE(image.shownFrame());
    // With reduced motion the symbol shows whatever the value.
    image.setSliderValue(0.5);
    // The value is back at 0.5, where frame 2 was shown before, so reduced motion is the one
    // reason left for the symbol.
    setEnvironment(&image, ColorScheme::light, ControlActiveState::key, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(image.shownFrame());
}

TEST(MultiShape, RawValuesOrderAndCoding)
{
    const QList<Type> order{Type::ellipse, Type::rectangle, Type::roundedRectangle, Type::heavilyRoundedRectangle, Type::squircle, Type::rhombus,
        Type::hexagon, Type::octagon, Type::capsule};
    EXPECT_EQ(MultiShape::allCases(), order);
    // Raw values do not follow the order of the cases: 2 is not assigned, and 7 comes fourth.
    // encode() writes these numbers, so renumbering them would make saved values read as other
    // shapes.
    const int raw[] = {0, 1, 3, 7, 4, 5, 6, 8, 9};
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_EQ(MultiShape::rawValue(order[i]), raw[i]);
        EXPECT_EQ(MultiShape::typeFromRawValue(raw[i]), order[i]);
    }
    for (int bad : {2, 10, -1}) EXPECT_FALSE(MultiShape::typeFromRawValue(bad)) << bad;
    EXPECT_EQ(MultiShape::encode(Type::octagon), QJsonValue(8));
    // decode() takes whole numbers that belong to a type: 2 has none, 7.5 is not cut to 7, and the
    // string is not converted.
    EXPECT_FALSE(MultiShape::decode(QJsonValue(2)));
    EXPECT_FALSE(MultiShape::decode(QJsonValue(7.5)));
    EXPECT_FALSE(MultiShape::decode(QJsonValue("7")));
    EXPECT_EQ(MultiShape::decode(QJsonValue(7)), Type::heavilyRoundedRectangle);
}

// For the polygons, radius times corners is the same 56.4: 4 × 14.1, 6 × 9.4 and 8 × 7.05.
// Ellipse, rectangle and capsule report 0, also the capsule with its round ends.
TEST(MultiShape, CornerRadiiNamesAndMenuImages)
{
    const QSizeF size(100, 60);
    struct Case { Type type; double radius; const char* name; };
    const Case cases[] = {
        {Type::roundedRectangle, 2.4, "Rounded Rectangle"}, {Type::heavilyRoundedRectangle, 7.8, "Heavily Rounded Rectangle"},
        {Type::squircle, 22.8, "Squircle"}, {Type::rhombus, 14.1, "Rhombus"}, {Type::hexagon, 9.4, "Hexagon"}, {Type::octagon, 7.05, "Octagon"},
        {Type::ellipse, 0, "Ellipse"}, {Type::rectangle, 0, "Rectangle"}, {Type::capsule, 0, "Capsule"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MultiShape::cornerRadius(c.type, size), c.radius, 1e-9) << c.name;
        EXPECT_EQ(MultiShape::localizedName(c.type), c.name);
        EXPECT_FALSE(MultiShape::menuImage(c.type).isNull()) << c.name;
    }
    EXPECT_EQ(MultiShape::menuImageName(Type::capsule), "app");
}

TEST(MultiShape, OutlinesAndInsets)
{
    const QRectF r(10, 20, 100, 60);
    EXPECT_EQ(MultiShape(Type::rectangle).path(r).boundingRect(), r);
    EXPECT_EQ(MultiShape(Type::ellipse).path(r).boundingRect(), r);
    const QRectF capsule = MultiShape(Type::capsule).path(r).boundingRect();
    EXPECT_NEAR(capsule.left(), 10, 1e-6);
    EXPECT_NEAR(capsule.width(), 100, 1e-6);
    // A capsule's ends are half circles: the left edge's midpoint is on the outline, the corner is not.
    EXPECT_FALSE(MultiShape(Type::capsule).path(r).contains(QPointF(11, 21)));
    // The left end is a half circle of radius 30 around (40, 50). (11, 21) is about 41 away from
    // there and outside, (11, 50) is 29 away and inside.
    EXPECT_TRUE(MultiShape(Type::capsule).path(r).contains(QPointF(11, 50)));
    // Polygons stay in the square at the top-left corner of the rectangle.
    const QRectF hexagon = MultiShape(Type::hexagon).path(r).boundingRect();
    // The square's side is the shorter one, 60, so the hexagon ends at 70 at most and not at the
    // rectangle's right edge of 110.
    EXPECT_LE(hexagon.right(), 10 + 60 + 1e-6);
    EXPECT_GE(hexagon.left(), 10 - 1e-6);

    const auto once = MultiShape(Type::capsule).inset(3);
    EXPECT_EQ(once.amount(), 3);
    // Each edge moves in by 3: 10 + 3, 20 + 3, 100 - 6 and 60 - 6.
    EXPECT_EQ(once.path(r).boundingRect().toRect(), QRect(13, 23, 94, 54));
    // Insets do not simply add up: a second inset of 3 brings the amount to 5.5, not 6.
    EXPECT_EQ(once.inset(3).amount(), 5.5);
}
