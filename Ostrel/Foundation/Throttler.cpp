/*
 * Wraps an action so that calls arriving while a run is pending are dropped, and each accepted run
 * goes through the target object's event loop, never directly from the caller.
 */
#include "Ostrel/Foundation/Throttler.h"

#include <QDateTime>
#include <QMetaObject>
#include <QTimer>
#include <cmath>

namespace ostrel {

Throttler::Throttler(double delay, QObject* queue, Clock clock)
    : m_delay(delay), m_queue(queue), m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch() / 1000.0; }))
    , m_lastFireDate(m_clock())
{
}

std::shared_ptr<Throttler> Throttler::create(double delaySeconds, QObject* queue, Clock clock)
{
    return std::shared_ptr<Throttler>(new Throttler(delaySeconds, queue, std::move(clock)));
}

std::function<void()> Throttler::throttle(std::function<void()> action)
{
    // The wrapper holds only a weak reference, so keeping it does not keep the throttler alive;
    // calls after its end do nothing.
    std::weak_ptr<Throttler> weak = weak_from_this();
    return [weak, action] {
        auto self = weak.lock();
        if (!self || !self->m_queue) return;
        if (self->m_workItem) return;
        // The pending run holds the throttler until it has run.
        auto item = std::make_shared<platform::WorkItem>([self, action] {
            self->m_lastFireDate = self->m_clock();
            // Cleared before the action so that the action may schedule the next run; this also
            // breaks the reference cycle between throttler and item.
            self->m_workItem.reset();
            action();
        });
        self->m_workItem = item;
        const double elapsed = self->m_clock() - self->m_lastFireDate;
        if (!std::isnan(elapsed) && elapsed > self->m_delay) {
            QMetaObject::invokeMethod(self->m_queue.data(), [item] { item->perform(); }, Qt::QueuedConnection);
        } else {
            // Waits the full delay, not the remainder: with 0.5, a call after 0.2 seconds still
            // waits 500 ms.
            const auto wait = std::chrono::milliseconds(static_cast<qint64>(std::llround(self->m_delay * 1000.0)));
            QTimer::singleShot(wait, Qt::PreciseTimer, self->m_queue.data(), [item] { item->perform(); });
        }
    };
}

} // namespace ostrel
