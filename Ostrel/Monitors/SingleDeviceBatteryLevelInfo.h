#pragma once
// One battery reading of a device: its product name, its address as the source
// gives it, and the charge as a fraction (85 percent is 0.85).
#include <QString>
#include <memory>

namespace ostrel {

class SingleDeviceBatteryLevelInfo {
public:
    SingleDeviceBatteryLevelInfo(const QString& product, const QString& address, int batteryPercent);

    const QString product;
    const QString address;
    const float batteryPercentage;

    QString batteryPercentageFormatted() const;
};

using SingleDeviceBatteryLevelInfoPtr = std::shared_ptr<const SingleDeviceBatteryLevelInfo>;

} // namespace ostrel
