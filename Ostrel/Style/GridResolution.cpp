/*
 * Does the arithmetic on grid steps, draws random sizes and positions, and converts a resolution
 * to and from its stored JSON. Both random functions share one draw from the system generator, so
 * results cannot be reproduced from a seed. Decoding reports failure in its result, with either
 * the value or the error set.
 */
#include "Ostrel/Style/GridResolution.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstdlib>

namespace ostrel {

namespace {
double roundedToTenth(double value) { return std::round(value * 10) / 10; }

int draw(int lower, int upper)
{
    if (lower > upper) std::swap(lower, upper);
    // The generator excludes its upper bound, hence the added 1; in 64 bits this cannot overflow
    // even when upper is the largest int.
    return int(QRandomGenerator::system()->bounded(qint64(lower), qint64(upper) + 1));
}
} // namespace

// Converted to double before taking the absolute value, because the smallest int has no positive
// counterpart.
double times(GridResolution resolution, int count) { return std::abs(double(count)) * rawValue(resolution); }

QSizeF randomSize(GridResolution resolution, int lower, int upper)
{
    const double width = roundedToTenth(rawValue(resolution) * draw(lower, upper));
    const double height = roundedToTenth(rawValue(resolution) * draw(lower, upper));
    return {width, height};
}

QPointF randomLocation(GridResolution resolution, int lower, int upper)
{
    const QSizeF size = randomSize(resolution, lower, upper);
    return {size.width(), size.height()};
}

QJsonObject encode(GridResolution resolution) { return QJsonObject{{codingKey(resolution), QJsonObject()}}; }

GridResolutionDecoding decodeGridResolution(const QJsonValue& value, const QStringList& codingPath)
{
    using Error = GridResolutionDecodingError;
    if (!value.isObject())
        return {std::nullopt, Error{Error::Kind::typeMismatch, codingPath, QStringLiteral("Expected to decode a keyed container but found something else.")}};
    const QJsonObject object = value.toObject();
    QList<GridResolution> found;
    for (auto resolution : allGridResolutions())
        if (object.contains(codingKey(resolution))) found.append(resolution);
    // Covers no known key as well as both at once: {"x10": {}, "x16": {}} is rejected, while
    // {"x16": {}, "other": 1} passes.
    if (found.size() != 1)
        return {std::nullopt, Error{Error::Kind::typeMismatch, codingPath, QStringLiteral("Invalid number of keys found, expected one.")}};
    const QString key = codingKey(found.first());
    // The key is added to the path here because the fault lies in the member: {"x16": 5} fails at
    // "x16".
    if (!object.value(key).isObject())
        return {std::nullopt, Error{Error::Kind::typeMismatch, codingPath + QStringList{key},
                                  QStringLiteral("Expected to decode a keyed container but found something else.")}};
    return {found.first(), std::nullopt};
}

} // namespace ostrel
