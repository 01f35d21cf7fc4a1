/*
 * Gives static access to one shared power source object and turns its readings into plain values.
 * Every query goes through source(), which creates the system reader when none is set.
 */
#include "Ostrel/Monitors/PowerSourceInfoProvider.h"

#include "Platform/Log.h"

#include <QMutex>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "PowerSourceInfoProvider");
    return log;
}

// Guards only the pointer g_source; calls on the source itself run after the lock is released.
QMutex g_mutex;
std::shared_ptr<platform::PowerSource> g_source;
} // namespace

std::shared_ptr<platform::PowerSource> PowerSourceInfoProvider::source()
{
    QMutexLocker lock(&g_mutex);
    if (!g_source) g_source = platform::PowerSource::createSystemDefault();
    return g_source;
}

void PowerSourceInfoProvider::setSource(std::shared_ptr<platform::PowerSource> source)
{
    // Callers that already hold the former source keep it alive; passing null makes the next
    // source() create the system default.
    QMutexLocker lock(&g_mutex);
    g_source = std::move(source);
}

QList<SinglePowerSourceInfo> PowerSourceInfoProvider::powerSources()
{
    QList<SinglePowerSourceInfo> out;
    for (const QVariantMap& description : source()->descriptions()) out.append(SinglePowerSourceInfo(description));
    return out;
}

double PowerSourceInfoProvider::remainingTimeEstimate()
{
    // Read once, so both comparisons judge the same value.
    const double estimate = source()->remainingTimeEstimate();
    if (estimate == platform::PowerSource::timeRemainingUnlimited) {
        logger().debug(QStringLiteral("plugged"));
        return 0;
    }
    if (estimate == platform::PowerSource::timeRemainingUnknown) {
        logger().debug(QStringLiteral("unplugged"));
        return 0;
    }
    return estimate;
}

bool PowerSourceInfoProvider::isPlugged()
{
    return source()->remainingTimeEstimate() == platform::PowerSource::timeRemainingUnlimited;
}

} // namespace ostrel
