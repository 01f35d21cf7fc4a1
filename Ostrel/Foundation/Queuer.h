#pragma once
// Deferred actions on the main thread. Queuer: trailing-edge debounce with one
// pending slot; a new action cancels the pending one and runs delay after the
// latest call. A pending action is dropped with its Queuer (it never runs
// after the object that queued it is gone); flush() runs it at once.
#include "Ostrel/Foundation/WorkItem.h"

#include <QObject>
#include <chrono>
#include <functional>

namespace ostrel {

class Queuer : public QObject {
    Q_OBJECT
public:
    explicit Queuer(std::chrono::milliseconds delay, QObject* parent = nullptr);

    std::chrono::milliseconds delay() const { return m_delay; }
    void queue(std::function<void()> action);

    // The most recently scheduled item; it stays set after it has run.
    WorkItemPtr workItem() const { return m_workItem; }
    // Replaces the reference; cancels nothing.
    void setWorkItem(WorkItemPtr item) { m_workItem = std::move(item); }

    bool isPending() const;
    // Runs a pending action now (used to keep pending writes at quit).
    void flush();

private:
    std::chrono::milliseconds m_delay;
    WorkItemPtr m_workItem;
    QList<WorkItemPtr> m_scheduled; // items handed to the event loop and not yet run
};

} // namespace ostrel
