#pragma once
// The 37 named sounds of Virelo's resource bundle (the raw value is the file
// name with its extension) and the gate that decides whether they play: the
// user's "app.sound.effects" switch, else the desktop's event-sound setting.
#include "Platform/Setting.h"

#include <QList>
#include <QString>
#include <optional>

namespace virelo {

// The user's switch, written one second after its last change; nothing stored: the desktop decides.
extern const platform::SettingDeclaration<std::optional<bool>> soundEffectsSetting;
// The platform's own interface-sound switch, read only.
extern const platform::SettingDeclaration<std::optional<bool>> systemInterfaceSoundSetting;

enum class SoundEffect {
    microwaveBing,
    accept,
    appOpen,
    cutePopUp,
    dice,
    fastSpring,
    gameClick,
    bubbles,
    button,
    changeScreen,
    crack,
    idea,
    interfaceButton,
    mouseClick,
    notification,
    plop,
    pop,
    pops,
    star,
    swoosh,
    tittleWhoosh,
    keyPull,
    keyPush,
    pop1,
    pop2,
    pop3,
    pop4,
    pop5,
    pop6,
    pop7,
    pop8,
    pop9,
    whoo1,
    whoo2,
    whoo3,
    whoo4,
    whoo5,
};

QString rawValue(SoundEffect effect);
// Exactly the 37 file names give a sound; anything else gives nothing.
std::optional<SoundEffect> soundEffectFromRawValue(const QString& rawValue);
QList<SoundEffect> allSoundEffects();

// Plays the sound (volume 0 to 1) when sound effects are enabled; logs and
// does nothing otherwise. A file missing from the bundle plays nothing, silently.
void play(SoundEffect effect, float volume);
// Plays the file when sound effects are enabled and a path is given.
void play(const std::optional<QString>& path, float volume);
// Plays the sound whatever the gate says (the switch's own confirmation sound).
void playRegardlessOfSetting(SoundEffect effect, float volume);

// "app.sound.effects" when it holds a Bool, else isSystemInterfaceSoundEnabled().
bool isEnabled();
// Stores the Bool under "app.sound.effects" at once.
void setEnabled(bool enabled);
// "com.apple.sound.uiaudio.enabled" when the user defaults hold a Bool there,
// else the desktop's event-sound setting, else true.
bool isSystemInterfaceSoundEnabled();

} // namespace virelo
