/*
 * Supplies the current time in UTC, the local hour and weekday derived from it, and a steady
 * counter for measuring durations.
 */
#include "Statistics/Clock.h"

#include <QElapsedTimer>

namespace tamsel {

Date Clock::now() const
{
    return Date::fromDateTime(QDateTime::currentDateTimeUtc());
}

qint64 Clock::monotonicMilliseconds() const
{
    // Starts at the first call and is shared by all clocks, so only differences between readings
    // carry meaning.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

QTimeZone Clock::timeZone() const
{
    return QTimeZone::systemTimeZone();
}

int Clock::hour() const
{
    return now().toDateTime().toTimeZone(timeZone()).time().hour();
}

int Clock::weekday() const
{
    const int isoDay = now().toDateTime().toTimeZone(timeZone()).date().dayOfWeek();
    // Qt counts Monday as 1 and Sunday as 7; this makes Sunday 1, Monday 2 and Saturday 7.
    return isoDay % 7 + 1;
}

const Clock& Clock::system()
{
    static const Clock clock;
    return clock;
}

} // namespace tamsel
