/*
 * Settles a timeline's reload moment once on construction, then answers queries by scanning the
 * entry dates, in whatever order they come, against the moment given.
 */
#include "Platform/WidgetHost/TimelineSchedule.h"

#include <QTimeZone>
#include <algorithm>

namespace platform {

TimelineSchedule::TimelineSchedule(QList<QDateTime> entryDates, TimelineReloadPolicy policy, QDateTime requested)
    : m_dates(std::move(entryDates))
{
    switch (policy.kind) {
    case TimelineReloadPolicy::Kind::never: return;
    case TimelineReloadPolicy::Kind::after: m_reload = policy.date; break;
    case TimelineReloadPolicy::Kind::atEnd:
        // The end is the last entry's moment; an empty timeline ends when it was asked for.
        m_reload = m_dates.isEmpty() ? requested : *std::max_element(m_dates.begin(), m_dates.end());
        break;
    }
    // An invalid date from the policy after is caught here too. An empty timeline lands here as
    // well, since its reload equals requested: asked for at 15:00, it reloads at the next start of
    // day in requested's own zone.
    if (!m_reload->isValid() || *m_reload <= requested) {
        const QDate tomorrow = requested.date().addDays(1);
        m_reload = requested.timeSpec() == Qt::TimeZone ? tomorrow.startOfDay(requested.timeZone())
                                                         : tomorrow.startOfDay(requested.timeSpec(), requested.offsetFromUtc());
    }
}

std::optional<int> TimelineSchedule::entryIndex(const QDateTime& now) const
{
    std::optional<int> due;
    std::optional<int> earliest;
    for (int i = 0; i < m_dates.size(); ++i) {
        const QDateTime& date = m_dates[i];
        // With dates 9:00, 10:00, 10:00 and now 10:30, the >= moves due on to index 2; at 8:00 due
        // stays empty and earliest gives index 0.
        if (date <= now && (!due || date >= m_dates[*due])) due = i;
        if (!earliest || date < m_dates[*earliest]) earliest = i;
    }
    return due ? due : earliest;
}

std::optional<QDateTime> TimelineSchedule::nextEvent(const QDateTime& now) const
{
    std::optional<QDateTime> next = m_reload && *m_reload > now ? m_reload : std::nullopt;
    for (const QDateTime& date : m_dates)
        if (date > now && (!next || date < *next)) next = date;
    // An overdue reload goes before any coming entry, so a caller's timer can fire at once.
    if (m_reload && *m_reload <= now) next = now;
    return next;
}

} // namespace platform
