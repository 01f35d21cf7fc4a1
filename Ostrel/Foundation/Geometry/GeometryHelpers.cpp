/*
 * Small numeric helpers that settle the awkward inputs themselves: NaN, infinities, negative
 * extents, negative zero and values too large for an integer. The random points draw each
 * coordinate through uniform, and the size text passes each extent through truncated.
 */
#include "Ostrel/Foundation/Geometry/GeometryHelpers.h"

#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Foundation/SharedContainer.h"

#include <QHashFunctions>
#include <QRandomGenerator>
#include <cmath>
#include <limits>
#include <numbers>

namespace ostrel {
namespace {
double uniform(double upper)
{
    // Written as a negation so that NaN, which fails each comparison, also ends here.
    if (!(upper > 0)) return 0;
    // With an infinite bound a draw of 0 would give 0 × infinity, which is NaN.
    if (std::isinf(upper)) upper = std::numeric_limits<double>::max();
    // Closed range: a draw of [0, 1] scaled.
    const double unit = double(QRandomGenerator::global()->generate64() >> 11) / double((quint64(1) << 53) - 1);
    return unit * upper;
}

qint64 truncated(double value)
{
    // The bounds are lopsided because -2^63 fits a qint64 and 2^63 does not; casting a value
    // outside them is undefined.
    if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18) return 0;
    return qint64(value);
}
} // namespace

double roundPrecisely(double value, RoundingPrecision precision)
{
    const double p = rawValue(precision);
    return std::round(value * p) / p;
}

double average(const QList<double>& values, RoundingPrecision precision)
{
    if (values.isEmpty()) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (double v : values) sum += v;
    // Rounds once, after the division: 1, 2 and 2 give 1.666..., which is 1.67 at hundrets.
    return roundPrecisely(sum / double(values.size()), precision);
}

double degreesConvertedToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double radiansConvertedToDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

bool isEven(double value) { return std::isfinite(value) && std::fmod(value, 1.0) == 0.0; }

QPointF randomPoint(const QSizeF& size)
{
    const double x = uniform(size.width());
    const double y = uniform(size.height());
    return {x, y};
}

QString uiLocation(const QPointF& point) { return stringFromPoint(point); }

QString uiResolution(const QSizeF& size)
{
    return QString::number(truncated(size.width())) + chars::multiplicationSign + QString::number(truncated(size.height()));
}

QPointF dividedBy(const QPointF& point, double divisor)
{
    if (divisor == 0) return point;
    return {point.x() / divisor, point.y() / divisor};
}

size_t pointHash(const QPointF& point, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    // Negative zero equals zero but has other bits, and equal keys must hash alike.
    seed = combine(seed, point.x() == 0 ? 0.0 : point.x());
    return combine(seed, point.y() == 0 ? 0.0 : point.y());
}

QPointF added(const QPointF& point, double x, double y) { return {std::round(point.x() + x), std::round(point.y() + y)}; }

// A QRectF that is not normalised can have a negative width.
double halfWidth(const QRectF& rect) { return std::abs(rect.width()) * 0.5; }
double halfHeight(const QRectF& rect) { return std::abs(rect.height()) * 0.5; }

} // namespace ostrel
