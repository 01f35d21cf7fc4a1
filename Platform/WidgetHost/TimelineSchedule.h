#pragma once
// When a timeline's entries are shown and when the host asks for the next
// timeline. The entry shown is the one due last among those due (a later one
// in the list wins a tie); before the first is due, the earliest is shown.
// A reload that would fall on or before the moment the timeline was asked for
// is put off to the start of the next day: a provider whose last entry is
// already past (a timeline asked for at 23:59:59.5 that ends at 23:59:59)
// would otherwise be asked again and again until midnight.
#include "Platform/WidgetHost/Timeline.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace platform {

class TimelineSchedule {
public:
    TimelineSchedule() = default;
    TimelineSchedule(QList<QDateTime> entryDates, TimelineReloadPolicy policy, QDateTime requested);

    // The entry to show at a moment; nothing for an empty timeline.
    std::optional<int> entryIndex(const QDateTime& now) const;
    // When the next timeline is asked for; nothing for the policy never.
    std::optional<QDateTime> reloadDate() const { return m_reload; }
    // The next moment after now at which the shown entry changes or the reload is due.
    std::optional<QDateTime> nextEvent(const QDateTime& now) const;
    bool isReloadDue(const QDateTime& now) const { return m_reload && *m_reload <= now; }

private:
    QList<QDateTime> m_dates;
    std::optional<QDateTime> m_reload;
};

} // namespace platform
