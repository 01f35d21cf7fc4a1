#pragma once
// Layout constants, rounding to a fixed number of decimals, averages, angle
// conversion, random points, point arithmetic and short texts for points and sizes.
#include "Platform/EnumTable.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace ostrel {

inline constexpr double nsWindowCornerRadius = 7;
inline constexpr double windowSettingsToolbarHeight = 82;

enum class RoundingPrecision { tenth, hundrets, thousands };
inline constexpr platform::EnumTable<RoundingPrecision, double, 3> roundingPrecisionTable{{
    {RoundingPrecision::tenth, 10},
    {RoundingPrecision::hundrets, 100},
    {RoundingPrecision::thousands, 1000},
}};
static_assert(platform::isComplete(roundingPrecisionTable));
inline double rawValue(RoundingPrecision precision) { return platform::rawValueIn(roundingPrecisionTable, precision); }
inline std::optional<RoundingPrecision> roundingPrecisionFromRawValue(double raw) { return platform::caseWithRawValueIn(roundingPrecisionTable, raw); }

// (value × p) rounded half away from zero, ÷ p.
double roundPrecisely(double value, RoundingPrecision precision);
// The mean, rounded; an empty list has no mean and gives NaN.
double average(const QList<double>& values, RoundingPrecision precision);
double degreesConvertedToRadians(double degrees);
double radiansConvertedToDegrees(double radians);
// A whole number (the remainder by 1 is zero): 3.0 is "even", 2.5 is not; NaN and infinities are not.
bool isEven(double value);
// Uniform in [0, width] × [0, height]; a negative or NaN extent counts as 0.
QPointF randomPoint(const QSizeF& size);
// "{x, y}".
QString uiLocation(const QPointF& point);
// Width and height truncated toward zero, joined by "×"; a non-finite or
// out-of-range extent reads as 0.
QString uiResolution(const QSizeF& size);

// Points compared with a number by the sum of their coordinates.
inline bool operator>(const QPointF& point, double number) { return point.x() + point.y() > number; }
inline bool operator<(const QPointF& point, double number) { return point.x() + point.y() < number; }
// (x + dx, y + dy), each sum rounded to the nearest whole number, halves away from zero.
QPointF added(const QPointF& point, double x, double y);
// Half the rectangle's width or height, measured as never negative.
double halfWidth(const QRectF& rect);
double halfHeight(const QRectF& rect);

// Division by zero leaves the point unchanged (Qt's own operator asserts on it).
QPointF dividedBy(const QPointF& point, double divisor);

// Points as hash keys (std::unordered_set<QPointF, PointHash, PointEqual>): x then
// y, -0 hashing as 0; equality is exact (Qt's own QPointF equality is fuzzy, so
// Qt gives points no hash).
size_t pointHash(const QPointF& point, size_t seed = 0) noexcept;
struct PointHash {
    size_t operator()(const QPointF& point) const noexcept { return pointHash(point); }
};
struct PointEqual {
    bool operator()(const QPointF& a, const QPointF& b) const noexcept { return a.x() == b.x() && a.y() == b.y(); }
};

} // namespace ostrel
