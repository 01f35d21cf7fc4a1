/*
 * Computes day, week and month boundaries by converting a moment to the calendar's zone, working
 * on the calendar day there, and converting back through startOf() or zone-aware day steps.
 * Invalid input is answered by each helper's own neutral value: nothing, an empty text or list, a
 * fixed number, or the input itself. monthlyDates() combines the month boundaries with dates() to
 * produce the padded list a grid is laid out from.
 */
#include "Ostrel/Foundation/Calendar/DateHelpers.h"

namespace ostrel {
namespace {
// Turns an invalid result into nothing, so that callers of the optional helpers need a single
// check.
std::optional<QDateTime> valid(const QDateTime& date)
{
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString formatted(const QDateTime& date, const Calendar& calendar, const QString& format)
{
    if (!date.isValid()) return {};
    return calendar.locale.toString(date.toTimeZone(calendar.timeZone), format);
}

// The same moment of the day, so many days later in the calendar's zone.
QDateTime addingDays(const QDateTime& date, qint64 days, const Calendar& calendar)
{
    return date.toTimeZone(calendar.timeZone).addDays(days);
}
} // namespace

QList<QDateTime> dates(const QDateTime& date, const QDateTime& until, const Calendar& calendar)
{
    QList<QDateTime> out;
    if (!date.isValid() || !until.isValid() || date >= until) return out;
    const QDateTime from = date.toTimeZone(calendar.timeZone);
    const QDateTime to = until.toTimeZone(calendar.timeZone);
    // Whole days between the two: the calendar-day difference, one less when the
    // time of day has not yet come round.
    qint64 days = from.date().daysTo(to.date());
    // From the 1st at 10:00 to the 3rd at 09:00 the dates differ by 2, but the 3rd at 10:00 is too
    // late, so one is taken off and the 1st and 2nd remain.
    if (from.addDays(days) > to) --days;
    // Inclusive at both ends: a span shorter than a day still yields the starting date.
    for (qint64 n = 0; n <= days; ++n) {
        const QDateTime day = from.addDays(n);
        if (day.isValid()) out << day;
    }
    return out;
}

UUIDDate uuidDate(const QDateTime& date) { return UUIDDate(std::nullopt, date); }

QList<UUIDDate> uuidDates(const QList<QDateTime>& dates)
{
    QList<UUIDDate> out;
    out.reserve(dates.size());
    for (const QDateTime& date : dates) out << uuidDate(date);
    return out;
}

QList<UUIDDate> monthlyDates(int year, int month, const Calendar& calendar)
{
    const QDate first(year, month, 1);
    // Month 13, for example, forms no valid date and ends here with an empty list.
    if (!first.isValid()) return {};
    const auto firstDay = firstDayOfMonth(calendar.startOf(first), calendar);
    const auto lastDay = firstDay ? lastDayOfMonth(*firstDay, calendar) : std::nullopt;
    if (!firstDay || !lastDay) return {};
    // Both ends are starts of days, so the last day is included: 30 steps give the 31 dates of
    // January.
    const QList<QDateTime> days = dates(*firstDay, *lastDay, calendar);
    if (days.isEmpty()) return {};

    QList<UUIDDate> cells;
    // One placeholder for each weekday before the 1st: a month starting on Wednesday in a Monday
    // week has ordinal 3 and gets two.
    for (int i = 1; i < calendar.weekdayOrdinal(first); ++i) cells << UUIDDate();
    cells << uuidDates(days);
    // Fills up the last row, not a fixed six rows. Two placeholders and 31 days make 33, and (42 -
    // 33) % 7 = 2 completes 35; 28 cells need none. At most 6 + 31 = 37 cells can be present, so
    // 42 is never exceeded.
    const qsizetype trailing = cells.size() < 42 ? (42 - cells.size()) % 7 : 0;
    for (qsizetype i = 0; i < trailing; ++i) cells << UUIDDate();
    return cells;
}

bool isToday(const QDateTime& date, const Calendar& calendar)
{
    // Takes the present from the calendar's own clock, so replacing that clock changes what counts
    // as today.
    return date.isValid() && calendar.dayOf(date) == calendar.dayOf(calendar.now());
}

bool isPast(const QDateTime& date, const QDateTime& now) { return date < now; }

bool isHappening(const QDateTime& date, const QDateTime& start, const QDateTime& end) { return start <= date && date <= end; }

bool isWeekend(const QDateTime& date, const Calendar& calendar)
{
    // 0 is no weekday in Qt, so an invalid date is not a weekend. Saturday and Sunday are fixed
    // and do not follow the locale.
    const int day = date.isValid() ? calendar.dayOf(date).dayOfWeek() : 0;
    return day == Qt::Saturday || day == Qt::Sunday;
}

int weekday(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return -1;
    // The position depends on the calendar's first weekday: Sunday is 7 in a Monday week and 1 in
    // a Sunday week.
    return calendar.weekdayOrdinal(calendar.dayOf(date));
}

// This is the ISO week, which may belong to the neighbouring year: 1 January 2021 lies in week 53,
// although year() gives 2021.
int weekNumber(const QDateTime& date, const Calendar& calendar) { return date.isValid() ? calendar.dayOf(date).weekNumber() : 0; }
int year(const QDateTime& date, const Calendar& calendar) { return date.isValid() ? calendar.dayOf(date).year() : 0; }
int month(const QDateTime& date, const Calendar& calendar) { return date.isValid() ? calendar.dayOf(date).month() : 0; }

int daysOfYear(const QDateTime& date, const Calendar& calendar) { return date.isValid() ? calendar.dayOf(date).daysInYear() : 365; }
int daysOfMonth(const QDateTime& date, const Calendar& calendar) { return date.isValid() ? calendar.dayOf(date).daysInMonth() : 30; }

std::optional<QDateTime> firstDayOfWeek(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return std::nullopt;
    const QDate day = calendar.dayOf(date);
    // Goes back by the ordinal less one: Wednesday, 3 in a Monday week, moves by -2 days, and the
    // first weekday by 0.
    return valid(calendar.startOf(day.addDays(1 - calendar.weekdayOrdinal(day))));
}

std::optional<QDateTime> lastDayOfWeek(const QDateTime& date, const Calendar& calendar)
{
    const auto first = firstDayOfWeek(date, calendar);
    if (!first) return std::nullopt;
    // The result is the start of the last day, not its end, because the step keeps the time of
    // day.
    return valid(addingDays(*first, 6, calendar));
}

std::optional<QDateTime> firstDayOfMonth(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return std::nullopt;
    const QDate day = calendar.dayOf(date);
    return valid(calendar.startOf(QDate(day.year(), day.month(), 1)));
}

std::optional<QDateTime> lastDayOfMonth(const QDateTime& date, const Calendar& calendar)
{
    const auto first = firstDayOfMonth(date, calendar);
    if (!first) return std::nullopt;
    // Going to the next month's 1st and back one day avoids any table of month lengths: 1 February
    // 2024 becomes 1 March, then 29 February.
    return valid(first->toTimeZone(calendar.timeZone).addMonths(1).addDays(-1));
}

QDateTime startOfDay(const QDateTime& date, const Calendar& calendar)
{
    // The return type has no empty state, so an invalid date is handed back as it came.
    if (!date.isValid()) return date;
    return calendar.startOf(calendar.dayOf(date));
}

std::optional<QDateTime> startOfYesterday(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return std::nullopt;
    // Steps the calendar day before finding its start; subtracting 24 hours would miss on days
    // that a clock change makes 23 or 25 hours long.
    return valid(calendar.startOf(calendar.dayOf(date).addDays(-1)));
}

std::optional<QDateTime> endOfDay(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return std::nullopt;
    // Ends on a whole second, so a moment such as 23:59:59.500 lies after it.
    return valid(QDateTime(calendar.dayOf(date), QTime(23, 59, 59), calendar.timeZone));
}

std::optional<QDateTime> endOfTomorrow(const QDateTime& date, const Calendar& calendar)
{
    const auto end = endOfDay(date, calendar);
    if (!end) return std::nullopt;
    // Moves by a calendar day in the zone, so the result stays at 23:59:59 across an ordinary
    // clock change.
    return valid(addingDays(*end, 1, calendar));
}

QDateTime startOfMinute(const QDateTime& date, const Calendar& calendar)
{
    if (!date.isValid()) return date;
    const QDateTime local = date.toTimeZone(calendar.timeZone);
    const QTime time = local.time();
    // Rebuilding the time from hour and minute drops milliseconds as well as seconds: 10:42:37.500
    // becomes 10:42:00.
    const QDateTime minute(local.date(), QTime(time.hour(), time.minute(), 0), calendar.timeZone);
    return minute.isValid() ? minute : date;
}

QString weekdayName(const QDateTime& date, const Calendar& calendar) { return formatted(date, calendar, QStringLiteral("dddd")); }
QString weekdayNameAbbrev(const QDateTime& date, const Calendar& calendar) { return formatted(date, calendar, QStringLiteral("ddd")); }

QString weekdayNameAbbrevOneCharacter(const QDateTime& date, const Calendar& calendar)
{
    // Qt has no narrow weekday pattern; the locale's narrow day name is the one-letter form.
    if (!date.isValid()) return {};
    // dayName() counts Monday 1 to Sunday 7 just as dayOfWeek() does; the calendar's own ordinal
    // would name the wrong day in a Sunday week.
    return calendar.locale.dayName(calendar.dayOf(date).dayOfWeek(), QLocale::NarrowFormat);
}

QString dayOfMonthTwoDigits(const QDateTime& date, const Calendar& calendar) { return formatted(date, calendar, QStringLiteral("dd")); }
QString dayOfMonthOneDigit(const QDateTime& date, const Calendar& calendar) { return formatted(date, calendar, QStringLiteral("d")); }

QString isoString(const QDateTime& date)
{
    if (!date.isValid()) return {};
    // The day is taken after the conversion, so 00:30 on 2 March at UTC+1 gives 1 March.
    return date.toUTC().date().toString(Qt::ISODate);
}

} // namespace ostrel
