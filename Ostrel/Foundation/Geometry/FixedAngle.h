#pragma once
// The eight compass directions, in steps of 45 degrees, that gradients of the
// progress bars and circles run in: for each the gradient's start and end
// points (unit points of a view's bounds, y down), the opposite angle, a label
// and the arrow symbol that points from the centre towards the start point.
// Stored as its number of degrees.
#include "Platform/EnumTable.h"

#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

namespace ostrel {

enum class FixedAngle { degree0, degree45, degree90, degree135, degree180, degree225, degree270, degree315 };

inline constexpr platform::EnumTable<FixedAngle, int, 8> fixedAngleTable{{
    {FixedAngle::degree0, 0},
    {FixedAngle::degree45, 45},
    {FixedAngle::degree90, 90},
    {FixedAngle::degree135, 135},
    {FixedAngle::degree180, 180},
    {FixedAngle::degree225, 225},
    {FixedAngle::degree270, 270},
    {FixedAngle::degree315, 315},
}};
static_assert(platform::isComplete(fixedAngleTable));

inline int rawValue(FixedAngle angle) { return platform::rawValueIn(fixedAngleTable, angle); }
// Exactly 0, 45, ... 315; any other number gives nothing.
inline std::optional<FixedAngle> fixedAngleFromRawValue(int raw) { return platform::caseWithRawValueIn(fixedAngleTable, raw); }
inline QList<FixedAngle> allFixedAngles() { return platform::allCasesIn(fixedAngleTable); }

// The degrees and the degree sign, "45°" (not looked up in a string table).
QString localizedName(FixedAngle angle);
QString systemImageName(FixedAngle angle);
// 0° starts at the top centre, 90° at the trailing centre, 135° at the bottom trailing corner.
QPointF unitStartPoint(FixedAngle angle);
// Always the point opposite the start point.
QPointF unitEndPoint(FixedAngle angle);
FixedAngle flipped(FixedAngle angle);

// Coded as the bare number of degrees.
QJsonValue encode(FixedAngle angle);
std::optional<FixedAngle> decodeFixedAngle(const QJsonValue& value);

} // namespace ostrel
