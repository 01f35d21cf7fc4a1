#include "Lumbra/WhooshSound.h"

#include "Platform/UserDefaults.h"
#include "Virelo/SoundEffect.h"

namespace lumbra {

bool interfaceSoundsEnabled()
{
    if (const auto own = platform::UserDefaults::standard().boolValue(QStringLiteral("soundeffect.uiappaudio"))) return *own;
    return virelo::isSystemInterfaceSoundEnabled();
}

void playWhooshSound(float volume)
{
    if (interfaceSoundsEnabled()) virelo::playRegardlessOfSetting(virelo::SoundEffect::whoo5, volume);
}

} // namespace lumbra
