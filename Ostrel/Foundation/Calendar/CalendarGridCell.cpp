/*
 * Turns the month list of monthlyDates() into grid cells, then optionally puts a row of weekday
 * names in front and a week cell at the head of each row. The names go in first, because the week
 * column is spaced over the finished rows. The label methods format a cell's date on demand in the
 * grid's zone.
 */
#include "Ostrel/Foundation/Calendar/CalendarGridCell.h"

#include "Ostrel/Foundation/Calendar/DateHelpers.h"

#include <QHashFunctions>

namespace ostrel {
namespace {
// Swaps the locale alone; the zone stays the grid's, as another zone could move a midnight date to
// the neighbouring day.
Calendar labelling(const Calendar& grid, const QLocale& locale)
{
    Calendar calendar = grid;
    calendar.locale = locale;
    return calendar;
}
} // namespace

// Each cell gets a fresh random id, which equality and hashing include, so two grids built for the
// same month do not compare equal.
CalendarGridCell::CalendarGridCell(UUIDDate uuidDate, bool isDayNameCell, bool isCalendarWeekCell)
    : id(randomUuid()), uuidDate(std::move(uuidDate)), isDayNameCell(isDayNameCell), isCalendarWeekCell(isCalendarWeekCell)
{
}

QList<CalendarGridCell> CalendarGridCell::cells(int year, int month, bool showsDayNamesRow, bool showsCalendarWeekColumn,
    const Calendar& calendar)
{
    QList<CalendarGridCell> cells;
    for (const UUIDDate& record : monthlyDates(year, month, calendar)) cells << CalendarGridCell(record, false, false);
    // A failed month is empty; a four-row month (28 cells) is a whole grid like any other.
    if (cells.size() < 28) return {};

    if (showsDayNamesRow) {
        // The second row always holds seven dated days, one of each weekday.
        QList<CalendarGridCell> names;
        // Copies the whole record, so a name cell shares its uuidDate with the day below; its own
        // id and the flag tell them apart.
        for (qsizetype i = 7; i <= 13; ++i) names << CalendarGridCell(cells.at(i).uuidDate, true, false);
        cells = names + cells;
    }

    if (showsCalendarWeekColumn) {
        const qsizetype count = cells.size();
        // Each insertion lengthens a row from 7 to 8, so the next row starts 8 further on. With 35
        // cells, p takes 0, 8, 16, 24 and 32, giving five week cells and 40 in total.
        for (qsizetype p = 0; p < count; p += 8) {
            std::optional<QDateTime> date;
            if (p != 0) {
                // The week cell is not inserted yet, so the row still occupies p to p + 6. Leading
                // placeholders are passed over until a dated cell is found.
                for (qsizetype i = p; i < p + 7 && i < cells.size() && !date; ++i) date = cells.at(i).uuidDate.date;
            }
            cells.insert(p, CalendarGridCell(UUIDDate(std::nullopt, date), false, true));
        }
    }
    return cells;
}

QString CalendarGridCell::weekdayName(const QLocale& locale, const Calendar& grid) const
{
    return uuidDate.date ? ostrel::weekdayName(*uuidDate.date, labelling(grid, locale)) : QString();
}

QString CalendarGridCell::weekdayNameAbbrev(const QLocale& locale, const Calendar& grid) const
{
    return uuidDate.date ? ostrel::weekdayNameAbbrev(*uuidDate.date, labelling(grid, locale)) : QString();
}

QString CalendarGridCell::dayOfMonth(const QLocale& locale, const Calendar& grid) const
{
    return uuidDate.date ? dayOfMonthOneDigit(*uuidDate.date, labelling(grid, locale)) : QString();
}

QString CalendarGridCell::calendarWeek(const Calendar& grid) const
{
    // Uses the ISO week, which runs from Monday whatever the grid's first weekday is.
    return uuidDate.date ? QString::number(weekNumber(*uuidDate.date, grid)) : QString();
}

size_t qHash(const CalendarGridCell& cell, size_t seed)
{
    // Covers the same four fields as the defaulted equality; a field added to the cell takes part
    // in equality by itself but has to be added here by hand.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, cell.id);
    seed = combine(seed, qHash(cell.uuidDate));
    seed = combine(seed, cell.isDayNameCell);
    return combine(seed, cell.isCalendarWeekCell);
}

} // namespace ostrel
