#pragma once
// The names of the usage values: each case's raw value is its user-defaults key
// (for the counters also the suffix of their notification name). The recorder
// names them Tamsel::IncrementalValueKey, Tamsel::PointInTimeValueKey and
// Tamsel::DurationValueKey.
#include <QList>
#include <QString>
#include <optional>

namespace tamsel {

enum class IncrementalValueKey { appLaunches, appPrimaryActions, appSecondaryActions, appTakenScreenshots, appReviewRequestCount };
enum class PointInTimeValueKey { appFirstLaunchDate, appLastReviewRequestDate, appLastAppStorePresentationDate };
enum class DurationValueKey { appActiveDuration };

QString rawValue(IncrementalValueKey key);
QString rawValue(PointInTimeValueKey key);
QString rawValue(DurationValueKey key);
std::optional<IncrementalValueKey> incrementalValueKeyFromRawValue(const QString& raw);
std::optional<PointInTimeValueKey> pointInTimeValueKeyFromRawValue(const QString& raw);
std::optional<DurationValueKey> durationValueKeyFromRawValue(const QString& raw);
QList<IncrementalValueKey> allIncrementalValueKeys();

} // namespace tamsel
