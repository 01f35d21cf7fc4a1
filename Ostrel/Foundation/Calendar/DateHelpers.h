#pragma once
// Day, week and month boundaries, counts and names of days, the ISO date of
// exported file names and the month list of a calendar grid. Each helper names
// the calendar it works in: "fixed" helpers default to Calendar::noTimezone(),
// "current" ones to Calendar::current(); none mixes the two.
#include "Ostrel/Foundation/Calendar/Calendar.h"
#include "Ostrel/Foundation/Calendar/UUIDDate.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace ostrel {

// Every day from the date up to the given one, each at the date's time of day;
// empty when the date is not earlier. Fixed.
QList<QDateTime> dates(const QDateTime& date, const QDateTime& until, const Calendar& calendar = Calendar::noTimezone());
UUIDDate uuidDate(const QDateTime& date);
QList<UUIDDate> uuidDates(const QList<QDateTime>& dates);
// The cells of a month grid: placeholders before the 1st, one record per day
// (00:00 in the calendar's zone), placeholders completing the last row of seven.
// Empty for a month the calendar cannot form. Fixed.
QList<UUIDDate> monthlyDates(int year, int month, const Calendar& calendar = Calendar::noTimezone());

bool isToday(const QDateTime& date, const Calendar& calendar = Calendar::current());
bool isPast(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTimeUtc());
// start <= date <= end; false for every date when the start lies after the end.
bool isHappening(const QDateTime& date, const QDateTime& start, const QDateTime& end);

// Fixed.
bool isWeekend(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
int weekday(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone()); // 1...7, -1 for an invalid date
int weekNumber(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
int year(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
int month(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
int daysOfYear(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone()); // 365 when unknown
int daysOfMonth(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone()); // 30 when unknown
std::optional<QDateTime> firstDayOfWeek(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
std::optional<QDateTime> lastDayOfWeek(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
std::optional<QDateTime> firstDayOfMonth(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());
std::optional<QDateTime> lastDayOfMonth(const QDateTime& date, const Calendar& calendar = Calendar::noTimezone());

// Current.
QDateTime startOfDay(const QDateTime& date, const Calendar& calendar = Calendar::current());
std::optional<QDateTime> startOfYesterday(const QDateTime& date, const Calendar& calendar = Calendar::current());
std::optional<QDateTime> endOfDay(const QDateTime& date, const Calendar& calendar = Calendar::current());
std::optional<QDateTime> endOfTomorrow(const QDateTime& date, const Calendar& calendar = Calendar::current());
QDateTime startOfMinute(const QDateTime& date, const Calendar& calendar = Calendar::current());

// Names and day numbers in the calendar's locale and zone ("EEEE", "EEE", "EEEEE", "dd", "d").
// A grid's cells are labelled in the grid's own calendar, so that a day reads as itself in every zone.
QString weekdayName(const QDateTime& date, const Calendar& calendar = Calendar::current());
QString weekdayNameAbbrev(const QDateTime& date, const Calendar& calendar = Calendar::current());
QString weekdayNameAbbrevOneCharacter(const QDateTime& date, const Calendar& calendar = Calendar::current());
QString dayOfMonthTwoDigits(const QDateTime& date, const Calendar& calendar = Calendar::current());
QString dayOfMonthOneDigit(const QDateTime& date, const Calendar& calendar = Calendar::current());

// The date in GMT as "yyyy-MM-dd"; exported file names start with it.
QString isoString(const QDateTime& date);

} // namespace ostrel
