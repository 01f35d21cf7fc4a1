#include "Lumbra/WhooshSound.h"

#include "Platform/UserDefaults.h"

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
    if (const auto own = platform::UserDefaults::standard().boolValue(QStringLiteral("soundeffect.uiappaudio"))) return *own;
    return !whoosh().systemInterfaceSoundsEnabled || whoosh().systemInterfaceSoundsEnabled();
}

void playWhooshSound(float volume)
{
    if (whoosh().play && interfaceSoundsEnabled()) whoosh().play(volume);
}

} // namespace lumbra
