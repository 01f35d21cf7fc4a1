/*
 * Maps each named sound to its bundle file and decides whether it may be heard. play() asks
 * isEnabled() first and then goes through playFile(), which finds the file in module() and gives
 * it to the current SoundPlayer; playRegardlessOfSetting() enters at playFile() and so skips the
 * gate. The gate reads its settings anew at each call, so a changed switch counts from the next
 * sound.
 */
#include "Virelo/SoundEffect.h"

#include "Platform/EnumTable.h"
#include "Platform/Log.h"
#include "Virelo/DesktopSoundSetting.h"
#include "Virelo/Module.h"
#include "Virelo/SoundPlayer.h"

namespace virelo {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "SoundEffect");
    return log;
}

// Each sound's file in the bundle.
constexpr platform::EnumTable<SoundEffect, const char*, 37> soundFiles{{
    {SoundEffect::microwaveBing, "2023-microwaveBing.caf"},
    {SoundEffect::accept, "2022-accept.wav"},
    {SoundEffect::appOpen, "2022-app-open.wav"},
    {SoundEffect::cutePopUp, "2022-cute-pop-up.wav"},
    {SoundEffect::dice, "2022-dice.wav"},
    {SoundEffect::fastSpring, "2022-fast-spring.wav"},
    {SoundEffect::gameClick, "2022-game-click.wav"},
    {SoundEffect::bubbles, "2022-bubbles.wav"},
    {SoundEffect::button, "2022-button.wav"},
    {SoundEffect::changeScreen, "2022-change-screen.wav"},
    {SoundEffect::crack, "2022-crack.wav"},
    {SoundEffect::idea, "2022-idea.wav"},
    {SoundEffect::interfaceButton, "2022-interface-button.wav"},
    {SoundEffect::mouseClick, "2022-mouse-click.wav"},
    {SoundEffect::notification, "2022-notification.wav"},
    {SoundEffect::plop, "2022-plop.wav"},
    {SoundEffect::pop, "2022-pop.wav"},
    {SoundEffect::pops, "2022-pops.wav"},
    {SoundEffect::star, "2022-star.wav"},
    {SoundEffect::swoosh, "2022-swoosh.wav"},
    {SoundEffect::tittleWhoosh, "2022-tittle-whoosh.wav"},
    {SoundEffect::keyPull, "keyPull.m4a"},
    {SoundEffect::keyPush, "keyPush.m4a"},
    {SoundEffect::pop1, "pop1.wav"},
    {SoundEffect::pop2, "pop2.wav"},
    {SoundEffect::pop3, "pop3.wav"},
    {SoundEffect::pop4, "pop4.wav"},
    {SoundEffect::pop5, "pop5.wav"},
    {SoundEffect::pop6, "pop6.wav"},
    {SoundEffect::pop7, "pop7.wav"},
    {SoundEffect::pop8, "pop8.wav"},
    {SoundEffect::pop9, "pop9.wav"},
    {SoundEffect::whoo1, "whoo1.wav"},
    {SoundEffect::whoo2, "whoo2.wav"},
    {SoundEffect::whoo3, "whoo3.wav"},
    {SoundEffect::whoo4, "whoo4.wav"},
    {SoundEffect::whoo5, "whoo5.wav"},
}};
// Checked while compiling: a new enumerator needs its row above and a larger table size, as the
// lookups below have no branch for a sound without a row.
static_assert(platform::isComplete(soundFiles));


void playFile(SoundEffect effect, float volume)
{
    // The raw value already carries the extension ("pop1.wav"), so no separate one is passed.
    const QString path = module().pathForResource(rawValue(effect), QString());
    if (path.isEmpty()) return;
    SoundPlayer::current().play(path, volume);
}
} // namespace

// The default is nullopt rather than true or false, so that "never chosen" stays distinct from
// "switched off".
const platform::SettingDeclaration<std::optional<bool>> soundEffectsSetting{"app.sound.effects", std::nullopt, std::chrono::milliseconds(1000)};
const platform::SettingDeclaration<std::optional<bool>> systemInterfaceSoundSetting{
    "com.apple.sound.uiaudio.enabled", std::nullopt, std::chrono::milliseconds::zero()};

QString rawValue(SoundEffect effect) { return platform::rawTextIn(soundFiles, effect); }

QList<SoundEffect> allSoundEffects() { return platform::allCasesIn(soundFiles); }

std::optional<SoundEffect> soundEffectFromRawValue(const QString& value) { return platform::caseWithRawTextIn(soundFiles, value); }

void play(SoundEffect effect, float volume)
{
    if (!isEnabled()) {
        logger().debug(QStringLiteral("Did not play sound because Sound Effects are disabled."));
        return;
    }
    playFile(effect, volume);
}

// A missing or empty path is skipped without a log entry, as is a closed gate here, unlike in the
// overload for named sounds.
void play(const std::optional<QString>& path, float volume)
{
    if (!isEnabled() || !path || path->isEmpty()) return;
    SoundPlayer::current().play(*path, volume);
}

void playRegardlessOfSetting(SoundEffect effect, float volume) { playFile(effect, volume); }

bool isEnabled()
{
    // The condition tests whether a value is stored, not what it is: a stored false is returned as
    // false at once, and only an absent value passes the question on to the system's setting.
    if (const auto stored = soundEffectsSetting.read()) return *stored;
    return isSystemInterfaceSoundEnabled();
}

// This always stores a Bool, so after the first call isEnabled() no longer consults the desktop;
// there is no way here to return to the unset state.
void setEnabled(bool enabled)
{
    platform::writeSetting<std::optional<bool>>(soundEffectsSetting, enabled);
}

bool isSystemInterfaceSoundEnabled()
{
    if (const auto stored = systemInterfaceSoundSetting.read()) return *stored;
    // With no stored switch and no readable desktop setting the answer is true, so a desktop
    // without gsettings still plays sounds.
    return DesktopSoundSetting::eventSoundsEnabled().value_or(true);
}

} // namespace virelo
