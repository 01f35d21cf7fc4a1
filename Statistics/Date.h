#pragma once
// A point in time as seconds since 2001-01-01 00:00:00 UTC (binary64), the
// form every stored date of the package takes; round trips through its 8-byte
// encoding bit for bit.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tamsel {

struct Date {
    static constexpr double unixOffset = 978307200.0;

    double secondsSinceReferenceDate = 0.0;

    static Date fromSecondsSinceReferenceDate(double seconds) { return Date{seconds}; }
    static Date fromDateTime(const QDateTime& dateTime);
    // Reads the first eight bytes as a little-endian binary64, padding shorter data with zero bytes.
    static Date fromData(const QByteArray& data);
    // The fixed ISO-8601 calendar in UTC, out-of-range components rolling over (30 February
    // is 2 March); the current date when the components make no date.
    static Date fromComponents(int year, int month, int day, std::optional<int> hour = {},
                               std::optional<int> minute = {}, std::optional<int> second = {});

    QByteArray data() const;
    // False for a NaN, an infinity or a time too far off to be a calendar date (as data may hold).
    bool isValid() const;
    // An invalid QDateTime when the date is not valid.
    QDateTime toDateTime() const;
    // "2023-08-14 00:00:00 +0000"
    QString description() const;

    double timeIntervalSince(const Date& other) const { return secondsSinceReferenceDate - other.secondsSinceReferenceDate; }
    bool isLater(const Date& other) const { return timeIntervalSince(other) > 0; }
    // Strictly before now: a date equal to now is not in the past.
    bool isInPast() const;
    bool isInPast(const Date& now) const { return now.timeIntervalSince(*this) > 0; }
    Date addingTimeInterval(double seconds) const { return Date{secondsSinceReferenceDate + seconds}; }

    friend bool operator==(const Date&, const Date&) = default;
};

} // namespace tamsel
