#pragma once
// The machine's power sources as descriptions: "Name", "Current Capacity" and
// "Max Capacity" (batteries), and where the system tells them "Hardware Serial
// Number", "Transport Type", "Is Present", "Is Charging", "Time to Empty" and
// "Time to Full Charge" (minutes) and "Voltage" (millivolts); with the estimate
// of the battery time left. A source posts "powerSourcesDidChange" on the
// default notification centre when they change. One reader for every module
// that follows the battery.
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <memory>

namespace platform {

class PowerSource : public QObject {
    Q_OBJECT
public:
    static const QString didChangeNotification;

    using QObject::QObject;
    virtual QList<QVariantMap> descriptions() const = 0;

    static constexpr double timeRemainingUnknown = -1.0;   // on battery, no estimate yet
    static constexpr double timeRemainingUnlimited = -2.0; // on an external supply
    // Seconds of battery time left, or one of the two marks above.
    virtual double remainingTimeEstimate() const { return timeRemainingUnknown; }

    // UPower on the system bus where it runs, else /sys/class/power_supply.
    static std::unique_ptr<PowerSource> createSystemDefault();

protected:
    void postDidChange() const;
};

} // namespace platform
