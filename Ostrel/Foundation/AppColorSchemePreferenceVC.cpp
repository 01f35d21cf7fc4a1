/*
 * Publishes the colour-scheme choice to Qt observers and passes changes on to the declared setting
 * it wraps. Changes of the setting come back as preferenceChanged, and a desktop theme
 * notification leads through macAppearanceChanged() to setPreference().
 */
#include "Ostrel/Foundation/AppColorSchemePreferenceVC.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"

namespace ostrel {

AppColorSchemePreferenceVC::AppColorSchemePreferenceVC(std::optional<AppColorSchemePreference> defaultValue,
    std::function<void()> didSetCompletion, QObject* parent, DesktopFollowing following)
    : QObject(parent)
    , m_setting(appAppearanceSetting, this)
    , m_defaultValue(defaultValue)
{
    // The signal carries the resolved value, so listeners get the default's integer when the
    // setting holds nothing.
    connect(&m_setting, &platform::SettingBase::changed, this, [this] { emit preferenceChanged(preferenceRawValue()); });
    // An empty std::function is not connected, since calling one throws.
    if (didSetCompletion) connect(&m_setting, &platform::SettingBase::written, this, std::move(didSetCompletion));
    // With byOwner nothing is observed here, and the owner has to call macAppearanceChanged().
    if (following == DesktopFollowing::self)
        platform::NotificationCenter::distributedCenter().addObserver(
            QString::fromLatin1(platform::interfaceThemeChangedNotification), this, [this](const platform::Notification&) { macAppearanceChanged(); });
}

AppColorSchemePreferenceVC& AppColorSchemePreferenceVC::shared()
{
    // Allocated once and never deleted, so references to it stay valid during static destruction.
    static auto* instance = new AppColorSchemePreferenceVC();
    return *instance;
}

void AppColorSchemePreferenceVC::setPreference(AppColorSchemePreference preference)
{
    m_setting.set(preference);
}

void AppColorSchemePreferenceVC::macAppearanceChanged()
{
    // A choice of the user's that is not written yet stays: the stored value is older than it.
    setPreference(m_setting.isPending() ? preference() : storedColorSchemePreference(m_defaultValue));
}

} // namespace ostrel
