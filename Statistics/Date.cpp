/*
 * Converts between seconds counted from 2001 and QDateTime, calendar components and the eight-byte
 * stored form. QDateTime conversions go through milliseconds from 1970, shifted by unixOffset,
 * while the stored form copies the bits untouched, so a NaN or an infinity can come back from it.
 * That is why toDateTime checks isValid before converting, and description builds on its result.
 */
#include "Statistics/Date.h"

#include "Statistics/Clock.h"

#include <QTimeZone>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tamsel {

Date Date::fromDateTime(const QDateTime& dateTime)
{
    return Date{double(dateTime.toMSecsSinceEpoch()) / 1000.0 - unixOffset};
}

Date Date::fromData(const QByteArray& data)
{
    unsigned char bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // The copy stops at the shorter of the data and eight bytes; the zeroed array supplies the
    // rest, so empty data gives 0.0, the reference date itself.
    std::memcpy(bytes, data.constData(), size_t(std::min<qsizetype>(data.size(), 8)));
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double seconds = 0;
    std::memcpy(&seconds, &bits, sizeof seconds);
    return Date{seconds};
}

Date Date::fromComponents(int year, int month, int day, std::optional<int> hour, std::optional<int> minute,
                          std::optional<int> second)
{
    // Out-of-range components roll over as the calendar counts on: 30 February is
    // 2 March (or 1 March in a leap year), month 13 is January of the next year, hour 24 the next day.
    const qint64 monthIndex = qint64(month) - 1;
    // The year has to round down, which plain division does not do below zero: month 0 has index
    // -1, giving year - 1 here and month 12 on the next line.
    const qint64 years = year + (monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12));
    const int monthOfYear = int(monthIndex - (years - year) * 12) + 1;
    const QDate first = years >= std::numeric_limits<int>::min() && years <= std::numeric_limits<int>::max() && years != 0
        ? QDate(int(years), monthOfYear, 1)
        : QDate();
    // Counting days from the first of the month makes day 0 the last day of the month before.
    const QDate date = first.isValid() ? first.addDays(qint64(day) - 1) : QDate();
    const qint64 seconds = qint64(hour.value_or(0)) * 3600 + qint64(minute.value_or(0)) * 60 + second.value_or(0);
    const QDateTime dateTime = date.isValid() ? QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(seconds) : QDateTime();
    if (!dateTime.isValid()) {
        std::fputs("Unable to determine Date from components.\n", stdout);
        return fromDateTime(QDateTime::currentDateTimeUtc());
    }
    return fromDateTime(dateTime);
}

bool Date::isInPast() const
{
    return isInPast(Clock::system().now());
}

QByteArray Date::data() const
{
    quint64 bits = 0;
    std::memcpy(&bits, &secondsSinceReferenceDate, sizeof bits);
    QByteArray out(8, '\0');
    qToLittleEndian<quint64>(bits, out.data());
    return out;
}

bool Date::isValid() const
{
    // What QDateTime can hold, and far beyond any date this program stores.
    return std::isfinite(secondsSinceReferenceDate) && std::fabs(secondsSinceReferenceDate) < 1e15;
}

QDateTime Date::toDateTime() const
{
    if (!isValid()) return {};
    // Rounds down rather than toward zero, so times before 1970 do not move forward; the isValid
    // limit keeps the product within qint64.
    const double ms = std::floor((secondsSinceReferenceDate + unixOffset) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc());
}

QString Date::description() const
{
    return toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

} // namespace tamsel
