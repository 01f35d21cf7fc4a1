#pragma once
// The machine's power sources and battery time, read on demand through the one
// process-wide platform::PowerSource (UPower, or /sys/class/power_supply).
#include "Ostrel/Monitors/SinglePowerSourceInfo.h"
#include "Platform/PowerSource.h"

#include <QList>
#include <memory>

namespace ostrel {

class PowerSourceInfoProvider {
public:
    PowerSourceInfoProvider() = delete;

    static QList<SinglePowerSourceInfo> powerSources();
    // Seconds left on battery; 0 on an external supply or while there is no estimate.
    static double remainingTimeEstimate();
    // Whether the machine runs on an external supply.
    static bool isPlugged();

    // The reader every monitor shares; created on first use. A test puts its own in.
    static std::shared_ptr<platform::PowerSource> source();
    static void setSource(std::shared_ptr<platform::PowerSource> source);
};

} // namespace ostrel
