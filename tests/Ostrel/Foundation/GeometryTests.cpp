/*
 * Checks the number, point and path helpers against small worked values. Numbers are compared with
 * exact or nearly exact results, while paths are judged by their vertices, their bounding box or
 * points that must lie inside or outside. Bad input such as NaN, a zero divisor or too few sides
 * has a fixed answer, which is tested beside the normal cases. The window case creates real
 * widgets and so needs a running QApplication.
 */
#include "Ostrel/Foundation/Geometry/GeometryHelpers.h"
#include "Ostrel/Style/PathShapes.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <unordered_set>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(Rounding, FollowsTheDoubleProduct)
{
    struct Row { double value; RoundingPrecision precision; double expected; };
    // The value is scaled, rounded with halves going away from zero, and scaled back. The double
    // product decides: 1.005 × 100 comes out just under 100.5 and gives 1.0, 2.675 × 100 comes out
    // as 267.5 and gives 2.68, and -12.5 becomes -13.
    const Row rows[] = {
        {1.005, RoundingPrecision::hundrets, 1.0},
        {2.675, RoundingPrecision::hundrets, 2.68},
        {-0.125, RoundingPrecision::hundrets, -0.13},
        {1.25, RoundingPrecision::tenth, 1.3},
        {1.23456, RoundingPrecision::thousands, 1.235},
    };
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(roundPrecisely(row.value, row.precision), row.expected) << row.value;
    EXPECT_DOUBLE_EQ(average({1, 2}, RoundingPrecision::tenth), 1.5);
    // 5 / 3 is 1.666…, which becomes 16.66… and then 17 at one decimal, so 1.7.
    EXPECT_DOUBLE_EQ(average({1, 2, 2}, RoundingPrecision::tenth), 1.7);
    // An empty list has no mean and gives NaN instead of 0. It needs isnan, because NaN is not
    // equal even to itself.
    EXPECT_TRUE(std::isnan(average({}, RoundingPrecision::tenth)));
    EXPECT_EQ(roundingPrecisionFromRawValue(10.0), RoundingPrecision::tenth);
    EXPECT_EQ(roundingPrecisionFromRawValue(1000.0), RoundingPrecision::thousands);
    EXPECT_FALSE(roundingPrecisionFromRawValue(1.0));
    EXPECT_FALSE(roundingPrecisionFromRawValue(std::nan("")));
}

TEST(Geometry, NumbersPointsAndTexts)
{
    EXPECT_TRUE(isEven(4.0));
    // What counts in these cases is being a whole number, not being divisible by two: 3.0 passes,
    // while 0.5, infinity and NaN do not.
    EXPECT_TRUE(isEven(3.0));
    EXPECT_FALSE(isEven(0.5));
    EXPECT_FALSE(isEven(INFINITY));
    EXPECT_FALSE(isEven(NAN));
    EXPECT_DOUBLE_EQ(degreesConvertedToRadians(180), M_PI);
    EXPECT_DOUBLE_EQ(radiansConvertedToDegrees(M_PI / 2), 90);

    const QPointF p(3, 4);
    // A point compares with a number by the sum of its coordinates, here 3 + 4 = 7. Its distance
    // from the origin, 5, would already fail against 6.
    EXPECT_TRUE(p > 6);
    EXPECT_FALSE(p > 7);
    EXPECT_TRUE(p < 8);
    EXPECT_EQ(p - QPointF(1, 1), QPointF(2, 3));
    EXPECT_EQ(dividedBy(p, 2), QPointF(1.5, 2));
    EXPECT_EQ(dividedBy(p, 0), p);

    EXPECT_EQ(uiResolution(QSizeF(1920, 1080)), QString::fromUtf8("1920×1080"));
    // Fractions are cut, not rounded: 2560.9 gives 2560. NaN and 1e300 fit no integer, and each is
    // written as 0.
    EXPECT_EQ(uiResolution(QSizeF(2560.9, 1440.2)), QString::fromUtf8("2560×1440"));
    EXPECT_EQ(uiResolution(QSizeF(NAN, 1e300)), QString::fromUtf8("0×0"));
    EXPECT_EQ(uiLocation(QPointF(1.5, -2)), "{1.5, -2}");

    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(randomPoint(QSizeF(0, 0)), QPointF(0, 0));
        const QPointF r = randomPoint(QSizeF(10, 5));
        EXPECT_TRUE(r.x() >= 0 && r.x() <= 10 && r.y() >= 0 && r.y() <= 5);
        EXPECT_EQ(randomPoint(QSizeF(-4, NAN)), QPointF(0, 0));
    }

    // 0.0 and -0.0 are equal but differ in their bits. The hash must treat them alike, or the set
    // would keep three points instead of two.
    std::unordered_set<QPointF, PointHash, PointEqual> points{QPointF(0.0, 1), QPointF(-0.0, 1), QPointF(1, 0)};
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(pointHash(QPointF(-0.0, 0)), pointHash(QPointF(0, 0)));
}

namespace {
// Lists each path element as a point, control points of curves included, so callers search it with
// a tolerance and do not count on positions.
QList<QPointF> corners(const QPainterPath& path)
{
    QList<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) out << QPointF(path.elementAt(i));
    return out;
}
} // namespace

TEST(PathShapes, PolygonVerticesAndFallbacks)
{
    // The centre is (50, 50) and the radius 50, with the first vertex at angle 0, hence (100, 50).
    // The next, at 120°, is (50 - 25, 50 + 43.30) = (25, 93.30).
    const QPainterPath triangle = polygon(QRectF(0, 0, 100, 100), 0, 3);
    const auto points = corners(triangle);
    auto has = [&](QPointF expected) {
        return std::any_of(points.begin(), points.end(), [&](QPointF p) { return std::abs(p.x() - expected.x()) < 0.01 && std::abs(p.y() - expected.y()) < 0.01; });
    };
    EXPECT_TRUE(has({100, 50}));
    EXPECT_TRUE(has({25, 93.30}));
    EXPECT_TRUE(has({25, 6.70}));
    EXPECT_EQ(polygon(QRectF(0, 0, 100, 100), 5, 2), rect(QRectF(0, 0, 100, 100)));
    EXPECT_EQ(polygon(QRectF(0, 0, 100, 100), 5, -1), rect(QRectF(0, 0, 100, 100)));

    const QRectF wide(0, 0, 200, 100);
    // In a frame of 200 × 100 the hexagon stays between x = 0 and 100: the shorter side sets its
    // size, and it is not centred across the width.
    const QRectF bounds = polygon(wide, 10, 6).boundingRect();
    EXPECT_LE(bounds.right(), 100.001);
    EXPECT_GE(bounds.left(), -0.001);

    // A radius larger than the sides shrinks to what they hold: the path stays inside the square.
    const QRectF big = polygon(QRectF(0, 0, 100, 100), 1000, 4).boundingRect();
    EXPECT_TRUE(QRectF(-0.01, -0.01, 100.02, 100.02).contains(big));
}

TEST(PathShapes, RhombusSquircleAndInnerStroke)
{
    const QRectF frame(40, 30, 120, 80);
    const QRectF rhombusBounds = rhombus(frame).boundingRect();
    EXPECT_TRUE(frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(rhombusBounds));
    EXPECT_TRUE(rhombus(frame).contains(frame.center()));
    EXPECT_FALSE(rhombus(frame).contains(frame.topLeft() + QPointF(2, 2)));

    EXPECT_DOUBLE_EQ(squircleCornerRadius(QRectF(0, 0, 100, 50)), 19);
    EXPECT_FALSE(squircle(QRectF(0, 0, 100, 50)).contains(QPointF(1, 1)));
    EXPECT_TRUE(squircle(QRectF(0, 0, 100, 50)).contains(QPointF(50, 1)));

    // The inset is half the line width, brought to tenths: 0.25 / 2 = 0.125 gives 0.1.
    EXPECT_DOUBLE_EQ(innerStrokeInset(2), 1);
    EXPECT_DOUBLE_EQ(innerStrokeInset(3), 1.5);
    EXPECT_DOUBLE_EQ(innerStrokeInset(0.25), 0.1);
    EXPECT_DOUBLE_EQ(innerStrokeInset(NAN), 0);
    const QRectF box(0, 0, 50, 50);
    const QRectF stroke = innerStroke(ostrel::rect, box, 2).boundingRect();
    EXPECT_NEAR(stroke.left(), 0, 1e-9);
    EXPECT_NEAR(stroke.right(), 50, 1e-9);

    // Painted, the outline stays inside the frame.
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawInnerStroke(painter, ostrel::circle, QRectF(5, 5, 50, 50), Qt::black, 4);
    painter.end();
    // The frame begins at x = 5 and the line is 4 wide, so halfway down it covers x from 5 to 9:
    // pixel 4 stays empty and pixel 6 is painted.
    EXPECT_EQ(qAlpha(image.pixel(4, 30)), 0);
    EXPECT_GT(qAlpha(image.pixel(6, 30)), 0);
}

TEST(PathShapes, WindowDefaults)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* child = new QWidget;
    child->setMinimumSize(120, 80);
    layout->addWidget(child);
    conditionalDefaultSize(&window, 400, 300);
    EXPECT_EQ(window.size(), QSize(400, 300));
    conditionalWindowResizabilityContentSize(&window);
    window.show();
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetFixedSize);
    conditionalWindowResizabilityContentMinSize(&window);
    EXPECT_EQ(layout->sizeConstraint(), QLayout::SetMinimumSize);
    conditionalDefaultPositionCenter(&window);
    // QRect::center works in whole pixels, so one pixel of difference is allowed on each axis, 1 +
    // 1 = 2.
    EXPECT_LE((window.frameGeometry().center() - window.screen()->availableGeometry().center()).manhattanLength(), 2);
}
