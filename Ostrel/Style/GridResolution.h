#pragma once
// The step of the framework's layout grid, 10 or 16 points, with its stored
// form: an object with one member named after the case holding an empty
// object ({"x16": {}}).
#include <QJsonValue>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace ostrel {

enum class GridResolution { x10, x16 };

double rawValue(GridResolution resolution);
// Exactly 10 and 16 make a resolution.
std::optional<GridResolution> gridResolutionFromRawValue(double rawValue);
QString codingKey(GridResolution resolution);
// |multiple| x the step.
double times(GridResolution resolution, int multiple);
// Each side the step times a whole number drawn from lower...upper, rounded to one decimal.
QSizeF randomSize(GridResolution resolution, int lower, int upper);
QPointF randomLocation(GridResolution resolution, int lower, int upper);

QJsonValue encode(GridResolution resolution);
// Nothing, with the reason in *error, unless exactly one member is "x10" or
// "x16" and it holds an object; other members are ignored.
std::optional<GridResolution> decodeGridResolution(const QJsonValue& value, const QString& codingPath, QString* error);

} // namespace ostrel
