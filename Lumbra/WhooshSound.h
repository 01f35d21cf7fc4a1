#pragma once
// The whoosh of the flippable icon, played through Virelo's player from its
// "whoo5.wav". It has its own switch, apart from the sound-effect preference:
// "soundeffect.uiappaudio" when it holds a Bool, else the desktop's switch for
// interface sounds ("com.apple.sound.uiaudio.enabled", then the event-sound
// setting), else on.
namespace lumbra {

bool interfaceSoundsEnabled();
// Plays at a volume from 0 to 1 when interface sounds are enabled; a missing file plays nothing.
void playWhooshSound(float volume);

} // namespace lumbra
