/*
 * Loads and stores the usage values in the user defaults through setting declarations, most of
 * which pair a decoder with an encoder. Loading a count or a date first looks for a value under a
 * legacy key: if the new key holds no data, the legacy value is copied there and returned,
 * otherwise the legacy key is removed and the new one is read. Loads can therefore write to the
 * defaults although the methods are const. The store holds only a reference to the defaults, which
 * must outlive it. loadAll and store are the bulk entry points and share the same keys.
 */
#include "Statistics/UsageValueStore.h"

#include "Platform/Setting.h"
#include "Statistics/TamselLog.h"
#include "Statistics/UsageValueKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace tamsel {

namespace {
const QString legacyReviewedKey = QStringLiteral("reviewedAppVersion");

// Bytes of any length decode, because integerFromBytes pads or cuts them; empty data counts as 0.
// Only a stored value that asData cannot turn into bytes gives none.
std::optional<qint64> decodedCount(const QVariant& stored)
{
    const auto bytes = platform::asData(stored);
    if (!bytes) return std::nullopt;
    return UsageValueStore::integerFromBytes(*bytes);
}

QVariant encodedCount(const qint64& value) { return UsageValueStore::integerBytes(value); }

// Eight bytes of a NaN or an infinity are no point in time.
std::optional<std::optional<Date>> decodedDate(const QVariant& stored)
{
    const auto bytes = platform::asData(stored);
    if (!bytes) return std::nullopt;
    const Date date = Date::fromData(*bytes);
    if (!date.isValid()) return std::nullopt;
    // The outer optional says that decoding worked; the inner one is the setting's own value type,
    // in which none means no date.
    return std::optional<Date>(date);
}

// No date becomes an invalid QVariant. storePointInTimeValue filters that case out before it
// writes.
QVariant encodedDate(const std::optional<Date>& date) { return date ? QVariant(date->data()) : QVariant(); }

// The list is taken whole or not at all: one element that is no string, as in ["12", 7], rejects
// it. An empty array is a valid empty list.
std::optional<QStringList> decodedBuilds(const QVariant& stored)
{
    const auto bytes = platform::asData(stored);
    if (!bytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    QStringList builds;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString()) return std::nullopt;
        builds << value.toString();
    }
    return builds;
}

// Works on a copy, so the caller's list keeps its order and duplicates. The same set of builds
// gives the same bytes in whatever order it arrives. The order is by text, not by number: "10",
// "9", "10" is stored as ["9","10"], since '9' is above '1'.
QVariant encodedBuilds(const QStringList& builds)
{
    QStringList unique = builds;
    unique.removeDuplicates();
    // Descending by code point, so characters beyond the BMP sort above U+E000-U+FFFF.
    std::sort(unique.begin(), unique.end(), [](const QString& a, const QString& b) { return a.toUcs4() > b.toUcs4(); });
    QByteArray json = QJsonDocument(QJsonArray::fromStringList(unique)).toJson(QJsonDocument::Compact);
    // The stored layout escapes every slash (\/); outside strings compact JSON has none.
    json.replace("/", "\\/");
    // JSON parsing reads \/ as a plain slash, so decodedBuilds needs no reverse step.
    return json;
}

// The stored forms of the usage values, all written at once by the recorder's delayed
// writers (PersistedUsageValues). The counters, durations and dates are families: the
// key is the value's name.
const platform::SettingDeclaration<qint64> countSetting{"", 0, std::chrono::milliseconds::zero(), &decodedCount, &encodedCount};
const platform::SettingDeclaration<std::optional<Date>> dateSetting{"", std::nullopt, std::chrono::milliseconds::zero(), &decodedDate, &encodedDate};
// Unlike the two families above, this declaration and the next carry their own key, so their reads
// and writes pass none.
const platform::SettingDeclaration<QStringList> usedBuildsSetting{"app.used.build.versions", {}, std::chrono::milliseconds::zero(), &decodedBuilds, &encodedBuilds};
const platform::SettingDeclaration<QString> reviewedBuildSetting{"app.reviewed.build", QString(), std::chrono::milliseconds::zero()};

// How the earlier value was kept: as a plain integer, as bytes for integerFromBytes, or as a date.
// loadIncrementalValue handles the first two forms and loadPointInTimeValue the third.
enum class LegacyForm { integer, data, date };

// One renamed key. The message is a printf format whose single placeholder must fit the value
// logged with it: %ld for a count, %s for a date's description.
struct Legacy {
    const char* newKey;
    const char* legacyKey;
    LegacyForm form;
    const char* message;
};

// Each newKey must equal the raw value of its enum case, or legacyFor does not find the row.
// Values without a row, such as the review request count and the active duration, are read
// straight from their own key.
const Legacy legacyKeys[] = {
    {"app.launches", "appLaunches", LegacyForm::integer, "Legacy Data Found (appLaunches): %ld"},
    {"app.primary.actions", "primaryActions", LegacyForm::data, "Legacy Data Found (primaryActions): %ld"},
    {"app.secondary.actions", "secondaryActions", LegacyForm::data, "Legacy Data Found (secondaryActions): %ld"},
    {"app.first.launch.date", "firstAppLaunchDate", LegacyForm::date, "Legacy Data Found (firstAppLaunch): %s"},
    {"app.last.rr.date", "lastTryToAskForReview", LegacyForm::date, "Legacy Data Found (lastTryToAskForReview): %s"},
    {"app.last.asp.date", "lastAppStorePresentation", LegacyForm::date, "Legacy Data Found (lastAppStorePresentation): %s"},
};

// Exact, case-sensitive match. The result points into the static table, so it stays valid; null
// means that the key has no predecessor.
const Legacy* legacyFor(const QString& key)
{
    for (const auto& legacy : legacyKeys)
        if (key == QLatin1String(legacy.newKey)) return &legacy;
    return nullptr;
}

// True when the new key already holds data: the legacy key is then dropped.
bool newerDataPresent(platform::UserDefaults& defaults, const QString& key, const QString& legacyKey)
{
    if (!defaults.dataValue(key)) return false;
    logger().debug(QStringLiteral("Did not migrate Legacy Data: Newer data already present."));
    defaults.remove(legacyKey);
    return true;
}
} // namespace

// The byte order is fixed whatever the machine's own is: 258 becomes 02 01 followed by six zero
// bytes.
QByteArray UsageValueStore::integerBytes(qint64 value)
{
    QByteArray out(8, '\0');
    qToLittleEndian<qint64>(value, out.data());
    return out;
}

// The bytes 05 01 give 5 + 256 = 261, and bytes after the eighth are ignored. The padding does not
// extend a sign, so a single FF reads as 255, not -1.
qint64 UsageValueStore::integerFromBytes(const QByteArray& bytes)
{
    unsigned char padded[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(padded, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), 8)));
    return qFromLittleEndian<qint64>(padded);
}

qint64 UsageValueStore::readInteger(const QString& key) const { return countSetting.read(m_defaults, key); }

std::optional<Date> UsageValueStore::readDate(const QString& key) const { return dateSetting.read(m_defaults, key); }

qint64 UsageValueStore::loadIncrementalValue(const QString& key) const
{
    if (const Legacy* legacy = legacyFor(key)) {
        const QString legacyKey = QString::fromLatin1(legacy->legacyKey);
        if (legacy->form == LegacyForm::integer) {
            if (const auto number = m_defaults.integerValue(legacyKey)) {
                logger().debug(platform::fmt(legacy->message, *number));
                // Migration takes two loads. With 41 under appLaunches and nothing under
                // app.launches, the first load writes 41 to the new key, returns it and leaves the
                // old key in place. The second finds data under the new key, drops the old one and
                // falls through to readInteger.
                if (!newerDataPresent(m_defaults, key, legacyKey)) {
                    m_defaults.set(key, integerBytes(*number));
                    return *number;
                }
            }
        } else if (legacy->form == LegacyForm::data) {
            if (const auto bytes = m_defaults.dataValue(legacyKey)) {
                const qint64 number = integerFromBytes(*bytes);
                logger().debug(platform::fmt(legacy->message, number));
                if (!newerDataPresent(m_defaults, key, legacyKey)) {
                    // Copies the bytes as they are instead of encoding the number again. Later
                    // reads decode them with the same function, so they give the same number even
                    // when the length is not eight.
                    m_defaults.set(key, *bytes);
                    return number;
                }
            }
        }
    }
    return readInteger(key);
}

void UsageValueStore::storeIncrementalValue(const QString& key, qint64 value) const { platform::writeSetting(countSetting, value, m_defaults, key); }

std::optional<Date> UsageValueStore::loadPointInTimeValue(const QString& key) const
{
    if (const Legacy* legacy = legacyFor(key); legacy && legacy->form == LegacyForm::date) {
        const QString legacyKey = QString::fromLatin1(legacy->legacyKey);
        // Follows the same two steps as the counts, but the old value is a date object and has to
        // be converted to the byte form that readDate expects.
        if (const auto legacyDate = m_defaults.dateValue(legacyKey)) {
            const Date date = Date::fromDateTime(*legacyDate);
            logger().debug(platform::fmt(legacy->message, date.description()));
            if (!newerDataPresent(m_defaults, key, legacyKey)) {
                m_defaults.set(key, date.data());
                return date;
            }
        }
    }
    return readDate(key);
}

void UsageValueStore::storePointInTimeValue(const QString& key, const std::optional<Date>& date) const
{
    if (date) platform::writeSetting(dateSetting, date, m_defaults, key);
}

// Durations share the counters' eight-byte layout and have no legacy key to look for.
qint64 UsageValueStore::loadDurationValue(const QString& key) const
{
    return readInteger(key);
}

void UsageValueStore::storeDurationValue(const QString& key, qint64 value) const { platform::writeSetting(countSetting, value, m_defaults, key); }

QStringList UsageValueStore::loadUsedBuildVersions() const { return usedBuildsSetting.read(m_defaults); }

void UsageValueStore::storeUsedBuildVersions(const QStringList& builds) const { platform::writeSetting(usedBuildsSetting, builds, m_defaults); }

QString UsageValueStore::loadReviewedBuildVersion() const
{
    // The old reviewed version is discarded, not carried over: the result comes from the new key
    // alone, whether or not the old one was there.
    if (m_defaults.stringValue(legacyReviewedKey)) {
        logger().debug(QStringLiteral("Legacy Data Found (reviewedAppVersion)"));
        m_defaults.remove(legacyReviewedKey);
    }
    return reviewedBuildSetting.read(m_defaults);
}

void UsageValueStore::storeReviewedBuildVersion(const QString& build) const { platform::writeSetting(reviewedBuildSetting, build, m_defaults); }

UsageValues UsageValueStore::loadAll() const
{
    UsageValues values;
    values.appUsedBuildVersions = loadUsedBuildVersions();
    values.appReviewedBuildVersion = loadReviewedBuildVersion();
    values.appLaunches = loadIncrementalValue(rawValue(IncrementalValueKey::appLaunches));
    values.appPrimaryActions = loadIncrementalValue(rawValue(IncrementalValueKey::appPrimaryActions));
    values.appSecondaryActions = loadIncrementalValue(rawValue(IncrementalValueKey::appSecondaryActions));
    values.appReviewRequestCount = loadIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount));
    values.appFirstLaunchDate = loadPointInTimeValue(rawValue(PointInTimeValueKey::appFirstLaunchDate));
    values.appLastReviewRequestDate = loadPointInTimeValue(rawValue(PointInTimeValueKey::appLastReviewRequestDate));
    values.appLastAppStorePresentationDate = loadPointInTimeValue(rawValue(PointInTimeValueKey::appLastAppStorePresentationDate));
    values.appActiveDuration = loadDurationValue(rawValue(DurationValueKey::appActiveDuration));
    return values;
}

// Writes every field of the kind, changed or not, under the keys that loadAll reads. A field added
// to UsageValues needs a line in both methods. Dates that are not set are skipped, so storing
// cannot clear an earlier date.
void UsageValueStore::store(UsageValues::Kind kind, const UsageValues& values) const
{
    switch (kind) {
    case UsageValues::Kind::single:
        storeUsedBuildVersions(values.appUsedBuildVersions);
        storeReviewedBuildVersion(values.appReviewedBuildVersion);
        break;
    case UsageValues::Kind::incremental:
        storeIncrementalValue(rawValue(IncrementalValueKey::appLaunches), values.appLaunches);
        storeIncrementalValue(rawValue(IncrementalValueKey::appPrimaryActions), values.appPrimaryActions);
        storeIncrementalValue(rawValue(IncrementalValueKey::appSecondaryActions), values.appSecondaryActions);
        storeIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount), values.appReviewRequestCount);
        break;
    case UsageValues::Kind::pointInTime:
        storePointInTimeValue(rawValue(PointInTimeValueKey::appFirstLaunchDate), values.appFirstLaunchDate);
        storePointInTimeValue(rawValue(PointInTimeValueKey::appLastReviewRequestDate), values.appLastReviewRequestDate);
        storePointInTimeValue(rawValue(PointInTimeValueKey::appLastAppStorePresentationDate), values.appLastAppStorePresentationDate);
        break;
    case UsageValues::Kind::duration:
        storeDurationValue(rawValue(DurationValueKey::appActiveDuration), values.appActiveDuration);
        break;
    }
}

} // namespace tamsel
