#pragma once
// The time source of the recorder and the decision: the wall clock for stored
// dates, a monotonic clock for measuring active periods, and the user's time
// zone for the hour and weekday. Tests inject their own.
#include "Statistics/Date.h"

#include <QTimeZone>

namespace tamsel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const;
    virtual qint64 monotonicMilliseconds() const;
    virtual QTimeZone timeZone() const;

    // 0-23 in the clock's time zone.
    int hour() const;
    // 1 = Sunday ... 7 = Saturday in the clock's time zone.
    int weekday() const;

    static const Clock& system();
};

} // namespace tamsel
