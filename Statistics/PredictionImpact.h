#pragma once
// The signed contributions of the success prediction, as 32-bit floats.
#include <QtGlobal>
#include <optional>

namespace tamsel {

enum class PredictionImpact { disqualified, veryNegative, negative, none, positive, veryPositive };

float rawValue(PredictionImpact impact);
// Exactly one of the six floats; none otherwise.
std::optional<PredictionImpact> predictionImpactFromRawValue(float raw);
size_t qHash(PredictionImpact impact, size_t seed = 0);

// The hour of the day (0-23) to its impact; any other value has none.
PredictionImpact hourImpact(int hour);
// The weekday (1 = Sunday ... 7 = Saturday) to its impact; any other value has none.
PredictionImpact weekdayImpact(int weekday);
// A battery fraction (-1 when unknown) to its impact.
PredictionImpact batteryImpact(float level);

} // namespace tamsel
