#pragma once
// A calendar event as the date helpers read it: start and end times and, for a
// birthday, the contact it belongs to. A plain value; no calendar service is asked.
#include "Ostrel/Foundation/Calendar/Calendar.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct CalendarEvent {
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<QString> birthdayContactIdentifier;

    bool isBirthday() const { return birthdayContactIdentifier.has_value(); }
    // "HH:mm" in the calendar's zone; nothing for an event without that time.
    std::optional<QString> startTimeFormatted(const Calendar& calendar = Calendar::current()) const;
    std::optional<QString> endTimeFormatted(const Calendar& calendar = Calendar::current()) const;
    // start <= now <= end; false for an event without both times.
    bool isCurrentlyHappening(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
};

} // namespace ostrel
