/*
 * Translates usage value keys to their stored texts and back, with one constant table per enum.
 * Both directions read the same table, so a text has to be maintained in one place here.
 * UsageValueStore reads and writes under these texts, so a changed text leaves the values already
 * stored under the old one unread.
 */
#include "Statistics/UsageValueKey.h"

#include "Platform/EnumTable.h"

namespace tamsel {

namespace {
constexpr platform::EnumTable<IncrementalValueKey, const char*, 5> incrementalKeys{{
    {IncrementalValueKey::appLaunches, "app.launches"},
    {IncrementalValueKey::appPrimaryActions, "app.primary.actions"},
    {IncrementalValueKey::appSecondaryActions, "app.secondary.actions"},
    {IncrementalValueKey::appTakenScreenshots, "app.taken.screenshots"},
    {IncrementalValueKey::appReviewRequestCount, "app.review.requests"},
}};
// The build stops when isComplete rejects the table. The size in the table's type, here 5, has to
// grow with an added row.
static_assert(platform::isComplete(incrementalKeys));

// The legacyKeys table in UsageValueStore.cpp repeats these texts as literals. A text changed only
// here no longer matches there, and its old date is not migrated.
constexpr platform::EnumTable<PointInTimeValueKey, const char*, 3> pointInTimeKeys{{
    {PointInTimeValueKey::appFirstLaunchDate, "app.first.launch.date"},
    {PointInTimeValueKey::appLastReviewRequestDate, "app.last.rr.date"},
    {PointInTimeValueKey::appLastAppStorePresentationDate, "app.last.asp.date"},
}};
static_assert(platform::isComplete(pointInTimeKeys));

constexpr platform::EnumTable<DurationValueKey, const char*, 1> durationKeys{{
    {DurationValueKey::appActiveDuration, "app.active.duration"},
}};
static_assert(platform::isComplete(durationKeys));
} // namespace

QString rawValue(IncrementalValueKey key) { return platform::rawTextIn(incrementalKeys, key); }
QString rawValue(PointInTimeValueKey key) { return platform::rawTextIn(pointInTimeKeys, key); }
QString rawValue(DurationValueKey key) { return platform::rawTextIn(durationKeys, key); }

std::optional<IncrementalValueKey> incrementalValueKeyFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(incrementalKeys, raw); }
std::optional<PointInTimeValueKey> pointInTimeValueKeyFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(pointInTimeKeys, raw); }
std::optional<DurationValueKey> durationValueKeyFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(durationKeys, raw); }

QList<IncrementalValueKey> allIncrementalValueKeys() { return platform::allCasesIn(incrementalKeys); }

} // namespace tamsel
