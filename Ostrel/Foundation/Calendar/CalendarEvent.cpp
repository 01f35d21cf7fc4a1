/*
 * Formats an event's times and tests whether it is running; both time getters share timeText(),
 * and the test uses isHappening() from the date helpers.
 */
#include "Ostrel/Foundation/Calendar/CalendarEvent.h"

#include "Ostrel/Foundation/Calendar/DateHelpers.h"

namespace ostrel {
namespace {
std::optional<QString> timeText(const std::optional<QDateTime>& date, const Calendar& calendar)
{
    // A missing time and an invalid one are treated alike, so callers never receive an empty text
    // in place of nothing.
    if (!date || !date->isValid()) return std::nullopt;
    return calendar.locale.toString(date->toTimeZone(calendar.timeZone), QStringLiteral("HH:mm"));
}
} // namespace

std::optional<QString> CalendarEvent::startTimeFormatted(const Calendar& calendar) const { return timeText(startDate, calendar); }
std::optional<QString> CalendarEvent::endTimeFormatted(const Calendar& calendar) const { return timeText(endDate, calendar); }

bool CalendarEvent::isCurrentlyHappening(const QDateTime& now) const
{
    // Both optionals are checked before they are dereferenced; the order matters.
    return startDate && endDate && isHappening(now, *startDate, *endDate);
}

} // namespace ostrel
