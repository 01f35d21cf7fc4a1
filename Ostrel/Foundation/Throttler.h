#pragma once
// Throttler: runs at once when the last run lies more than delay back (the
// creation counts as a run), otherwise after the full delay; calls while a run
// is pending are dropped. A pending run keeps its throttler alive.
#include "Platform/WorkItem.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace ostrel {

class Throttler : public std::enable_shared_from_this<Throttler> {
public:
    using Clock = std::function<double()>; // wall-clock seconds
    static std::shared_ptr<Throttler> create(double delaySeconds, QObject* queue, Clock clock = {});
    std::function<void()> throttle(std::function<void()> action);
    double delay() const { return m_delay; }

private:
    Throttler(double delay, QObject* queue, Clock clock);
    double m_delay;
    QPointer<QObject> m_queue;
    Clock m_clock;
    platform::WorkItemPtr m_workItem;
    double m_lastFireDate;
};

} // namespace ostrel
