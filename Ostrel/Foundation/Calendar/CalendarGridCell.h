#pragma once
// One cell of a month drawn as a grid: a day (or a placeholder), a weekday-name
// cell of the optional first row, or a calendar-week cell of the optional first
// column. cells() lays out a month in reading order, row by row.
#include "Ostrel/Foundation/Calendar/Calendar.h"
#include "Ostrel/Foundation/Calendar/UUIDDate.h"

#include <QList>
#include <QUuid>

namespace ostrel {

struct CalendarGridCell {
    QUuid id;
    UUIDDate uuidDate;
    bool isDayNameCell = false;
    bool isCalendarWeekCell = false;

    CalendarGridCell(UUIDDate uuidDate, bool isDayNameCell, bool isCalendarWeekCell);

    // Weeks start on the calendar's first weekday (Monday in the fixed calendar).
    static QList<CalendarGridCell> cells(int year, int month, bool showsDayNamesRow, bool showsCalendarWeekColumn,
        const Calendar& calendar = Calendar::noTimezone());

    // The cell's labels, in the grid's calendar with the reader's locale: the day
    // a cell stands for reads the same in every time zone. Empty for a placeholder.
    QString weekdayName(const QLocale& locale = QLocale(), const Calendar& grid = Calendar::noTimezone()) const;
    QString weekdayNameAbbrev(const QLocale& locale = QLocale(), const Calendar& grid = Calendar::noTimezone()) const;
    QString dayOfMonth(const QLocale& locale = QLocale(), const Calendar& grid = Calendar::noTimezone()) const;
    QString calendarWeek(const Calendar& grid = Calendar::noTimezone()) const;

    bool operator==(const CalendarGridCell& other) const = default;
};

size_t qHash(const CalendarGridCell& cell, size_t seed = 0);

} // namespace ostrel
