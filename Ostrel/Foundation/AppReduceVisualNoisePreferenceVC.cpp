/*
 * Wraps the visual-noise setting as a Qt property: writes go to the setting, and its change signal
 * comes back as preferenceChanged with the default already applied.
 */
#include "Ostrel/Foundation/AppReduceVisualNoisePreferenceVC.h"

namespace ostrel {

AppReduceVisualNoisePreferenceVC::AppReduceVisualNoisePreferenceVC(std::optional<bool> defaultValue,
    std::function<void()> didSetCompletion, QObject* parent)
    : QObject(parent)
    , m_setting(appReduceVisualNoiseSetting, this)
    , m_defaultValue(defaultValue.value_or(false))
{
    connect(&m_setting, &platform::SettingBase::changed, this, [this] { emit preferenceChanged(preference()); });
    // Connected only when a callback was given, because calling an empty std::function throws.
    if (didSetCompletion) connect(&m_setting, &platform::SettingBase::written, this, std::move(didSetCompletion));
}

void AppReduceVisualNoisePreferenceVC::setPreference(bool preference)
{
    m_setting.set(preference);
}

} // namespace ostrel
