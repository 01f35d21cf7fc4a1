#pragma once
// Follows a provider's timelines: shows the placeholder, asks for a timeline,
// shows each entry when it is due and asks again when the schedule says so.
// The clock is injectable; the timer never waits more than an hour, so a
// changed wall clock or a resumed machine is noticed within that time.
#include "Platform/WidgetHost/Timeline.h"
#include "Platform/WidgetHost/TimelineSchedule.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace platform {

template <typename Entry>
class WidgetTimeline {
public:
    using Clock = std::function<QDateTime()>;
    using Show = std::function<void(const Entry&)>;

    WidgetTimeline(const TimelineProvider<Entry>& provider, TimelineProviderContext context, Show show, Clock clock = {})
        : m_provider(provider), m_context(context), m_show(std::move(show)),
          m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { wakeUp(); });
    }

    void start()
    {
        m_show(m_provider.placeholder(m_context));
        reload();
    }

    // What the timer runs; tests call it after moving their clock.
    void wakeUp()
    {
        const QDateTime now = m_clock();
        if (m_schedule.isReloadDue(now)) {
            reload();
            return;
        }
        showDueEntry(now, false);
        schedule(now);
    }

    int timelineRequests() const { return m_requests; }
    std::optional<QDateTime> nextWakeUp() const { return m_nextWakeUp; }
    const QList<Entry>& entries() const { return m_timeline.entries; }
    std::optional<int> shownIndex() const { return m_shown; }

private:
    void reload()
    {
        ++m_requests;
        const QDateTime requested = m_clock();
        m_provider.getTimeline(m_context, [this, requested](Timeline<Entry> timeline) {
            m_timeline = std::move(timeline);
            QList<QDateTime> dates;
            for (const Entry& entry : m_timeline.entries) dates << entry.date;
            m_schedule = TimelineSchedule(dates, m_timeline.policy, requested);
            const QDateTime now = m_clock();
            showDueEntry(now, true);
            schedule(now);
        });
    }

    void showDueEntry(const QDateTime& now, bool newTimeline)
    {
        const auto index = m_schedule.entryIndex(now);
        if (!index || (!newTimeline && index == m_shown)) return;
        m_shown = index;
        m_show(m_timeline.entries.at(*index));
    }

    void schedule(const QDateTime& now)
    {
        m_nextWakeUp = m_schedule.nextEvent(now);
        if (!m_nextWakeUp) {
            m_timer.stop();
            return;
        }
        constexpr qint64 hour = 3600 * 1000;
        m_timer.start(int(std::clamp<qint64>(now.msecsTo(*m_nextWakeUp), 0, hour)));
    }

    const TimelineProvider<Entry>& m_provider;
    TimelineProviderContext m_context;
    Show m_show;
    Clock m_clock;
    QTimer m_timer;
    Timeline<Entry> m_timeline;
    TimelineSchedule m_schedule;
    std::optional<int> m_shown;
    std::optional<QDateTime> m_nextWakeUp;
    int m_requests = 0;
};

} // namespace platform
