/*
 * Builds the two standard calendars and does the weekday arithmetic that the date helpers and the
 * month grid rely on.
 */
#include "Ostrel/Foundation/Calendar/Calendar.h"

namespace ostrel {

Calendar Calendar::noTimezone()
{
    Calendar calendar;
    calendar.locale = QLocale(QStringLiteral("en_US_POSIX"));
    calendar.timeZone = QTimeZone::utc();
    // An invalid zone would make the converted dates invalid too, so the system zone stands in.
    if (!calendar.timeZone.isValid()) calendar.timeZone = QTimeZone::systemTimeZone();
    calendar.firstWeekday = 2;
    return calendar;
}

Calendar Calendar::current()
{
    Calendar calendar;
    calendar.locale = QLocale();
    calendar.timeZone = QTimeZone::systemTimeZone();
    // Qt counts Monday 1 ... Sunday 7; the calendar counts Sunday 1 ... Saturday 7.
    calendar.firstWeekday = int(calendar.locale.firstDayOfWeek()) % 7 + 1;
    return calendar;
}

int Calendar::weekdayOrdinal(const QDate& day) const
{
    const int weekday = day.dayOfWeek() % 7 + 1; // Sunday 1 ... Saturday 7
    // Adding 7 keeps the remainder from going negative: with weeks from Monday (2), Sunday gives
    // (1 - 2 + 7) % 7 + 1 = 7.
    return (weekday - firstWeekday + 7) % 7 + 1;
}

// Where a clock change skips midnight, this is the first moment that exists on that day, not
// 00:00.
QDateTime Calendar::startOf(const QDate& day) const { return day.startOfDay(timeZone); }

} // namespace ostrel
