#pragma once
// Deferred actions on the main thread, the one debounce every module uses:
// a new action cancels the pending one and runs delay after the latest call.
// By default a pending action is dropped with its Queuer (it never runs after
// the object that queued it is gone); a queue made with keepsPending lets it
// run at its deadline all the same. flush() runs it at once (pending writes at quit).
#include "Platform/WorkItem.h"

#include <QList>
#include <QObject>
#include <chrono>
#include <functional>

namespace platform {

class Queuer : public QObject {
    Q_OBJECT
public:
    enum class Lifetime { dropsPending, keepsPending };

    explicit Queuer(std::chrono::milliseconds delay, QObject* parent = nullptr, Lifetime lifetime = Lifetime::dropsPending);

    std::chrono::milliseconds delay() const { return m_delay; }
    void queue(std::function<void()> action);

    // The most recently scheduled item; it stays set after it has run.
    WorkItemPtr workItem() const { return m_workItem; }
    // Replaces the reference; cancels nothing.
    void setWorkItem(WorkItemPtr item) { m_workItem = std::move(item); }

    bool isPending() const;
    // Runs a pending action now; nothing when idle.
    void flush();

private:
    std::chrono::milliseconds m_delay;
    Lifetime m_lifetime;
    WorkItemPtr m_workItem;
    QList<WorkItemPtr> m_scheduled; // items handed to the event loop and not yet run
};

} // namespace platform
