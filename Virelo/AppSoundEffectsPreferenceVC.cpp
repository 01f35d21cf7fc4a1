/*
 * Keeps the sound-effect switch as an optional value, so the default given at construction is what
 * readers see while the setting has none. The two signals of the setting have separate jobs:
 * changed is passed on to observers of the property, while written logs the value and runs the
 * completion. An assignment can thus be visible before its completion runs.
 */
#include "Virelo/AppSoundEffectsPreferenceVC.h"

#include "Platform/Log.h"
#include "Virelo/SoundEffect.h"

namespace virelo {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "AppSoundEffectsPreferenceVC");
    return log;
}
} // namespace

AppSoundEffectsPreferenceVC::AppSoundEffectsPreferenceVC(
    bool defaultValue, std::function<void()> didSetCompletion, std::chrono::milliseconds updateDelay, QObject* parent)
    : QObject(parent),
      m_setting(soundEffectsSetting, this, platform::SettingOptions().after(updateDelay)),
      m_defaultValue(defaultValue),
      m_didSetCompletion(std::move(didSetCompletion))
{
    connect(&m_setting, &platform::SettingBase::changed, this, [this] { emit soundEffectsEnabledChanged(soundEffectsEnabled()); });
    connect(&m_setting, &platform::SettingBase::written, this, [this] {
        logger().debug(platform::fmt("didSet soundEffectsEnabled '%s'", soundEffectsEnabled()));
        if (m_didSetCompletion) m_didSetCompletion();
    });
}

// Flushes while the members still exist, so a written signal raised here can still reach the
// completion.
AppSoundEffectsPreferenceVC::~AppSoundEffectsPreferenceVC() { flushPendingStore(); }

void AppSoundEffectsPreferenceVC::setSoundEffectsEnabled(bool enabled)
{
    m_setting.set(enabled);
    if (enabled) playRegardlessOfSetting(SoundEffect::accept, 0.5f);
}

void AppSoundEffectsPreferenceVC::flushPendingStore() { m_setting.flush(); }

bool AppSoundEffectsPreferenceVC::hasPendingStore() const { return m_setting.isPending(); }

} // namespace virelo
