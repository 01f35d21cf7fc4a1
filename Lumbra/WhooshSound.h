#pragma once
// The whoosh of the flippable icon. Lumbra carries no sounds of its own: the
// application hands it a sound package's whoosh and the desktop's switch for
// interface sounds (setWhooshSound); until then the flip is silent. The whoosh
// has its own switch, apart from the sound-effect preference:
// "soundeffect.uiappaudio" when it holds a Bool, else the desktop's switch,
// else on.
#include <functional>

namespace lumbra {

struct WhooshSound {
    // Plays the whoosh at a volume from 0 to 1; a missing file plays nothing.
    std::function<void(float volume)> play;
    // The desktop's switch for interface sounds.
    std::function<bool()> systemInterfaceSoundsEnabled;
};
void setWhooshSound(WhooshSound sound);

bool interfaceSoundsEnabled();
// Plays at a volume from 0 to 1 when interface sounds are enabled.
void playWhooshSound(float volume);

} // namespace lumbra
