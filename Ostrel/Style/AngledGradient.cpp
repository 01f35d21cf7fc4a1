/*
 * Turns a colour list and an angle into a brush by scaling the angle's unit points to the
 * rectangle and resolving each colour for the environment.
 */
#include "Ostrel/Style/AngledGradient.h"

#include <QLinearGradient>

namespace ostrel {
namespace {
QPointF mapUnit(const QPointF& unit, const QRectF& rect)
{
    return {rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height()};
}
} // namespace

QPointF AngledGradient::startPoint(FixedAngle angle, const QRectF& rect) { return mapUnit(unitStartPoint(angle), rect); }
QPointF AngledGradient::endPoint(FixedAngle angle, const QRectF& rect) { return mapUnit(unitEndPoint(angle), rect); }

std::optional<QBrush> AngledGradient::brush(const QRectF& rect, const ViewEnvironment& environment) const
{
    if (colors.isEmpty()) return std::nullopt;
    // Handled apart because the stop positions below would divide by zero.
    if (colors.size() == 1) return QBrush(colors.first().resolve(environment));
    QLinearGradient gradient(startPoint(angle, rect), endPoint(angle, rect));
    const qsizetype last = colors.size() - 1;
    // Three colours get stops at 0, 0.5 and 1.
    for (qsizetype i = 0; i <= last; ++i) gradient.setColorAt(double(i) / double(last), colors.at(i).resolve(environment));
    return QBrush(gradient);
}

} // namespace ostrel
