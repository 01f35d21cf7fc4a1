#pragma once
// Power sources from UPower (org.freedesktop.UPower) on a D-Bus connection:
// every present battery that supplies the machine, its percentage as the
// current capacity out of 100. Device and property changes post the change.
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

private slots:
    void busDidSignal(const QDBusMessage& message);

private:
    QDBusConnection m_bus;
};

} // namespace platform
