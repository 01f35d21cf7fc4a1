/*
 * Holds one device's battery reading, turning a whole percentage into a fraction once at
 * construction (85 becomes 0.85) and formatting it on request.
 */
#include "Ostrel/Monitors/SingleDeviceBatteryLevelInfo.h"

#include "Ostrel/Monitors/FractionText.h"

namespace ostrel {

SingleDeviceBatteryLevelInfo::SingleDeviceBatteryLevelInfo(const QString& product, const QString& address, int batteryPercent)
    : product(product), address(address), batteryPercentage(float(batteryPercent) / 100.0f)
{
}

QString SingleDeviceBatteryLevelInfo::batteryPercentageFormatted() const
{
    return percentFormatted(batteryPercentage);
}

} // namespace ostrel
