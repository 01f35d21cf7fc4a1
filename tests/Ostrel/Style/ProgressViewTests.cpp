/*
 * Checks progress bars, rings and circles at three levels: the helpers that turn a fraction into
 * geometry, the pixels painted from them, and the animation requests made when a value or hover
 * state changes. Pixel tests paint a bar straight into a transparent image at a percentage they
 * pass in, so no window or running animation is involved. Animation tests keep an
 * Animator::TestMode alive for their scope and look up the latest request by its key. Out-of-range
 * and NaN fractions recur throughout, because each shape has to stay finite for them.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CustomProgressBar.h"
#include "Ostrel/Style/CustomProgressIndicatorCircle.h"
#include "Ostrel/Style/ProgressText.h"
#include "Ostrel/Style/ResizableBorderedProgressBar.h"
#include "Ostrel/Style/RingPath.h"

#include <QAccessible>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// The image starts transparent, so an alpha of 0 means that nothing was drawn there. The
// percentage is passed separately from the one the bar was built with, and the tests give the same
// value to both.
QImage paintBar(const CustomProgressBar& bar, const QSize& size, double percentage, const ViewEnvironment& env = light())
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bar.paintBar(p, QRectF(QPointF(), QSizeF(size)), env, percentage);
    return image;
}

// An empty path passes, since it has no element to fail on. Callers therefore accept either no
// shape or a finite one.
bool allFinite(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) return false;
    }
    return true;
}
// One-colour lists keep the gradient flat, so a pixel can be compared with the exact colour.
const QList<Color> kRed{Color::fixed(Qt::red)};
const QList<Color> kBlue{Color::fixed(Qt::blue)};
} // namespace

TEST(AngledGradient, StartAndEndOfAllEightAngles)
{
    // Neither square nor at the origin, so swapped axes or a forgotten offset would show up in the
    // expected points.
    const QRectF r(10, 20, 100, 50);
    struct Case { FixedAngle angle; QPointF start; QPointF end; };
    // The diagonal angles run from corner to corner of the rectangle whatever its proportions. For
    // degree45 that is top right (110, 20) to bottom left (10, 70), which is not a true 45-degree
    // line here.
    const Case cases[] = {
        {FixedAngle::degree0, {60, 20}, {60, 70}},    {FixedAngle::degree45, {110, 20}, {10, 70}},
        {FixedAngle::degree90, {110, 45}, {10, 45}},  {FixedAngle::degree135, {110, 70}, {10, 20}},
        {FixedAngle::degree180, {60, 70}, {60, 20}},  {FixedAngle::degree225, {10, 70}, {110, 20}},
        {FixedAngle::degree270, {10, 45}, {110, 45}}, {FixedAngle::degree315, {10, 20}, {110, 70}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AngledGradient::startPoint(c.angle, r), c.start) << rawValue(c.angle);
        EXPECT_EQ(AngledGradient::endPoint(c.angle, r), c.end) << rawValue(c.angle);
    }
    const auto brush = AngledGradient{{Color::fixed(Qt::red), Color::fixed(Qt::green), Color::fixed(Qt::blue)}, FixedAngle::degree90}.brush(r, light());
    ASSERT_TRUE(brush && brush->gradient());
    const auto stops = brush->gradient()->stops();
    ASSERT_EQ(stops.size(), 3);
    // Colours are spaced evenly, so the second of three sits halfway.
    EXPECT_EQ(stops[1].first, 0.5);
    EXPECT_EQ(stops[2].second, QColor(Qt::blue));
    EXPECT_FALSE((AngledGradient{{}, FixedAngle::degree0}.brush(r, light()))) << "an empty colour list draws nothing";
}

TEST(RingPath, TrimsClockwiseFromThreeOClockAndNeverYieldsNaN)
{
    const QRectF r(0, 0, 100, 100);
    EXPECT_EQ(pointOnRing(r, 0), QPointF(100, 50));
    const QPointF quarter = pointOnRing(r, 0.25);
    EXPECT_NEAR(quarter.x(), 50, 1e-9);
    EXPECT_NEAR(quarter.y(), 100, 1e-9) << "clockwise on screen: a quarter is six o'clock";
    // A quarter of the circle turned by -90 runs from twelve o'clock to three o'clock, which the
    // two end points below confirm.
    const QPainterPath arc = trimmedCirclePath(r, 0, 0.25, -90);
    EXPECT_NEAR(arc.elementAt(0).x, 50, 1e-6);
    EXPECT_NEAR(arc.elementAt(0).y, 0, 1e-6) << "turned -90: starts at twelve o'clock";
    EXPECT_NEAR(arc.currentPosition().x(), 100, 1e-6);
    EXPECT_NEAR(arc.currentPosition().y(), 50, 1e-6);
    // A span of no length and a rectangle without width both give an empty path rather than a
    // degenerate arc.
    EXPECT_TRUE(trimmedCirclePath(r, 0.3, 0.3).isEmpty());
    EXPECT_TRUE(trimmedCirclePath(QRectF(0, 0, 0, 40), 0, 1).isEmpty());
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        EXPECT_TRUE(allFinite(trimmedCirclePath(r, 0, bad, bad)));
        EXPECT_TRUE(allFinite(trimmedCirclePath(r, bad, 1)));
    }
}

TEST(ProgressBars, DefaultsGeometryAndAnimationTable)
{
    // Apart from the percentage, the gap and the final flag everything is left unset, so the
    // checks below read the defaults.
    CustomProgressBarGauge gauge(0, 0.25, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    EXPECT_EQ(gauge.stroke().thickness, 12);
    EXPECT_EQ(gauge.stroke().progressWidth(), 12);
    EXPECT_EQ(gauge.lineCap(), Qt::RoundCap);
    EXPECT_EQ(text(gauge.foreground().colors.first()), text(colors::accentColorExcludingGraphite()));
    EXPECT_EQ(text(gauge.background().colors.first()), text(colors::accentColorExcludingGraphite().opacity(0.36)));
    EXPECT_EQ(gauge.foreground().angle, FixedAngle::degree0);
    EXPECT_EQ(text(gauge.stroke().shadowColor), "system(clear)");

    struct Trim { double gap; double percentage; double from; double to; double rotation; };
    // The trim starts at the gap and covers the given share of what remains: for a gap of 0.5 at
    // 0.5 it ends at 0.5 + 0.5 * 0.5 = 0.75. The rotation is 450 - 180 * gap, so a gap of 0.25
    // gives 405.
    const Trim trims[] = {{0.25, 0, 0.25, 0.25, 405}, {0.25, 1, 0.25, 1, 360 - 45 + 90}, {0, 0.5, 0, 0.5, 450}, {0.5, 0.5, 0.5, 0.75, 360}};
    for (const auto& t : trims) {
        const auto p = CustomProgressBarGauge::progressTrim(t.gap, t.percentage);
        EXPECT_DOUBLE_EQ(p.from, t.from);
        EXPECT_DOUBLE_EQ(p.to, t.to);
        EXPECT_DOUBLE_EQ(CustomProgressBarGauge::rotationDegrees(t.gap), t.rotation);
        EXPECT_EQ(CustomProgressBarGauge::trackTrim(t.gap).from, t.gap);
    }
    // The gauge's gap is centred on six o'clock: the progress starts at its left end.
    const QRectF ring(0, 0, 100, 100);
    // Fraction 0.25 is 90 degrees clockwise from three o'clock, and 405 adds another 45. At 135
    // degrees the point is near (14.6, 85.4), in the lower left.
    const QPointF start = pointOnRing(ring, 0.25, CustomProgressBarGauge::rotationDegrees(0.25));
    EXPECT_LT(start.x(), 50);
    EXPECT_GT(start.y(), 50);

    EXPECT_EQ(CustomProgressBarCircleFull::progressTrimEnd(1.4), 1.0);
    EXPECT_EQ(CustomProgressBarCircleFull::progressTrimEnd(0), 0.0);
    // NaN has to be caught explicitly, as it would slip through an ordinary comparison against the
    // limits.
    EXPECT_EQ(CustomProgressBarCircleFull::progressTrimEnd(std::nan("")), 0.0);
    CustomProgressBarCircleFull full(0.5, 12, 3, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, false);
    EXPECT_EQ(full.startAngleDegree(), -90);
    EXPECT_EQ(full.stroke().progressWidth(), 6) << "3 points of track on each side";

    EXPECT_EQ(CustomProgressBarHorizontal::fillRect(QRectF(0, 0, 200, 10), 0.5), QRectF(0, 0, 100, 10));
    // Right to left, the fill grows from the right edge, so half of 200 starts at x 100.
    EXPECT_EQ(CustomProgressBarHorizontal::fillRect(QRectF(0, 0, 200, 10), 0.5, Qt::RightToLeft), QRectF(100, 0, 100, 10));
    // The vertical bar fills from the bottom, so its top edge moves: half of 200 starts at y 100.
    // NaN counts as empty and leaves a rectangle of no height at y 200.
    EXPECT_EQ(CustomProgressBarVertical::fillRect(QRectF(0, 0, 10, 200), 0.5), QRectF(0, 100, 10, 100));
    EXPECT_EQ(CustomProgressBarVertical::fillRect(QRectF(0, 0, 10, 200), std::nan("")), QRectF(0, 200, 10, 0));

    EXPECT_EQ(*CustomProgressBar::percentageAnimation(true, false), AnimationSpec::linear());
    EXPECT_FALSE(CustomProgressBar::percentageAnimation(false, false));
    EXPECT_FALSE(CustomProgressBar::percentageAnimation(true, true)) << "reduced motion";
}

TEST(ProgressBars, SetPercentageAnimatesLinearlyOnlyWhenAsked)
{
    Animator::TestMode testMode;
    CustomProgressBarHorizontal animated(0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    animated.setPercentage(0.75);
    auto request = Animator::lastRequest(QStringLiteral("progressBar.percentage"));
    ASSERT_TRUE(request && request->motion);
    EXPECT_EQ(request->motion->curve, AnimationSpec::Curve::linear);
    // In test mode the drawn value is at its target straight after the call, with no frames to
    // wait for.
    EXPECT_EQ(animated.drawnPercentage(), 0.75);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&animated)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(animated.accessibleDescription(), progressPercentText(0.75));
    CustomProgressBarVertical still(0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    still.setPercentage(0.3);
    request = Animator::lastRequest(QStringLiteral("progressBar.percentage"));
    ASSERT_TRUE(request);
    // An unanimated change still records a request under the same key, only without a motion. That
    // is why the request itself is asserted first.
    EXPECT_FALSE(request->motion);
}

TEST(ProgressBars, PixelsOfTheBarsAndRings)
{
    CustomProgressBarHorizontal horizontal(0.5, kRed, std::nullopt, kBlue, std::nullopt, false);
    const QImage h = paintBar(horizontal, QSize(200, 10), 0.5);
    // At 0.5 the boundary lies at x 100, so the two probes sit well inside the fill and the track.
    EXPECT_EQ(h.pixelColor(50, 5), QColor(Qt::red));
    EXPECT_EQ(h.pixelColor(150, 5), QColor(Qt::blue));
    CustomProgressBarVertical vertical(0.5, kRed, std::nullopt, kBlue, std::nullopt, false);
    const QImage v = paintBar(vertical, QSize(10, 200), 0.5);
    EXPECT_EQ(v.pixelColor(5, 150), QColor(Qt::red));
    // The upper half is track, because the fill rises from the bottom.
    EXPECT_EQ(v.pixelColor(5, 50), QColor(Qt::blue));

    CustomProgressBarGauge gauge(0.5, 0.25, 12, 0, kRed, std::nullopt, kBlue, std::nullopt, Qt::FlatCap, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, false);
    const QImage g = paintBar(gauge, QSize(112, 112), 0.5);
    EXPECT_EQ(alphaAt(g, 56, 106), 0) << "the gap at six o'clock";
    EXPECT_EQ(g.pixelColor(6, 56), QColor(Qt::red)) << "nine o'clock: progress";
    EXPECT_EQ(g.pixelColor(106, 56), QColor(Qt::blue)) << "three o'clock: track";
    CustomProgressBarCircleFull ring(0.25, 12, 0, kRed, std::nullopt, kBlue, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, false);
    const QImage c = paintBar(ring, QSize(112, 112), 0.25);
    // The probe is 34 right of and 36 above the centre, a radius of about 49.5, so it falls in the
    // middle of the stroke. Its counterpart below lies diagonally opposite, on the track.
    EXPECT_EQ(c.pixelColor(90, 20), QColor(Qt::red)) << "between twelve and three";
    EXPECT_EQ(c.pixelColor(20, 90), QColor(Qt::blue));
    // An empty colour list draws nothing.
    CustomProgressBarHorizontal empty(0.5, QList<Color>{}, std::nullopt, QList<Color>{}, std::nullopt, false);
    const QImage e = paintBar(empty, QSize(40, 10), 0.5);
    EXPECT_EQ(maxAlpha(e, e.rect()), 0);
}

TEST(ResizableBorderedProgressBar, DerivedLengthsTable)
{
    struct Case { double w; double r; double inset; double inner; double gap; QSizeF knob; };
    // In the first three rows the inner radius is the corner radius less the inset, as in 16 - 6 =
    // 10. In the last row the inset of 2 exceeds the radius of 0.5, and the radius stays 0.5
    // instead of going negative. The knob is 1.5 by 4 times the border, but never narrower than
    // 1.5.
    const Case cases[] = {
        {2, 6, 3, 3, 1, {3, 8}},
        {4, 16, 6, 10, 1.5, {6, 16}},
        {0, 6, 0, 6, 1, {1.5, 0}},
        {1, 0.5, 2, 0.5, 1, {1.5, 4}},
    };
    for (const auto& c : cases) {
        const auto m = ResizableBorderedProgressBar::metrics(c.w, c.r);
        EXPECT_DOUBLE_EQ(m.fillInset, c.inset) << c.w;
        EXPECT_DOUBLE_EQ(m.innerCornerRadius, c.inner) << c.w;
        EXPECT_DOUBLE_EQ(m.knobGap, c.gap) << c.w;
        EXPECT_EQ(m.knob, c.knob) << c.w;
    }
    ResizableBorderedProgressBar capped(0.5, std::nullopt, 2, 40, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    // The requested radius of 40 is capped.
    EXPECT_EQ(capped.cornerRadius(), 16);
    EXPECT_EQ(text(capped.frameGradient().colors.first()), "system(primary)");
    EXPECT_EQ(capped.tintGradient().colors, capped.frameGradient().colors) << "tint falls back to the frame colours";

    // 0.5 of an inner width of 100: a 50-point fill; 0 still shows a sliver as wide as the border.
    const auto half = capped.layout(QRectF(0, 0, 106, 30), 0.5);
    // A border of 2 has an inset of 3 on each side, so 106 leaves 100 for the track.
    EXPECT_DOUBLE_EQ(half.track.width(), 100);
    EXPECT_DOUBLE_EQ(half.fill.width(), 50);
    EXPECT_DOUBLE_EQ(capped.layout(QRectF(0, 0, 106, 30), 0).fill.width(), 2);
    EXPECT_DOUBLE_EQ(capped.layout(QRectF(0, 0, 106, 30), std::nan("")).fill.width(), 2);
    EXPECT_FALSE(half.knob);

    ResizableBorderedProgressBar battery(0.5, 2.0, 2, 6, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    const auto l = battery.layout(QRectF(0, 0, 300, 40), 0.5);
    EXPECT_DOUBLE_EQ(l.frame.width() / l.frame.height(), 2.0);
    // The knob is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(l.knob);
    // The offset of 1 is the knob gap that the table gives for a border of 2.
    EXPECT_DOUBLE_EQ(l.knob->left(), l.frame.right() + 1);
    EXPECT_DOUBLE_EQ(l.knob->center().y(), l.frame.center().y());
    EXPECT_EQ(ConditionalAspectRatio{std::nullopt}.apply(QRectF(0, 0, 50, 20)), QRectF(0, 0, 50, 20));
    EXPECT_EQ(ConditionalAspectRatio{0.0}.apply(QRectF(0, 0, 50, 20)), QRectF(0, 0, 50, 20)) << "a zero ratio is none";
}

TEST(ProgressCircles, RingColourRotationAndHover)
{
    EXPECT_EQ(text(progressring::ringColor(light())), "system(controlAccent)");
    EXPECT_EQ(text(progressring::ringColor(light(ControlActiveState::active))), "system(controlAccent)");
    EXPECT_EQ(text(progressring::ringColor(light(ControlActiveState::inactive))), "system(secondary)");
    const QPen pen = progressring::ringPen(Qt::red, 4);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.miterLimit(), 10);
    // The pen is centred on its path, so the rectangle shrinks by half the line width on each side
    // to keep the stroke inside the bounds.
    EXPECT_EQ(progressring::ringRect(QRectF(0, 0, 40, 40), 4), QRectF(2, 2, 36, 36));
    // Both rows fit the turn less 90 and less half of the trimmed arc: 0 - 90 - 45 = -135, and 360
    // - 90 = 270.
    EXPECT_DOUBLE_EQ(CustomIndeterminateProgressIndicatorCircle::rotationDegrees(0.25, 0), -135);
    EXPECT_DOUBLE_EQ(CustomIndeterminateProgressIndicatorCircle::rotationDegrees(0, 360), 270);
    EXPECT_EQ(CustomIndeterminateProgressIndicatorCircle::turnAnimation(false), AnimationSpec::timingCurve(0.68, -0.6, 0.32, 1.6, 0.8));
    EXPECT_EQ(CustomIndeterminateProgressIndicatorCircle::turnAnimation(true).duration, 2.5) << "slowed, not stopped";
    EXPECT_EQ(progressPercentText(0.42, QLocale(QLocale::English)), "42%");
    // The text is not capped at 100, unlike the trim of the full ring.
    EXPECT_EQ(progressPercentText(1.5, QLocale(QLocale::English)), "150%");

    Animator::TestMode testMode;
    CustomDeterminateProgressIndicatorCircle circle(4, 0.5);
    circle.resize(40, 40);
    circle.show();
    EXPECT_EQ(circle.overlayOpacity(), 0);
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    // Sent directly to the widget, so the hover state doesn't depend on where the real cursor is.
    QCoreApplication::sendEvent(&circle, &enter);
    EXPECT_TRUE(circle.isHovering());
    // The opacity reads as its final value at once, while the recorded request shows that the
    // change was meant to fade.
    EXPECT_EQ(circle.overlayOpacity(), 1);
    auto fade = Animator::lastRequest(QStringLiteral("progressCircle.hover"));
    ASSERT_TRUE(fade && fade->motion);
    EXPECT_EQ(fade->motion->curve, AnimationSpec::Curve::easeOut);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&circle, &leave);
    EXPECT_EQ(circle.overlayOpacity(), 0);
}
