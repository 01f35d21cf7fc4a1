#pragma once
// The calendar a date helper works in: a time zone, a locale, the first day of
// the week (1 Sunday ... 7 Saturday) and a clock for "now". noTimezone() is the
// fixed one for arithmetic that must not follow the user's zone (GMT,
// en_US_POSIX, weeks from Monday); current() is the user's.
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <functional>

namespace ostrel {

struct Calendar {
    QTimeZone timeZone;
    QLocale locale;
    int firstWeekday = 2;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    static Calendar noTimezone();
    static Calendar current();

    QDate dayOf(const QDateTime& date) const { return date.toTimeZone(timeZone).date(); }
    // Position of the day in its week, 1 (the first weekday) to 7.
    int weekdayOrdinal(const QDate& day) const;
    QDateTime startOf(const QDate& day) const;
};

} // namespace ostrel
