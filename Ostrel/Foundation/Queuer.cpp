/*
 * Every queued action gets its own single-shot timer, and an action is replaced by cancelling its
 * work item while the timer keeps running.
 */
#include "Ostrel/Foundation/Queuer.h"

#include <QTimer>

namespace ostrel {

Queuer::Queuer(std::chrono::milliseconds delay, QObject* parent) : QObject(parent), m_delay(delay) {}

void Queuer::queue(std::function<void()> action)
{
    if (m_workItem) m_workItem->cancel();
    m_workItem.reset();
    auto item = std::make_shared<WorkItem>(std::move(action));
    m_workItem = item;
    m_scheduled.append(item);
    // The timer belongs to this object: destroying the Queuer drops the action.
    QTimer::singleShot(m_delay, Qt::PreciseTimer, this, [this, item] {
        m_scheduled.removeOne(item);
        item->perform();
    });
}

bool Queuer::isPending() const
{
    // Cancelled items stay listed until their timer fires, so a non-empty list alone does not mean
    // that something is pending.
    for (const auto& item : m_scheduled)
        if (!item->isCancelled() && !item->hasRun()) return true;
    return false;
}

void Queuer::flush()
{
    // Iterates over a copy because an action may call queue() and change the list.
    const auto scheduled = m_scheduled;
    for (const auto& item : scheduled) item->perform();
}

} // namespace ostrel
