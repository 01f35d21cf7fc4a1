#pragma once
// Debouncer: like platform::Queuer, on the thread of a context object of the caller's
// choice, used through the closures it hands out. Those closures hold the
// debouncer weakly: called after it is gone, they do nothing. An action already
// scheduled still runs after the debouncer is gone (while its context lives).
#include "Platform/WorkItem.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

namespace ostrel {

class Debouncer : public std::enable_shared_from_this<Debouncer> {
public:
    static std::shared_ptr<Debouncer> create(std::chrono::milliseconds delay, QObject* queue);
    std::function<void()> debounce(std::function<void()> action);
    std::chrono::milliseconds delay() const { return m_delay; }

private:
    Debouncer(std::chrono::milliseconds delay, QObject* queue) : m_delay(delay), m_queue(queue) {}
    std::chrono::milliseconds m_delay;
    QPointer<QObject> m_queue;
    platform::WorkItemPtr m_workItem;
};

// Throttler: runs at once when the last run lies more than delay back (the
// creation counts as a run), otherwise after the full delay; calls while a run
// is pending are dropped. A pending run keeps its throttler alive.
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
