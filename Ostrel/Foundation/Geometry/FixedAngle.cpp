/*
 * Looks up symbols and gradient points by the enum's own position, so the cases and both arrays
 * must stay in the same clockwise order.
 */
#include "Ostrel/Foundation/Geometry/FixedAngle.h"

namespace ostrel {

namespace {
int position(FixedAngle angle) { return int(angle); }
} // namespace

QString localizedName(FixedAngle angle) { return QString::number(rawValue(angle)) + QChar(0x00B0); }

QString systemImageName(FixedAngle angle)
{
    static const char* const kNames[] = {"arrow.up", "arrow.up.right", "arrow.right", "arrow.down.right", "arrow.down",
        "arrow.down.left", "arrow.left", "arrow.up.left"};
    return QString::fromLatin1(kNames[position(angle)]);
}

QPointF unitStartPoint(FixedAngle angle)
{
    static const QPointF kPoints[] = {{0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}};
    return kPoints[position(angle)];
}

QPointF unitEndPoint(FixedAngle angle) { return QPointF(1, 1) - unitStartPoint(angle); }

// Four steps of 45 degrees make the half turn: 270 is position 6, (6 + 4) % 8 = 2, which is 90.
FixedAngle flipped(FixedAngle angle) { return FixedAngle((position(angle) + 4) % 8); }

QJsonValue encode(FixedAngle angle) { return rawValue(angle); }

std::optional<FixedAngle> decodeFixedAngle(const QJsonValue& value)
{
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // Refuses fractions before the lookup; the cast alone would turn 45.5 into 45.
    if (number != double(int(number))) return std::nullopt;
    return fixedAngleFromRawValue(int(number));
}

} // namespace ostrel
