/*
 * Exposes a stored Boolean as a Qt property. The setter writes to the setting object, whose change
 * signal is relayed as the property's notification. The static reader goes through the same
 * declaration, so key and default agree with the model's.
 */
#include "Ostrel/Onboarding/OnboardingHelperModel.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Platform/Log.h"

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "OnboardingHelperModel");
    return log;
}
} // namespace

const platform::SettingDeclaration<bool> OnboardingHelperModel::showOnboardingWindowOnLaunchSetting{"showOnboardingWindowOnLaunch.v2", true,
    std::chrono::milliseconds(0)};

bool OnboardingHelperModel::storedShowOnboardingWindowOnLaunch(const platform::UserDefaults& store)
{
    return showOnboardingWindowOnLaunchSetting.read(store);
}

OnboardingHelperModel::OnboardingHelperModel(QObject* parent, platform::UserDefaults* store)
    : QObject(parent), m_caption(localized(QStringLiteral("show_this_window_when_the_app_launches"))),
      m_setting(showOnboardingWindowOnLaunchSetting, this, platform::SettingOptions{store, std::nullopt, {}})
{
    // The setter emits nothing itself; the property's notification comes solely from this
    // connection.
    connect(&m_setting, &platform::SettingBase::changed, this, &OnboardingHelperModel::showOnboardingWindowOnLaunchChanged);
}

void OnboardingHelperModel::setShowOnboardingWindowOnLaunch(bool show)
{
    m_setting.set(show);
    // Logged after the store, with the requested value as 1 or 0.
    logger().debug(platform::fmt("didSet showOnboardingWindowOnLaunch %d", show));
}

} // namespace ostrel
