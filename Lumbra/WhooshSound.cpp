/*
 * Keeps the host's two callbacks in one function-local object and asks the interface-sound switch
 * before each whoosh.
 */
#include "Lumbra/WhooshSound.h"
#include "Platform/Setting.h"

namespace lumbra {
namespace {
WhooshSound& whoosh()
{
    static WhooshSound sound;
    return sound;
}
} // namespace

void setWhooshSound(WhooshSound sound) { whoosh() = std::move(sound); }

bool interfaceSoundsEnabled()
{
    // The host's own interface-sound switch, read only.
    static const platform::SettingDeclaration<std::optional<bool>> ownInterfaceSoundSetting{"soundeffect.uiappaudio", std::nullopt, std::chrono::milliseconds::zero()};
    // A stored value decides alone: false silences the whoosh even when the desktop's switch is
    // on.
    if (const auto own = ownInterfaceSoundSetting.read()) return *own;
    return !whoosh().systemInterfaceSoundsEnabled || whoosh().systemInterfaceSoundsEnabled();
}

void playWhooshSound(float volume)
{
    if (whoosh().play && interfaceSoundsEnabled()) whoosh().play(volume);
}

} // namespace lumbra
