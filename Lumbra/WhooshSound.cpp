#include "Lumbra/WhooshSound.h"

#include "Platform/Setting.h"
#include "Virelo/SoundEffect.h"

namespace lumbra {

bool interfaceSoundsEnabled()
{
    // The host's own interface-sound switch, read only.
    static const platform::SettingDeclaration<std::optional<bool>> ownInterfaceSoundSetting{"soundeffect.uiappaudio", std::nullopt, std::chrono::milliseconds::zero()};
    if (const auto own = ownInterfaceSoundSetting.read()) return *own;
    return virelo::isSystemInterfaceSoundEnabled();
}

void playWhooshSound(float volume)
{
    if (interfaceSoundsEnabled()) virelo::playRegardlessOfSetting(virelo::SoundEffect::whoo5, volume);
}

} // namespace lumbra
