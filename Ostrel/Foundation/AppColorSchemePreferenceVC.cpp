#include "Ostrel/Foundation/AppColorSchemePreferenceVC.h"

#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

namespace ostrel {

using namespace std::chrono_literals;

AppColorSchemePreferenceVC::AppColorSchemePreferenceVC(std::optional<AppColorSchemePreference> defaultValue,
    std::function<void()> didSetCompletion, QObject* parent, DesktopFollowing following)
    : QObject(parent)
    , m_updateQueuer(1000ms, [this] {
        platform::UserDefaults::standard().set(QString::fromLatin1(appAppearanceKey), qint64(rawValue(m_preference)));
        if (m_didSetCompletion) m_didSetCompletion();
    }, this)
    , m_defaultValue(defaultValue)
    , m_didSetCompletion(std::move(didSetCompletion))
    , m_preference(storedColorSchemePreference(defaultValue))
{
    if (following == DesktopFollowing::self)
        platform::NotificationCenter::distributedCenter().addObserver(
            QString::fromLatin1(platform::interfaceThemeChangedNotification), this, [this](const platform::Notification&) { macAppearanceChanged(); });
}

AppColorSchemePreferenceVC& AppColorSchemePreferenceVC::shared()
{
    static auto* instance = new AppColorSchemePreferenceVC();
    return *instance;
}

void AppColorSchemePreferenceVC::setPreference(AppColorSchemePreference preference)
{
    m_preference = preference;
    emit preferenceChanged(rawValue(preference));
    m_updateQueuer.schedule();
}

void AppColorSchemePreferenceVC::macAppearanceChanged()
{
    // A choice of the user's that is not written yet stays: the stored value is older than it.
    if (m_updateQueuer.isPending()) {
        setPreference(m_preference);
        return;
    }
    setPreference(storedColorSchemePreference(m_defaultValue));
}

} // namespace ostrel
