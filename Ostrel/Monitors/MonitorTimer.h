#pragma once
// Starts a monitor's repeating timer at the interval its host gave in seconds.
// An interval that is not a finite number above 0 would spin or never fire:
// it becomes one second.
#include <QTimer>
#include <cmath>

namespace ostrel {

inline void startMonitorTimer(QTimer& timer, double seconds)
{
    const bool usable = std::isfinite(seconds) && seconds > 0 && seconds < 2147483.0;
    timer.setInterval(usable ? std::max(1, int(std::lround(seconds * 1000.0))) : 1000);
    timer.start();
}

} // namespace ostrel
