#include "Statistics/Date.h"

#include "Statistics/Clock.h"

#include <QTimeZone>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tamsel {

Date Date::fromDateTime(const QDateTime& dateTime)
{
    return Date{double(dateTime.toMSecsSinceEpoch()) / 1000.0 - unixOffset};
}

Date Date::fromData(const QByteArray& data)
{
    unsigned char bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(bytes, data.constData(), size_t(std::min<qsizetype>(data.size(), 8)));
    const quint64 bits = qFromLittleEndian<quint64>(bytes);
    double seconds = 0;
    std::memcpy(&seconds, &bits, sizeof seconds);
    return Date{seconds};
}

Date Date::fromComponents(int year, int month, int day, std::optional<int> hour, std::optional<int> minute,
                          std::optional<int> second)
{
    const QDate date(year, month, day);
    const QTime time(hour.value_or(0), minute.value_or(0), second.value_or(0));
    const QDateTime dateTime(date, time, QTimeZone::utc());
    if (!date.isValid() || !time.isValid() || !dateTime.isValid()) {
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

QDateTime Date::toDateTime() const
{
    const double ms = std::floor((secondsSinceReferenceDate + unixOffset) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), QTimeZone::utc());
}

QString Date::description() const
{
    return toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

} // namespace tamsel
