/*
 * Checks the eight fixed gradient angles and the effect that moves a view along a path. An angle
 * is tested as a table row with its unit points, opposite, arrow, label and stored number, and
 * then against the gradient directions that must agree with it. The effect takes a fraction of the
 * path, cuts out a short part there, and derives from it both the position and, if asked, the turn
 * of the view.
 */
#include "Ostrel/Foundation/Geometry/FixedAngle.h"
#include "Ostrel/Foundation/Geometry/FollowEffect.h"
#include "Ostrel/Style/UUIDGradient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(FixedAngle, EveryAngleHasItsPointsOppositeAngleLabelAndArrow)
{
    // Points lie in a unit square with y growing downwards, and angles run clockwise from the top.
    // The start is on the side the arrow points to: 90 degrees starts at the right edge and ends
    // at the left.
    struct Case { FixedAngle angle; int raw; QPointF start; QPointF end; FixedAngle flipped; const char* arrow; const char* label; };
    const Case cases[] = {
        {FixedAngle::degree0, 0, {0.5, 0}, {0.5, 1}, FixedAngle::degree180, "arrow.up", "0°"},
        {FixedAngle::degree45, 45, {1, 0}, {0, 1}, FixedAngle::degree225, "arrow.up.right", "45°"},
        {FixedAngle::degree90, 90, {1, 0.5}, {0, 0.5}, FixedAngle::degree270, "arrow.right", "90°"},
        {FixedAngle::degree135, 135, {1, 1}, {0, 0}, FixedAngle::degree315, "arrow.down.right", "135°"},
        {FixedAngle::degree180, 180, {0.5, 1}, {0.5, 0}, FixedAngle::degree0, "arrow.down", "180°"},
        {FixedAngle::degree225, 225, {0, 1}, {1, 0}, FixedAngle::degree45, "arrow.down.left", "225°"},
        {FixedAngle::degree270, 270, {0, 0.5}, {1, 0.5}, FixedAngle::degree90, "arrow.left", "270°"},
        {FixedAngle::degree315, 315, {0, 0}, {1, 1}, FixedAngle::degree135, "arrow.up.left", "315°"},
    };
    ASSERT_EQ(allFixedAngles().size(), 8);
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // The counter moves on once for each row, so the rows must stay in the order of
        // allFixedAngles().
        EXPECT_EQ(allFixedAngles()[i++], c.angle) << "cases are listed in declaration order";
        EXPECT_EQ(rawValue(c.angle), c.raw);
        EXPECT_EQ(unitStartPoint(c.angle), c.start);
        EXPECT_EQ(unitEndPoint(c.angle), c.end);
        EXPECT_EQ(flipped(c.angle), c.flipped);
        EXPECT_EQ(flipped(flipped(c.angle)), c.angle);
        EXPECT_EQ(systemImageName(c.angle).toStdString(), c.arrow);
        EXPECT_EQ(localizedName(c.angle).toStdString(), c.label);
        EXPECT_EQ(fixedAngleFromRawValue(c.raw), c.angle);
        // The flipped angle starts where this one ends.
        EXPECT_EQ(unitStartPoint(c.flipped), c.end);
    }
    // The identified gradients run in the same eight directions.
    for (auto d : UUIDGradient::allDirections()) EXPECT_EQ(UUIDGradient::startPoint(d), unitStartPoint(FixedAngle(int(d))));
}

TEST(FixedAngle, OnlyTheEightRawValuesMakeAnAngleAndItIsCodedAsTheBareNumber)
{
    // Numbers are matched exactly, without wrapping or rounding: 360 does not become 0, -45 does
    // not become 315, and 44 and 46 do not snap to 45.
    for (int raw : {360, -45, 10, 1, 44, 46}) EXPECT_FALSE(fixedAngleFromRawValue(raw)) << raw;
    EXPECT_EQ(fixedAngleFromRawValue(90), FixedAngle::degree90);
    EXPECT_EQ(QJsonDocument(QJsonArray{encode(FixedAngle::degree0), encode(FixedAngle::degree315)}).toJson(QJsonDocument::Compact), "[0,315]");
    EXPECT_EQ(decodeFixedAngle(QJsonValue(135)), FixedAngle::degree135);
    // Decoding is just as strict about type: the string "45" is not parsed and 45.5 is not cut
    // down to 45.
    for (const QJsonValue& bad : {QJsonValue(QStringLiteral("45")), QJsonValue(45.5), QJsonValue(360), QJsonValue(), QJsonValue(QJsonObject())})
        EXPECT_FALSE(decodeFixedAngle(bad));
}

namespace {
QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}
} // namespace

TEST(FollowEffect, PlacesTheCentreOnTheTrackAndWrapsFractionsOutsideIt)
{
    const QPainterPath track = line({0, 0}, {100, 0});
    const QSizeF size(10, 4);
    struct Case { double pct; QPointF topLeft; };
    // The expected point is the top left corner, so that the view's centre sits on the track. At
    // 0.5 the middle of the short part is 0.5005 of 100, or 50.05; half the width of 10 and half
    // the height of 4 come off, giving 45.05 and -2.
    const Case cases[] = {
        {0.5, {50.05 - 5, -2}},  // the part from 0.5 to 0.501
        {0, {0.05 - 5, -2}},
        {1.2, {0.05 - 5, -2}},   // above 1 wraps to the start
        {-0.1, {99.95 - 5, -2}}, // below 0 wraps to the end
        {0.9995, {99.95 - 5, -2}}, // the trimmed part runs from 0.999 to 1
        {1, {99.95 - 5, -2}},
        {std::nan(""), {0.05 - 5, -2}}, // NaN counts as the start instead of poisoning the point
    };
    for (const auto& c : cases) {
        FollowEffect effect(c.pct, track, size, false);
        const QPointF p = effect.pointAt(c.pct);
        EXPECT_NEAR(p.x(), c.topLeft.x(), 1e-6) << c.pct;
        EXPECT_NEAR(p.y(), c.topLeft.y(), 1e-6) << c.pct;
        const QTransform t = effect.effectValue();
        // Qt orders its transform types by complexity, so anything up to TxTranslate contains no
        // turn or scaling.
        EXPECT_TRUE(t.type() <= QTransform::TxTranslate) << "without rotate the view is only moved";
        EXPECT_NEAR(t.dx(), c.topLeft.x(), 1e-6);
    }
}

TEST(FollowEffect, TurnsTheViewAlongTheTrack)
{
    struct Case { QPainterPath path; double pct; double angle; };
    QPainterPath empty;
    // The direction is taken from the end of the short part back to its start, and half a turn is
    // then subtracted. Left to right gives atan2(0, negative) = pi, less pi is 0. Downwards gives
    // -pi/2 - pi, which is the same turn as a quarter clockwise.
    const Case cases[] = {
        {line({0, 0}, {100, 0}), 0.5, 0},          // left to right: dx negative, dy 0
        {line({100, 0}, {0, 0}), 0.5, -M_PI},      // right to left
        {line({0, 0}, {0, 100}), 0.5, -M_PI / 2 - M_PI}, // downwards: dx 0, dy negative, a quarter turn clockwise
        {empty, 0.5, 0},                             // no direction: no turn, never NaN
    };
    for (const auto& c : cases) {
        // A size of zero leaves out the centring offset, so the angle is tested alone.
        FollowEffect effect(c.pct, c.path, QSizeF(0, 0), true);
        const double angle = effect.angle();
        ASSERT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.angle, 1e-6);
    }
    // The turn is applied about the moved origin: what pointed right now points down the track.
    FollowEffect down(0.5, line({0, 0}, {0, 100}), QSizeF(0, 0), true);
    // The turn comes first and the move second: (10, 0) turns to (0, 10) and then shifts by the
    // track point (0, 50.05), ending at 60.05.
    const QPointF mapped = down.effectValue().map(QPointF(10, 0));
    EXPECT_NEAR(mapped.x(), 0, 1e-6);
    EXPECT_NEAR(mapped.y(), 50.05 + 10, 1e-6);
    // Animating the fraction moves the view.
    down.setAnimatableData(0.25);
    // The fraction is the animated value; 0.25 puts the middle of the short part at 0.2505 of 100.
    EXPECT_NEAR(down.effectValue().dy(), 25.05, 1e-6);
}
