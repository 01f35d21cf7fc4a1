/*
 * Checks the month grid, the date helpers and calendar events against fixed dates. The grid is
 * built in layers: monthlyDates pads a month with undated placeholders to whole weeks, and
 * CalendarGridCell::cells adds an optional row of day names and column of week numbers. Two ways
 * of reading a date run through the tests: some helpers compute in GMT, while others follow the
 * zone, locale and clock of the calendar passed in. Moments close to midnight are chosen so that
 * the two give different days.
 */
#include "Ostrel/Foundation/Calendar/CalendarEvent.h"
#include "Ostrel/Foundation/Calendar/CalendarGridCell.h"
#include "Ostrel/Foundation/Calendar/DateHelpers.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone::utc()); }
// The clock time is read in the given zone, so the same numbers name different moments in
// different zones.
QDateTime at(const QTimeZone& zone, int y, int m, int d, int h, int min = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s), zone); }

// Replaces the zone and locale and leaves the other settings as Calendar::current() has them, so a
// test using this should not depend on those.
Calendar zoned(const QByteArray& zone, const char* locale = "en_US")
{
    Calendar calendar = Calendar::current();
    calendar.timeZone = QTimeZone(zone);
    calendar.locale = QLocale(QString::fromLatin1(locale));
    return calendar;
}

struct Counts {
    int leading = 0, days = 0, trailing = 0;
};
// Undated cells count as leading until the first dated one and as trailing from then on. A gap
// between two days would therefore show up as extra trailing cells and fail the comparison.
Counts counts(const QList<UUIDDate>& cells)
{
    Counts c;
    bool seenDay = false;
    for (const UUIDDate& cell : cells) {
        if (cell.date) { ++c.days; seenDay = true; }
        else if (seenDay) ++c.trailing;
        else ++c.leading;
    }
    return c;
}
} // namespace

TEST(MonthlyDates, PlaceholdersFillTheRowsAroundTheDays)
{
    struct Row { int year, month, leading, days, trailing; };
    // Months starting on each weekday, weeks from Monday; February in a common and a leap year.
    const Row rows[] = {
        {2021, 2, 0, 28, 0},  // Monday, four full rows
        {2022, 2, 1, 28, 6},  // Tuesday
        {2023, 11, 2, 30, 3}, // Wednesday
        {2024, 2, 3, 29, 3},  // Thursday, leap year
        {2023, 9, 4, 30, 1},  // Friday
        {2023, 4, 5, 30, 0},  // Saturday
        {2021, 8, 6, 31, 5},  // Sunday
    };
    // November 2023 starts on a Wednesday, so Monday and Tuesday are placeholders: 2 + 30 + 3 = 35
    // cells, five full weeks.
    for (const Row& row : rows) {
        const auto cells = monthlyDates(row.year, row.month);
        const Counts c = counts(cells);
        EXPECT_EQ(c.leading, row.leading) << row.year << "-" << row.month;
        EXPECT_EQ(c.days, row.days) << row.year << "-" << row.month;
        EXPECT_EQ(c.trailing, row.trailing) << row.year << "-" << row.month;
        EXPECT_EQ(cells.size() % 7, 0);
        // The cell right after the placeholders must be the 1st at midnight GMT, which ties the
        // counts to real dates.
        EXPECT_EQ(*cells.at(row.leading).date, utc(row.year, row.month, 1));
    }
}

TEST(MonthlyDates, WeeksStartingOnSunday)
{
    Calendar sundayFirst = Calendar::noTimezone();
    // Weekday 1 is Sunday here. November 2023 then has three placeholders before its Wednesday and
    // two after the 30th, and February 2015, which starts on a Sunday, needs none.
    sundayFirst.firstWeekday = 1;
    struct Row { int year, month, leading, trailing; };
    for (const Row& row : {Row{2021, 8, 0, 4}, Row{2023, 11, 3, 2}, Row{2021, 2, 1, 6}, Row{2015, 2, 0, 0}}) {
        const Counts c = counts(monthlyDates(row.year, row.month, sundayFirst));
        EXPECT_EQ(c.leading, row.leading) << row.year << "-" << row.month;
        EXPECT_EQ(c.trailing, row.trailing) << row.year << "-" << row.month;
    }
}

TEST(MonthlyDates, ImpossibleMonthsGiveNothing)
{
    // Month 0 and month 13 are refused, not carried over into the neighbouring year.
    EXPECT_TRUE(monthlyDates(2023, 0).isEmpty());
    EXPECT_TRUE(monthlyDates(2023, 13).isEmpty());
    EXPECT_TRUE(CalendarGridCell::cells(2023, 13, true, true).isEmpty());
}

TEST(CalendarGrid, CellsWithAndWithoutTheNameRowAndWeekColumn)
{
    const auto plain = CalendarGridCell::cells(2023, 11, false, false);
    ASSERT_EQ(plain.size(), 35);
    for (const auto& cell : plain) EXPECT_FALSE(cell.isDayNameCell || cell.isCalendarWeekCell);

    const auto both = CalendarGridCell::cells(2023, 11, true, true);
    // The name row and five weeks make six rows, each with a week cell in front of seven days: 6 *
    // 8 = 48.
    ASSERT_EQ(both.size(), 48);
    EXPECT_TRUE(both.at(0).isCalendarWeekCell);
    EXPECT_FALSE(both.at(0).uuidDate.date);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(both.at(i).isDayNameCell);
        // The names are taken from the second week, the 6th to the 12th of November, because the
        // first week may begin with placeholders that have no weekday to show.
        EXPECT_EQ(*both.at(i).uuidDate.date, utc(2023, 11, 5 + i));
    }
    for (int row = 0; row < 6; ++row) EXPECT_TRUE(both.at(row * 8).isCalendarWeekCell) << row;
    EXPECT_EQ(*both.at(8).uuidDate.date, utc(2023, 11, 1)); // the first dated cell of the row, after two placeholders

    const auto weeks = CalendarGridCell::cells(2021, 8, false, true);
    // August 2021 has six placeholders before its 1st, a Sunday, and so spreads over six weeks: 6
    // * 8 = 48 without a name row.
    ASSERT_EQ(weeks.size(), 48);
    EXPECT_FALSE(weeks.at(0).uuidDate.date);
    EXPECT_EQ(*weeks.at(8).uuidDate.date, utc(2021, 8, 2));

    // The day-name cells carry the records of the second row themselves.
    const auto names = CalendarGridCell::cells(2023, 11, true, false);
    ASSERT_EQ(names.size(), 42);
    // Seven name cells and the seven cells of the first week come before index 14, the Monday of
    // the second week. Both cells hold the same date record, but each has its own id, so a view
    // can still tell them apart.
    EXPECT_EQ(names.at(0).uuidDate.id, names.at(7 + 7).uuidDate.id);
    EXPECT_NE(names.at(0).id, names.at(14).id);
}

TEST(CalendarGrid, FourRowFebruaryIsAWholeGrid)
{
    // A 28-day February starting on Monday fills exactly four rows; it is drawn like any month.
    EXPECT_EQ(CalendarGridCell::cells(2021, 2, false, false).size(), 28);
    EXPECT_EQ(CalendarGridCell::cells(2021, 2, true, false).size(), 35);
    const auto both = CalendarGridCell::cells(2021, 2, true, true);
    ASSERT_EQ(both.size(), 40);
    EXPECT_EQ(*both.at(8).uuidDate.date, utc(2021, 2, 1));
    // With eight cells to a row, index 32 opens the fifth row: the names and three weeks come
    // before it.
    EXPECT_EQ(*both.at(32).uuidDate.date, utc(2021, 2, 22));
}

TEST(CalendarGrid, LabelsReadTheGridsOwnDayInEveryZone)
{
    // The 1st of November 2023 at 00:00 GMT is still 31 October in New York.
    const auto cells = CalendarGridCell::cells(2023, 11, false, false);
    // Two placeholders come first, so index 2 is the 1st of the month.
    const CalendarGridCell& first = cells.at(2);
    EXPECT_EQ(first.dayOfMonth(QLocale("en_US")), "1");
    EXPECT_EQ(first.weekdayName(QLocale("en_US")), "Wednesday");
    EXPECT_EQ(first.weekdayName(QLocale("de_DE")), "Mittwoch");
    EXPECT_EQ(first.calendarWeek(), "44");
    EXPECT_EQ(dayOfMonthOneDigit(*first.uuidDate.date, zoned("America/New_York")), "31"); // the user's zone would not
    // A placeholder has no day, and its label is an empty string.
    EXPECT_EQ(cells.at(0).dayOfMonth(), "");
}

TEST(UUIDDate, IdentityEqualityAndDates)
{
    const QString text = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    EXPECT_EQ(UUIDDate(text).id, QUuid::fromString(text));
    // Text that does not parse as a UUID gets a new random one, so two records made from the same
    // bad text differ.
    const UUIDDate fresh(QStringLiteral("not a uuid"));
    EXPECT_FALSE(fresh.id.isNull());
    EXPECT_NE(fresh.id, UUIDDate(QStringLiteral("not a uuid")).id);
    EXPECT_EQ(fresh.id.version(), QUuid::Random);
    EXPECT_EQ(fresh.id.variant(), QUuid::DCE);

    const UUIDDate dated(text, utc(2024, 1, 1));
    const UUIDDate undated(text);
    EXPECT_NE(dated, undated);
    EXPECT_EQ(undated, UUIDDate(text));
    EXPECT_EQ(qHash(undated), qHash(UUIDDate(text)));
    // Equality covers the date as well as the id: the dated record stays apart from the undated
    // pair, which falls together. That needs qHash to agree with the comparison.
    EXPECT_EQ(QSet<UUIDDate>({dated, undated, UUIDDate(text)}).size(), 2);

    const auto list = dates({UUIDDate(std::nullopt, utc(2024, 1, 1)), UUIDDate(), UUIDDate(std::nullopt, utc(2024, 1, 3))});
    ASSERT_EQ(list.size(), 3);
    // An undated record keeps its place as an empty entry, so positions in the result match those
    // in the input.
    EXPECT_FALSE(list.at(1));
    EXPECT_EQ(*list.at(2), utc(2024, 1, 3));
}

TEST(DateHelpers, DaysUntil)
{
    const QDateTime start = utc(2024, 3, 5, 10);
    EXPECT_TRUE(dates(start, start).isEmpty());
    EXPECT_TRUE(dates(start, start.addSecs(-1)).isEmpty());
    // Steps of one day from the start are taken while they lie before the end. The end is 7 March
    // at 13:00, so the 5th, 6th and 7th at 10:00 all count, each keeping the start's time of day.
    const auto three = dates(start, start.addSecs(2 * 86400 + 3 * 3600));
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three.at(2), utc(2024, 3, 7, 10));
    EXPECT_EQ(dates(start, start.addSecs(86399)).size(), 1);
    EXPECT_TRUE(dates(QDateTime(), start).isEmpty());
}

TEST(DateHelpers, FixedCalendarMembersAreComputedInGmt)
{
    const QTimeZone plusTwo(2 * 3600);
    const QDateTime saturdayLocal = at(plusTwo, 2024, 3, 9, 0, 30); // Friday 22:30 GMT
    // Weekdays run from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(weekday(saturdayLocal), 5);
    EXPECT_FALSE(isWeekend(saturdayLocal));
    EXPECT_TRUE(isWeekend(utc(2024, 3, 10, 12)));
    EXPECT_EQ(weekday(utc(2024, 3, 10)), 7);
    // Helpers that return a plain number have a fallback for an invalid date: -1 here, 365 days
    // for the year and 30 for the month below. Those that return a date give an empty optional
    // instead.
    EXPECT_EQ(weekday(QDateTime()), -1);
    // One o'clock on New Year's Day at two hours ahead is 23:00 GMT on 31 December, so both the
    // year and the month fall back.
    EXPECT_EQ(year(at(plusTwo, 2024, 1, 1, 1)), 2023);
    EXPECT_EQ(month(at(plusTwo, 2024, 1, 1, 1)), 12);
    // In ISO weeks, 3 January 2021 still belongs to week 53 of 2020.
    EXPECT_EQ(weekNumber(utc(2021, 1, 3)), 53);
    EXPECT_EQ(daysOfYear(utc(2024, 6, 1)), 366);
    EXPECT_EQ(daysOfYear(utc(2023, 6, 1)), 365);
    EXPECT_EQ(daysOfYear(QDateTime()), 365);
    EXPECT_EQ(daysOfMonth(utc(2024, 2, 10)), 29);
    EXPECT_EQ(daysOfMonth(utc(2023, 2, 10)), 28);
    EXPECT_EQ(daysOfMonth(QDateTime()), 30);
    // Weeks begin on Monday here, so Sunday the 10th closes the week that began on the 4th. Both
    // results are at midnight.
    EXPECT_EQ(*firstDayOfWeek(utc(2024, 3, 10, 15)), utc(2024, 3, 4));
    EXPECT_EQ(*lastDayOfWeek(utc(2024, 3, 10, 15)), utc(2024, 3, 10));
    EXPECT_EQ(*firstDayOfMonth(utc(2024, 2, 29, 23)), utc(2024, 2, 1));
    EXPECT_EQ(*lastDayOfMonth(utc(2024, 2, 3)), utc(2024, 2, 29));
    EXPECT_EQ(*lastDayOfMonth(utc(2023, 12, 31)), utc(2023, 12, 31));
    EXPECT_FALSE(firstDayOfMonth(QDateTime()));
}

TEST(DateHelpers, CurrentCalendarMembersFollowTheInjectedZone)
{
    const Calendar berlin = zoned("Europe/Berlin");
    const QDateTime moment = at(berlin.timeZone, 2024, 3, 5, 10, 41, 59);
    EXPECT_EQ(startOfDay(moment, berlin), at(berlin.timeZone, 2024, 3, 5, 0));
    EXPECT_EQ(*startOfYesterday(moment, berlin), at(berlin.timeZone, 2024, 3, 4, 0));
    // The end of a day is its last whole second, not the next midnight.
    EXPECT_EQ(*endOfDay(moment, berlin), at(berlin.timeZone, 2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(*endOfTomorrow(moment, berlin), at(berlin.timeZone, 2024, 3, 6, 23, 59, 59));
    EXPECT_EQ(startOfMinute(moment, berlin), at(berlin.timeZone, 2024, 3, 5, 10, 41, 0));
    // Across the change to summer time the day still ends at 23:59:59.
    EXPECT_EQ(*endOfTomorrow(at(berlin.timeZone, 2024, 3, 30, 12), berlin), at(berlin.timeZone, 2024, 3, 31, 23, 59, 59));

    Calendar clocked = berlin;
    clocked.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(23, 30), QTimeZone::utc()); }; // 00:30 on the 6th in Berlin
    EXPECT_TRUE(isToday(at(berlin.timeZone, 2024, 3, 6, 9), clocked));
    // This moment is 22:00 GMT on the 5th, the same GMT date as the clock. Comparing days in GMT
    // would call it today; both sides have to be read in the calendar's zone.
    EXPECT_FALSE(isToday(at(berlin.timeZone, 2024, 3, 5, 23), clocked));
}

TEST(DateHelpers, ComparisonsAndNames)
{
    const QDateTime start = utc(2024, 1, 1);
    const QDateTime end = utc(2024, 1, 2);
    // Both ends of the span count as happening, and a span whose end precedes its start contains
    // nothing. isPast is strict: a moment equal to the reference is not past.
    EXPECT_TRUE(isHappening(start, start, end));
    EXPECT_TRUE(isHappening(end, start, end));
    EXPECT_FALSE(isHappening(start, end, start));
    EXPECT_FALSE(isHappening(end, end, start));
    EXPECT_TRUE(isPast(start, end));
    EXPECT_FALSE(isPast(end, end));

    const Calendar us = zoned("UTC", "en_US");
    EXPECT_EQ(weekdayName(start, us), "Monday");
    EXPECT_EQ(weekdayNameAbbrev(start, us), "Mon");
    EXPECT_EQ(weekdayNameAbbrevOneCharacter(start, us), "M");
    EXPECT_EQ(dayOfMonthTwoDigits(start, us), "01");
    EXPECT_EQ(dayOfMonthOneDigit(start, us), "1");
    EXPECT_EQ(weekdayName(start, zoned("UTC", "fr_FR")), "lundi");
}

TEST(DateHelpers, IsoStringIsTheGmtDate)
{
    const QTimeZone plusTwo(2 * 3600);
    // Both moments fall on 5 March in GMT, at 21:30 and 22:30, though the local dates differ.
    EXPECT_EQ(isoString(at(plusTwo, 2024, 3, 5, 23, 30)), "2024-03-05");
    EXPECT_EQ(isoString(at(plusTwo, 2024, 3, 6, 0, 30)), "2024-03-05");
    // The year is padded to four digits, as ISO dates require.
    EXPECT_EQ(isoString(utc(987, 1, 9)), "0987-01-09");
    EXPECT_EQ(isoString(QDateTime()), "");
}

TEST(CalendarEvent, TimesBirthdaysAndHappening)
{
    CalendarEvent event;
    // An event without dates has no times to format and is not happening at any moment given.
    EXPECT_FALSE(event.startTimeFormatted());
    EXPECT_FALSE(event.isCurrentlyHappening(utc(2024, 1, 1)));
    EXPECT_FALSE(event.isBirthday());
    event.startDate = utc(2024, 1, 1, 8, 5);
    event.endDate = utc(2024, 1, 1, 21, 0);
    event.birthdayContactIdentifier = "contact-1";
    const Calendar berlin = zoned("Europe/Berlin");
    // Berlin is one hour ahead in January, so 08:05 reads 09:05, and the evening time shows in
    // 24-hour form.
    EXPECT_EQ(*event.startTimeFormatted(berlin), "09:05");
    EXPECT_EQ(*event.endTimeFormatted(berlin), "22:00");
    EXPECT_TRUE(event.isBirthday());
    EXPECT_TRUE(event.isCurrentlyHappening(utc(2024, 1, 1, 21, 0)));
    EXPECT_FALSE(event.isCurrentlyHappening(utc(2024, 1, 1, 21, 1)));
}
