/*
 * Hands out closures that share one pending work item, so calling one cancels what another
 * scheduled and starts the delay again.
 */
#include "Ostrel/Foundation/Debouncer.h"

#include <QTimer>

namespace ostrel {

std::shared_ptr<Debouncer> Debouncer::create(std::chrono::milliseconds delay, QObject* queue)
{
    return std::shared_ptr<Debouncer>(new Debouncer(delay, queue));
}

std::function<void()> Debouncer::debounce(std::function<void()> action)
{
    std::weak_ptr<Debouncer> weak = weak_from_this();
    return [weak, action] {
        auto self = weak.lock();
        if (!self || !self->m_queue) return;
        if (self->m_workItem) self->m_workItem->cancel();
        auto item = std::make_shared<platform::WorkItem>(action);
        self->m_workItem = item;
        // Capturing the item keeps it alive after m_workItem is replaced or the debouncer is
        // destroyed.
        QTimer::singleShot(self->m_delay, Qt::PreciseTimer, self->m_queue.data(), [item] { item->perform(); });
    };
}

} // namespace ostrel
