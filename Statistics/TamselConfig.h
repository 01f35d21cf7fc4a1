#pragma once
// How patient the review-request decision is for one application: an embargo,
// minimum ages, active time and counts, and the minimum success score.
#include "Statistics/AppIdentifier.h"
#include "Statistics/Date.h"

#include <QtGlobal>
#include <optional>

namespace tamsel {

struct TamselConfig {
    enum class ConsiderationRestrictiveness { lazy, regular, strict };

    AppIdentifier appIdentifier;
    std::optional<Date> embargo;
    double minTimeIntervalSinceFirstAppLaunch;
    double minTimeIntervalSinceLastReviewRequest;
    double minActiveDuration;
    qint64 minAppLaunches;
    qint64 minAppPrimaryActions;
    qint64 minAppSecondaryActions;
    ConsiderationRestrictiveness restrictiveness;
};

// The minimum score: 0.7f, 0.9f, 1.1f.
float rawValue(TamselConfig::ConsiderationRestrictiveness restrictiveness);
// Exact float equality with one of the three minimums; none otherwise (NaN included).
std::optional<TamselConfig::ConsiderationRestrictiveness> considerationRestrictivenessFromRawValue(float raw);
// "lazy", "regular", "strict"
QString caseName(TamselConfig::ConsiderationRestrictiveness restrictiveness);
size_t qHash(TamselConfig::ConsiderationRestrictiveness restrictiveness, size_t seed = 0);

} // namespace tamsel
