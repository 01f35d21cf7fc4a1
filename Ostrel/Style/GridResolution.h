#pragma once
// The step of the framework's layout grid, 10 or 16 points. Grid item frame
// constraints store it, so its coded form is stored data: an object with one
// member named after the case holding an empty object, {"x16": {}}.
#include "Platform/EnumTable.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace ostrel {

enum class GridResolution { x10, x16 };

inline constexpr platform::EnumTable<GridResolution, double, 2> gridResolutionTable{{
    {GridResolution::x10, 10},
    {GridResolution::x16, 16},
}};
static_assert(platform::isComplete(gridResolutionTable));
inline constexpr platform::EnumTable<GridResolution, const char*, 2> gridResolutionKeyTable{{
    {GridResolution::x10, "x10"},
    {GridResolution::x16, "x16"},
}};
static_assert(platform::isComplete(gridResolutionKeyTable));

inline double rawValue(GridResolution resolution) { return platform::rawValueIn(gridResolutionTable, resolution); }
// Exactly 10 or 16; nothing for any other value.
inline std::optional<GridResolution> gridResolutionFromRawValue(double raw) { return platform::caseWithRawValueIn(gridResolutionTable, raw); }
inline QList<GridResolution> allGridResolutions() { return platform::allCasesIn(gridResolutionTable); }
inline QString codingKey(GridResolution resolution) { return platform::rawTextIn(gridResolutionKeyTable, resolution); }

// |count| grid steps: x16 and -3 give 48.
double times(GridResolution resolution, int count);
// A width and height of whole steps drawn uniformly from the range (width
// first), each rounded to one decimal place. A range whose lower end is above
// its upper end is read the other way round.
QSizeF randomSize(GridResolution resolution, int lower, int upper);
QPointF randomLocation(GridResolution resolution, int lower, int upper);

QJsonObject encode(GridResolution resolution);

// A failed decoding, as the stored data's reader reports it.
struct GridResolutionDecodingError {
    enum class Kind { typeMismatch, dataCorrupted };
    Kind kind;
    QStringList codingPath;
    QString debugDescription;
};
struct GridResolutionDecoding {
    std::optional<GridResolution> value;
    std::optional<GridResolutionDecodingError> error;
};
// Exactly one of the keys "x10" and "x16" (others are ignored), holding an
// object (whatever it holds). Anything else is an error; the coding path is
// the container's, to which a nested failure adds the key.
GridResolutionDecoding decodeGridResolution(const QJsonValue& value, const QStringList& codingPath = {});

} // namespace ostrel
