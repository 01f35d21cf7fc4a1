#pragma once
// Reads and writes the usage values in a user-defaults store in their fixed
// byte layouts (8-byte little-endian integers and dates, compact JSON for the
// used builds, plain strings), migrating the keys of the earlier release once.
#include "Platform/UserDefaults.h"
#include "Statistics/Date.h"
#include "Statistics/UsageValues.h"

#include <QStringList>
#include <optional>

namespace tamsel {

class UsageValueStore {
public:
    explicit UsageValueStore(platform::UserDefaults& defaults) : m_defaults(defaults) {}

    platform::UserDefaults& defaults() const { return m_defaults; }

    static QByteArray integerBytes(qint64 value);
    // The first eight bytes, little-endian, padded with zero bytes when shorter.
    static qint64 integerFromBytes(const QByteArray& bytes);

    qint64 loadIncrementalValue(const QString& key) const;
    void storeIncrementalValue(const QString& key, qint64 value) const;
    std::optional<Date> loadPointInTimeValue(const QString& key) const;
    // No date writes nothing: the stored date stays.
    void storePointInTimeValue(const QString& key, const std::optional<Date>& date) const;
    qint64 loadDurationValue(const QString& key) const;
    void storeDurationValue(const QString& key, qint64 value) const;
    QStringList loadUsedBuildVersions() const;
    void storeUsedBuildVersions(const QStringList& builds) const;
    QString loadReviewedBuildVersion() const;
    void storeReviewedBuildVersion(const QString& build) const;

    // Every value, loaded in field order (the legacy migrations run in that order).
    UsageValues loadAll() const;
    // Stores every value of one kind.
    void store(UsageValues::Kind kind, const UsageValues& values) const;

private:
    qint64 readInteger(const QString& key) const;
    std::optional<Date> readDate(const QString& key) const;

    platform::UserDefaults& m_defaults;
};

} // namespace tamsel
