/*
 * Chooses where battery readings come from, UPower on the system bus when it is available and
 * sysfs under the root directory otherwise, and gives power sources one shared way to announce a
 * change.
 */
#include "Statistics/PowerSource.h"

#include "Platform/NotificationCenter.h"
#include "Statistics/SysfsPowerSource.h"
#include "Statistics/UPowerPowerSource.h"

#include <QDBusConnection>

namespace tamsel {

const QString PowerSource::didChangeNotification = QStringLiteral("powerSourcesDidChange");

std::unique_ptr<PowerSource> PowerSource::createSystemDefault()
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (UPowerPowerSource::isAvailable(bus)) return std::make_unique<UPowerPowerSource>(bus);
    return std::make_unique<SysfsPowerSource>(QStringLiteral("/"));
}

void PowerSource::postDidChange() const
{
    platform::NotificationCenter::defaultCenter().post(didChangeNotification);
}

} // namespace tamsel
