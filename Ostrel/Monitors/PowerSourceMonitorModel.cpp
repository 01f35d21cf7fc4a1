/*
 * Keeps a copy of the power sources and the remaining time for views and refreshes both on each
 * change notification. The values come from PowerSourceInfoProvider, and the setters signal on
 * every call, changed or not.
 */
#include "Ostrel/Monitors/PowerSourceMonitorModel.h"

#include "Ostrel/Monitors/PowerSourceInfoProvider.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"

#include <QPointer>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "PowerSourceInfoProvider");
    return log;
}
} // namespace

PowerSourceMonitorModel::PowerSourceMonitorModel(QObject* parent) : QObject(parent)
{
    // Fills the values at once, since the notification tells only of later changes.
    updatePowerSources();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::PowerSource::didChangeNotification, this, [this](const platform::Notification&) { updatePowerSources(); });
}

void PowerSourceMonitorModel::setPowerSources(const QList<SinglePowerSourceInfo>& sources)
{
    m_powerSources = sources;
    emit powerSourcesChanged();
}

void PowerSourceMonitorModel::setRemainingTimeEstimate(double seconds)
{
    m_remainingTimeEstimate = seconds;
    emit remainingTimeEstimateChanged();
}

// The getter reads the list when called, so it follows later updates. QPointer lets a binding
// outlive the model and then return an empty info.
PowerSourceMonitorModel::Binding PowerSourceMonitorModel::firstPowerSourceBinding() const
{
    QPointer<const PowerSourceMonitorModel> self(this);
    return {[self] {
                if (!self || self->m_powerSources.isEmpty()) return SinglePowerSourceInfo();
                return self->m_powerSources.first();
            },
            [](const SinglePowerSourceInfo&) {}};
}

void PowerSourceMonitorModel::updatePowerSources()
{
    // The sources are signalled first; a directly connected listener still reads the previous time
    // estimate.
    setPowerSources(PowerSourceInfoProvider::powerSources());
    setRemainingTimeEstimate(PowerSourceInfoProvider::remainingTimeEstimate());
    logger().debug(QStringLiteral("updatePowerSources"));
}

} // namespace ostrel
