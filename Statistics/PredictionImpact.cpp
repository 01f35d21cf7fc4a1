#include "Statistics/PredictionImpact.h"

#include <QHashFunctions>
#include <cstring>

namespace tamsel {

float rawValue(PredictionImpact impact)
{
    switch (impact) {
    case PredictionImpact::disqualified: return -1.0f;
    case PredictionImpact::veryNegative: return -0.2f;
    case PredictionImpact::negative: return -0.1f;
    case PredictionImpact::none: return 0.0f;
    case PredictionImpact::positive: return 0.1f;
    case PredictionImpact::veryPositive: return 0.2f;
    }
    return 0.0f;
}

std::optional<PredictionImpact> predictionImpactFromRawValue(float raw)
{
    for (PredictionImpact candidate : {PredictionImpact::disqualified, PredictionImpact::veryNegative, PredictionImpact::negative,
                                       PredictionImpact::none, PredictionImpact::positive, PredictionImpact::veryPositive})
        if (raw == rawValue(candidate)) return candidate;
    return std::nullopt;
}

size_t qHash(PredictionImpact impact, size_t seed)
{
    const float raw = rawValue(impact);
    quint32 bits = 0;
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
    return PredictionImpact::none;
}

} // namespace tamsel
