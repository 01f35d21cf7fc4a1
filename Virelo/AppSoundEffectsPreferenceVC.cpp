#include "Virelo/AppSoundEffectsPreferenceVC.h"

#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
#include "Virelo/SoundEffect.h"

namespace virelo {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "AppSoundEffectsPreferenceVC");
    return log;
}

const QString kSoundEffectsKey = QStringLiteral("app.sound.effects");
} // namespace

AppSoundEffectsPreferenceVC::AppSoundEffectsPreferenceVC(
    bool defaultValue, std::function<void()> didSetCompletion, std::chrono::milliseconds updateDelay, QObject* parent)
    : QObject(parent),
      m_updateQueuer(new platform::SettingWriter(updateDelay, [this] { store(); }, this)),
      m_defaultValue(defaultValue),
      m_didSetCompletion(std::move(didSetCompletion)),
      m_soundEffectsEnabled(platform::UserDefaults::standard().boolValue(kSoundEffectsKey).value_or(defaultValue))
{
}

AppSoundEffectsPreferenceVC::~AppSoundEffectsPreferenceVC() { flushPendingStore(); }

void AppSoundEffectsPreferenceVC::setSoundEffectsEnabled(bool enabled)
{
    m_soundEffectsEnabled = enabled;
    emit soundEffectsEnabledChanged(enabled);
    if (enabled) playRegardlessOfSetting(SoundEffect::accept, 0.5f);
    m_updateQueuer->schedule();
}

void AppSoundEffectsPreferenceVC::store()
{
    logger().debug(platform::fmt("didSet soundEffectsEnabled '%s'", m_soundEffectsEnabled));
    platform::UserDefaults::standard().set(kSoundEffectsKey, m_soundEffectsEnabled);
    if (m_didSetCompletion) m_didSetCompletion();
}

void AppSoundEffectsPreferenceVC::flushPendingStore() { m_updateQueuer->flush(); }

bool AppSoundEffectsPreferenceVC::hasPendingStore() const { return m_updateQueuer->isPending(); }

} // namespace virelo
