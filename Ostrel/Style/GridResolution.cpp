#include "Ostrel/Style/GridResolution.h"

#include "Ostrel/Foundation/KeyedJsonDecoder.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <array>
#include <cmath>
#include <cstdlib>

namespace ostrel {
namespace {
struct Row {
    GridResolution resolution;
    double rawValue;
    const char* key;
};
constexpr std::array<Row, 2> table{{
    {GridResolution::x10, 10, "x10"},
    {GridResolution::x16, 16, "x16"},
}};

const Row& row(GridResolution resolution)
{
    for (const Row& r : table)
        if (r.resolution == resolution) return r;
    return table.front();
}

double roundedToOneDecimal(double value) { return std::round(value * 10) / 10; }

int draw(int lower, int upper) { return lower + int(QRandomGenerator::system()->bounded(qint64(upper) - lower + 1)); }
} // namespace

double rawValue(GridResolution resolution) { return row(resolution).rawValue; }

std::optional<GridResolution> gridResolutionFromRawValue(double value)
{
    for (const Row& r : table)
        if (r.rawValue == value) return r.resolution;
    return std::nullopt;
}

QString codingKey(GridResolution resolution) { return QString::fromLatin1(row(resolution).key); }

double times(GridResolution resolution, int multiple) { return std::abs(multiple) * rawValue(resolution); }

QSizeF randomSize(GridResolution resolution, int lower, int upper)
{
    const double width = roundedToOneDecimal(rawValue(resolution) * draw(lower, upper));
    const double height = roundedToOneDecimal(rawValue(resolution) * draw(lower, upper));
    return {width, height};
}

QPointF randomLocation(GridResolution resolution, int lower, int upper)
{
    const QSizeF size = randomSize(resolution, lower, upper);
    return {size.width(), size.height()};
}

QJsonValue encode(GridResolution resolution) { return QJsonObject{{codingKey(resolution), QJsonObject()}}; }

std::optional<GridResolution> decodeGridResolution(const QJsonValue& value, const QString& codingPath, QString* error)
{
    KeyedJsonDecoder decoder(value, codingPath, QStringLiteral("GridResolution"));
    std::optional<GridResolution> found;
    int count = 0;
    if (decoder.ok()) {
        for (const Row& r : table) {
            if (!decoder.object().contains(QString::fromLatin1(r.key))) continue;
            ++count;
            found = r.resolution;
        }
        if (count != 1)
            decoder.fail(QStringLiteral("type mismatch for GridResolution at '%1': Invalid number of keys found, expected one.").arg(codingPath));
    }
    if (decoder.ok()) {
        const QJsonValue nested = decoder.object().value(codingKey(*found));
        if (!nested.isObject())
            decoder.fail(QStringLiteral("type mismatch at '%1': expected an object, found %2")
                             .arg(decoder.pathOf(codingKey(*found)), KeyedJsonDecoder::kindName(nested)));
    }
    if (!decoder.ok()) {
        if (error) *error = decoder.error();
        return std::nullopt;
    }
    return found;
}

} // namespace ostrel
