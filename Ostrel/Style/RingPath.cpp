/*
 * Fits a circle into a rectangle and gives points and arcs on it. pointOnRing and
 * trimmedCirclePath share fittedCircle and the same clean-up of fractions and angles, so a point
 * at an arc's end fraction and rotation lies on that end.
 */
#include "Ostrel/Style/RingPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrel {
namespace {
// NaN and both infinities become 0, not the nearest limit.
double unit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
double finite(double v) { return std::isfinite(v) ? v : 0.0; }
} // namespace

QRectF fittedCircle(const QRectF& rect)
{
    const double side = std::max(0.0, std::min(rect.width(), rect.height()));
    return {rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)};
}

QPointF pointOnRing(const QRectF& rect, double fraction, double rotationDegrees)
{
    const QRectF circle = fittedCircle(rect);
    // With y growing downward, rising angles run clockwise: fraction 0.25 is 90 degrees, the
    // bottom.
    const double angle = (unit(fraction) * 360 + finite(rotationDegrees)) * std::numbers::pi / 180;
    return circle.center() + QPointF(std::cos(angle), std::sin(angle)) * (circle.width() / 2);
}

QPainterPath trimmedCirclePath(const QRectF& rect, double from, double to, double rotationDegrees)
{
    const double start = unit(from);
    const double end = unit(to);
    QPainterPath path;
    const QRectF circle = fittedCircle(rect);
    if (end <= start || circle.isEmpty()) return path;
    // Qt counts angles anticlockwise with y up; the ring runs clockwise on screen.
    const double startAngle = -(start * 360 + finite(rotationDegrees));
    // From 0.25 to 0.75 the start is -90, the bottom, and the sweep -180 leads over the left side
    // to the top.
    const double sweep = -(end - start) * 360;
    path.arcMoveTo(circle, startAngle);
    path.arcTo(circle, startAngle, sweep);
    if (start == 0 && end == 1) path.closeSubpath();
    return path;
}

} // namespace ostrel
