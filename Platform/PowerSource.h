#pragma once
// The machine's power sources as descriptions with "Current Capacity" and
// "Max Capacity" integers (batteries) and a "Name". A source posts
// "powerSourcesDidChange" on the default notification centre when they change.
// One reader for every module that follows the battery.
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

    // UPower on the system bus where it runs, else /sys/class/power_supply.
    static std::unique_ptr<PowerSource> createSystemDefault();

protected:
    void postDidChange() const;
};

} // namespace platform
