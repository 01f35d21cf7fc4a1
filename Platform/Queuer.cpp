/*
 * Debounces actions with one single-shot timer per call: a new call cancels the previous item but
 * leaves its timer running.
 */
#include "Platform/Queuer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace platform {

Queuer::Queuer(std::chrono::milliseconds delay, QObject* parent, Lifetime lifetime)
    : QObject(parent), m_delay(delay), m_lifetime(lifetime)
{
}

void Queuer::queue(std::function<void()> action)
{
    if (m_workItem) m_workItem->cancel();
    m_workItem.reset();
    auto item = std::make_shared<WorkItem>(std::move(action));
    m_workItem = item;
    m_scheduled.append(item);
    // The timer's context decides whether the action dies with this object.
    QObject* context = this;
    if (m_lifetime == Lifetime::keepsPending && QCoreApplication::instance()) context = QCoreApplication::instance();
    // With the application as context the timer can outlive this object, hence the QPointer.
    QTimer::singleShot(m_delay, Qt::PreciseTimer, context, [self = QPointer<Queuer>(this), item] {
        if (self) self->m_scheduled.removeOne(item);
        item->perform();
    });
}

bool Queuer::isPending() const
{
    // Cancelled items stay listed until their timer fires, so being listed does not mean pending.
    for (const auto& item : m_scheduled)
        if (!item->isCancelled() && !item->hasRun()) return true;
    return false;
}

void Queuer::flush()
{
    const auto scheduled = m_scheduled;
    // Cleared before anything runs, so an action that queues again adds to a fresh list.
    m_scheduled.clear();
    for (const auto& item : scheduled) item->perform();
}

} // namespace platform
