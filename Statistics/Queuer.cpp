/*
 * Holds one action behind a single-shot timer; the timeout and flush() both end in run(), and
 * destruction passes a waiting action on to the application object.
 */
#include "Statistics/Queuer.h"

#include <QCoreApplication>

namespace tamsel {

Queuer::Queuer(std::chrono::milliseconds delay, QObject* parent) : QObject(parent), m_delay(delay)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Queuer::run);
}

Queuer::~Queuer()
{
    // A scheduled action still runs when its queue goes away.
    if (m_timer.isActive() && m_workItem && QCoreApplication::instance()) {
        const auto remaining = std::chrono::milliseconds(std::max(0, m_timer.remainingTime()));
        QTimer::singleShot(remaining, QCoreApplication::instance(), std::move(m_workItem));
    }
}

void Queuer::queue(std::function<void()> action)
{
    m_timer.stop();
    m_workItem = std::move(action);
    m_timer.start(m_delay);
}

void Queuer::flush()
{
    if (!m_timer.isActive()) return;
    m_timer.stop();
    run();
}

void Queuer::run()
{
    // The action leaves the member before it is called, so an action that queues a new one does
    // not have it wiped afterwards.
    auto action = std::move(m_workItem);
    m_workItem = nullptr;
    if (action) action();
}

} // namespace tamsel
