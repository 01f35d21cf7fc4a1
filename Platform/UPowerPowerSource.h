#pragma once
// Power sources from UPower (org.freedesktop.UPower) on a D-Bus connection:
// every present battery that supplies the machine, its percentage as the
// current capacity out of 100, with its serial number, charging state, voltage
// and times to empty and full. Device and property changes post the change.
#include "Platform/PowerSource.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

class UPowerPowerSource : public PowerSource {
    Q_OBJECT
public:
    static bool isAvailable(const QDBusConnection& bus);

    explicit UPowerPowerSource(const QDBusConnection& bus, QObject* parent = nullptr);
    QList<QVariantMap> descriptions() const override;
    // Unlimited unless UPower says the machine is on battery; then the batteries'
    // summed time to empty, unknown while UPower has none.
    double remainingTimeEstimate() const override;

private slots:
    void busDidSignal(const QDBusMessage& message);

private:
    // The supplying batteries' UPower properties.
    QList<QVariantMap> batteries() const;
    QDBusConnection m_bus;
};

} // namespace platform
