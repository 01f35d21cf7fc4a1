#pragma once
// Debouncer: like platform::Queuer, on the thread of a context object of the caller's
// choice, used through the closures it hands out. Those closures hold the
// debouncer weakly: called after it is gone, they do nothing. An action already
// scheduled still runs after the debouncer is gone (while its context lives).
// Offered to the framework's hosts; the application itself schedules through Queuer.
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

} // namespace ostrel
