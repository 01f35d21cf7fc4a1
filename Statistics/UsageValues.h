#pragma once
// The usage values the recorder keeps in memory and the review decision reads,
// as plain data, and the four kinds they are written by (one queue each).
#include "Statistics/Date.h"

#include <QStringList>
#include <optional>

namespace tamsel {

struct UsageValues {
    enum class Kind { single, incremental, pointInTime, duration };

    QStringList appUsedBuildVersions;
    QString appReviewedBuildVersion;
    qint64 appLaunches = 0;
    qint64 appPrimaryActions = 0;
    qint64 appSecondaryActions = 0;
    qint64 appReviewRequestCount = 0;
    std::optional<Date> appFirstLaunchDate;
    std::optional<Date> appLastReviewRequestDate;
    std::optional<Date> appLastAppStorePresentationDate;
    qint64 appActiveDuration = 0;
};

} // namespace tamsel
