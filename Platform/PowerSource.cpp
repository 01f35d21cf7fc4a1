/*
 * Picks the machine's battery reader and announces its changes on the default notification centre.
 */
#include "Platform/PowerSource.h"

#include "Platform/NotificationCenter.h"
#include "Platform/SysfsPowerSource.h"
#include "Platform/UPowerPowerSource.h"

#include <QDBusConnection>

namespace platform {

const QString PowerSource::didChangeNotification = QStringLiteral("powerSourcesDidChange");

std::unique_ptr<PowerSource> PowerSource::createSystemDefault()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    // The choice is made once, here: a UPower that appears later does not replace the sysfs
    // reader.
    if (UPowerPowerSource::isAvailable(bus)) return std::make_unique<UPowerPowerSource>(bus);
    return std::make_unique<SysfsPowerSource>(QStringLiteral("/"));
}

void PowerSource::postDidChange() const
{
    // Observers run before this returns, on the calling thread.
    NotificationCenter::defaultCenter().post(didChangeNotification);
}

} // namespace platform
