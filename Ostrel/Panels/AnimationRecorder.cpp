/*
 * Stamps each incoming value with a replaceable clock, stores it, and posts the change notice
 * through the event queue.
 */
#include "Ostrel/Panels/AnimationRecorder.h"

#include <QElapsedTimer>

namespace ostrel {

AnimationRecorder::AnimationRecorder(QObject* parent) : QObject(parent), m_clock(&AnimationRecorder::mediaTime) {}

double AnimationRecorder::mediaTime()
{
    // Started once and shared, so times from different recorders are comparable.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed() / 1e9;
}

// An empty clock restores the default, so record can call it unchecked.
void AnimationRecorder::setClock(Clock clock) { m_clock = clock ? std::move(clock) : Clock(&AnimationRecorder::mediaTime); }

void AnimationRecorder::record(double value)
{
    m_data.append({m_clock(), value});
    QMetaObject::invokeMethod(this, &AnimationRecorder::dataChanged, Qt::QueuedConnection);
}

} // namespace ostrel
