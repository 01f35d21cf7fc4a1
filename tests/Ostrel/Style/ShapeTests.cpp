/*
 * Checks the outlines that shapes build for a rectangle, and the helpers that name points on a
 * rectangle. Straight-edged outlines are reduced to points by vertices and written out by text, so
 * that one string comparison covers the number, order and position of the points. Rounded outlines
 * are checked by their bounds, by points where arcs begin, and by hit tests close to the corners.
 * The fixed topLeft reference point shows up again in the outline of a triangle that lies off the
 * origin.
 */
#include "Ostrel/Style/DifferentlyRoundedRectangle.h"
#include "Ostrel/Style/ObtuseTriangle.h"
#include "Ostrel/Style/RectReferencePoints.h"
#include "Ostrel/Style/Squircle.h"
#include "Ostrel/Style/Triangle.h"

#include <QPainterPath>
#include <gtest/gtest.h>

using namespace ostrel;
using D = Triangle::PointingDirection;

namespace {
// The points a path passes through, in order (curves as their end points only).
QList<QPointF> vertices(const QPainterPath& path)
{
    // A curve's end point is the last data element that follows it.
    QList<QPointF> withCurveEnds;
    // QPainterPath stores a cubic as one CurveToElement and two CurveToDataElements: first control
    // point, second control point, end point. Curves in a row stay apart, because an end point is
    // then followed by a CurveToElement and not by more data.
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        const bool nextIsData = i + 1 < path.elementCount() && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement;
        if (e.type == QPainterPath::CurveToElement) continue;
        if (e.type == QPainterPath::CurveToDataElement && nextIsData) continue;
        withCurveEnds << QPointF(e.x, e.y);
    }
    return withCurveEnds;
}

bool hasCurves(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement) return true;
    return false;
}

// QString::arg writes up to six significant digits, so 50.0 becomes 50 and tiny rounding noise
// can't fail a comparison.
std::string text(const QList<QPointF>& points)
{
    QStringList parts;
    for (const auto& p : points) parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(' ').toStdString();
}
} // namespace

TEST(DifferentlyRoundedRectangle, ZeroRadiiGiveThePlainOutlineFromTheTopMiddle)
{
    const auto path = DifferentlyRoundedRectangle(0, 0, 0, 0).path(QRectF(0, 0, 100, 60));
    EXPECT_FALSE(hasCurves(path));
    EXPECT_EQ(text(vertices(path)), "(50,0) (100,0) (100,60) (0,60) (0,0) (50,0)");
}

TEST(DifferentlyRoundedRectangle, RadiiAreClampedToHalfTheShorterSide)
{
    struct Case { QSizeF size; double inset; QRectF bounds; };
    const Case cases[] = {
        {{100, 60}, 0, {0, 0, 100, 60}}, // clamped to 30 by the height: half circles at the sides
        {{60, 100}, 0, {0, 0, 60, 100}}, // clamped to 30 by the width
    };
    for (const auto& c : cases) {
        const auto path = DifferentlyRoundedRectangle(80, 80, 80, 80).path(QRectF(QPointF(), c.size));
        EXPECT_EQ(path.boundingRect(), c.bounds);
        // A radius of 30 leaves straight edges of 40 on the long sides only.
        const auto points = vertices(path);
        if (c.size.width() > c.size.height()) {
            // The top edge ends and the top-right arc begins at 100 - 30 = 70. QPointF compares
            // with a small tolerance, so contains doesn't need exact arithmetic.
            EXPECT_TRUE(points.contains(QPointF(70, 0)));
            EXPECT_TRUE(points.contains(QPointF(30, 60)));
            EXPECT_TRUE(path.contains(QPointF(50, 1)));
            // The top-left arc has its centre at (30, 30), which is 39.6 away from (2, 2) and so
            // more than the radius.
            EXPECT_FALSE(path.contains(QPointF(2, 2)));
        } else {
            EXPECT_TRUE(points.contains(QPointF(60, 70)));
        }
    }
}

TEST(DifferentlyRoundedRectangle, InsetAddsTheAmountLessHalfAPoint)
{
    auto shape = DifferentlyRoundedRectangle(80, 80, 80, 80).inset(2);
    EXPECT_DOUBLE_EQ(shape.insetAmount(), 1.5);
    shape = shape.inset(2.5);
    // The half point comes off in both calls: 1.5 + (2.5 - 0.5) = 3.5.
    EXPECT_DOUBLE_EQ(shape.insetAmount(), 3.5);
    const auto four = DifferentlyRoundedRectangle(80, 80, 80, 80).inset(4.5);
    const auto path = four.path(QRectF(0, 0, 100, 60));
    // The amount of 4 comes off the width and the height once, not once per side, and the outline
    // still starts at the origin.
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 96, 56));
    // The radius is clamped against the inset size: half of 56 is 28.
    EXPECT_TRUE(vertices(path).contains(QPointF(96 - 28, 0)));
}

TEST(DifferentlyRoundedRectangle, IgnoresTheRectangleOriginAndShapesEachCorner)
{
    const DifferentlyRoundedRectangle shape(0, 10, 20, 5);
    EXPECT_EQ(shape.path(QRectF(10, 10, 100, 60)), shape.path(QRectF(0, 0, 100, 60)));
    const auto path = shape.path(QRectF(0, 0, 100, 60));
    // Top-left sharp, the others rounded by their own radius.
    EXPECT_TRUE(path.contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(path.contains(QPointF(99.5, 0.5)));
    EXPECT_FALSE(path.contains(QPointF(1, 59)));
    // Ties the third argument, 20, to the bottom-left corner. That arc has its centre at (20, 40),
    // 22.6 away from this point; with a radius of 10 or 5 the point would lie inside.
    EXPECT_FALSE(path.contains(QPointF(4, 56)));
    EXPECT_FALSE(path.contains(QPointF(99.5, 59.5)));
    EXPECT_TRUE(path.contains(QPointF(97, 57)));
}

TEST(DifferentlyRoundedRectangle, NegativeRadiusIsASharpCorner)
{
    const auto path = DifferentlyRoundedRectangle(-5, -5, -5, -5).path(QRectF(0, 0, 100, 60));
    EXPECT_FALSE(hasCurves(path));
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 100, 60));
}

TEST(RectReferencePoints, TopLeftIsTheZeroPointWhateverTheOrigin)
{
    const QRectF r(10, 20, 100, 40);
    EXPECT_EQ(topCenter(r), QPointF(60, 20));
    EXPECT_EQ(topRight(r), QPointF(110, 20));
    EXPECT_EQ(topLeft(r), QPointF(0, 0));
    EXPECT_EQ(bottomLeft(r), QPointF(10, 60));
    EXPECT_EQ(bottomCenter(r), QPointF(60, 60));
    EXPECT_EQ(bottomRight(r), QPointF(110, 60));
    EXPECT_EQ(leftCenter(r), QPointF(10, 40));
    EXPECT_EQ(rightCenter(r), QPointF(110, 40));
}

TEST(Triangle, EachDirectionUsesItsReferencePoints)
{
    // Width and height differ, so swapped axes would change the strings. The closed outlines
    // repeat their first point at the end.
    const QRectF r(0, 0, 100, 40);
    const std::pair<D, const char*> cases[] = {
        {D::topCenter, "(50,0) (100,40) (0,40) (50,0)"},
        {D::bottomCenter, "(0,0) (100,0) (50,40) (0,0)"},
        {D::leftCenter, "(0,20) (100,0) (100,40) (0,20)"},
        {D::rightCenter, "(100,20) (0,40) (0,0) (100,20)"},
        {D::topLeft, "(0,0) (100,0) (0,40) (0,0)"},
        {D::topRight, "(0,0) (100,0) (100,40) (0,0)"},
        {D::bottomLeft, "(0,0) (100,40) (0,40) (0,0)"},
        {D::bottomRight, "(100,0) (100,40) (0,40) (100,0)"},
    };
    for (const auto& [direction, expected] : cases)
        EXPECT_EQ(text(vertices(Triangle(direction).path(r))), expected) << int(direction);
    // Off the origin, the topLeft point stays at (0, 0).
    EXPECT_EQ(text(vertices(Triangle(D::bottomCenter).path(QRectF(10, 10, 100, 40)))), "(0,0) (110,10) (60,50) (0,0)");
}

TEST(ObtuseTriangle, CutsTheTipByHalfTheWidthTimesThePercentage)
{
    // With this width d is 50 * percentage. At 0 the strings match only if the repeated tip adds
    // no point; QPainterPath::lineTo adds nothing when its target is the current position.
    const QRectF r(0, 0, 100, 40);
    // Percentage 0: the outline of the plain triangle (the repeated tip is a zero-length edge).
    for (const D direction : {D::topCenter, D::bottomCenter, D::leftCenter, D::topLeft, D::bottomRight})
        EXPECT_EQ(text(vertices(ObtuseTriangle(direction, 0).path(r))), text(vertices(Triangle(direction).path(r)))) << int(direction);
    EXPECT_EQ(text(vertices(ObtuseTriangle(D::topCenter, 1).path(r))), "(0,0) (100,0) (100,40) (0,40) (0,0)");
    // d follows the width also for the horizontal directions.
    EXPECT_EQ(text(vertices(ObtuseTriangle(D::leftCenter, 1).path(r))), "(0,70) (0,-30) (100,0) (100,40) (0,70)");
    // At 0.5 d is 25. The tip (100,20) becomes (100,-5) and (100,45), which reaches beyond the
    // height of 40. A corner is cut 25 along both of its edges.
    const std::pair<D, const char*> half[] = {
        {D::bottomCenter, "(0,0) (100,0) (75,40) (25,40) (0,0)"},
        {D::rightCenter, "(100,-5) (100,45) (0,40) (0,0) (100,-5)"},
        {D::topLeft, "(0,25) (25,0) (100,0) (0,40) (0,25)"},
        {D::topRight, "(0,0) (75,0) (100,25) (100,40) (0,0)"},
        {D::bottomLeft, "(0,0) (100,40) (25,40) (0,15) (0,0)"},
        {D::bottomRight, "(100,0) (100,15) (75,40) (0,40) (100,0)"},
    };
    for (const auto& [direction, expected] : half)
        EXPECT_EQ(text(vertices(ObtuseTriangle(direction, 0.5).path(r))), expected) << int(direction);
}

TEST(Squircle, ContinuousCornersOfAFixedProportionAndAnInsetThatShrinks)
{
    // The radius is 0.3636 times the shorter side: 60 gives 21.818 and 40 gives 14.545.
    EXPECT_NEAR(Squircle::cornerRadius(QSizeF(100, 60)), 21.818, 1e-3);
    EXPECT_NEAR(Squircle::cornerRadius(QSizeF(40, 40)), 14.545, 1e-3);
    const QRectF r(10, 20, 100, 60);
    const QPainterPath path = Squircle().path(r);
    EXPECT_EQ(path.boundingRect(), r) << "the origin is used";
    EXPECT_TRUE(path.contains(QPointF(60, 50)));
    EXPECT_FALSE(path.contains(QPointF(11, 21)));
    const Squircle inset = Squircle().inset(2).inset(1);
    EXPECT_EQ(inset.insetAmount(), 3);
    // These insets add up without the half-point deduction, and the sum comes off all four sides.
    EXPECT_EQ(inset.path(r).boundingRect(), r.adjusted(3, 3, -3, -3));
    // Taking 40 from the top and the bottom uses up more than the height of 60, so no outline is
    // left.
    EXPECT_TRUE(Squircle().inset(40).path(r).isEmpty());
}
