/*
 * Turns an hour, a weekday or a battery fraction into one of six impact cases, and each case into
 * the signed float that a score can add up. One table serves both directions of the raw value
 * conversion, and the hash is built from the same float.
 */
#include "Statistics/PredictionImpact.h"

#include "Platform/EnumTable.h"

#include <QHashFunctions>
#include <cstring>

namespace tamsel {

namespace {
constexpr platform::EnumTable<PredictionImpact, float, 6> impacts{{
    {PredictionImpact::disqualified, -1.0f},
    {PredictionImpact::veryNegative, -0.2f},
    {PredictionImpact::negative, -0.1f},
    {PredictionImpact::none, 0.0f},
    {PredictionImpact::positive, 0.1f},
    {PredictionImpact::veryPositive, 0.2f},
}};
static_assert(platform::isComplete(impacts));
} // namespace

float rawValue(PredictionImpact impact) { return platform::rawValueIn(impacts, impact); }

std::optional<PredictionImpact> predictionImpactFromRawValue(float raw) { return platform::caseWithRawValueIn(impacts, raw); }

size_t qHash(PredictionImpact impact, size_t seed)
{
    const float raw = rawValue(impact);
    quint32 bits = 0;
    // Copies the float's four bytes, since reading a float through an integer pointer would be
    // undefined behaviour.
    std::memcpy(&bits, &raw, sizeof bits);
    return ::qHash(bits, seed);
}

PredictionImpact hourImpact(int hour)
{
    if (hour >= 1 && hour <= 2) return PredictionImpact::negative;
    if (hour >= 3 && hour <= 6) return PredictionImpact::none;
    if (hour >= 7 && hour <= 8) return PredictionImpact::positive;
    if (hour >= 9 && hour <= 12) return PredictionImpact::veryPositive;
    if (hour >= 13 && hour <= 14) return PredictionImpact::negative;
    if (hour >= 15 && hour <= 16) return PredictionImpact::veryNegative;
    if (hour >= 17 && hour <= 18) return PredictionImpact::negative;
    // Hours 19 to 23 and 0 end here, together with values outside the day.
    return PredictionImpact::none;
}

PredictionImpact weekdayImpact(int weekday)
{
    switch (weekday) {
    case 1: return PredictionImpact::positive;
    case 2: return PredictionImpact::positive;
    case 4: return PredictionImpact::negative;
    case 5: return PredictionImpact::negative;
    case 7: return PredictionImpact::veryPositive;
    default: return PredictionImpact::none;
    }
}

PredictionImpact batteryImpact(float level)
{
    if (level >= 0.0f && level <= 0.3f) return PredictionImpact::veryNegative;
    if (level > 0.3f && level <= 0.6f) return PredictionImpact::negative;
    // An unknown level of -1 fails both ranges and lands here, as does a level above 0.6, while
    // exactly 0.3 is still very negative.
    return PredictionImpact::none;
}

} // namespace tamsel
