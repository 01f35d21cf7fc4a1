#include "Virelo/SoundEffect.h"

#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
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

const QString kSoundEffectsKey = QStringLiteral("app.sound.effects");
const QString kSystemInterfaceSoundKey = QStringLiteral("com.apple.sound.uiaudio.enabled");

void playFile(SoundEffect effect, float volume)
{
    const QString path = module().pathForResource(rawValue(effect), QString());
    if (path.isEmpty()) return;
    SoundPlayer::current().play(path, volume);
}
} // namespace

QString rawValue(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::microwaveBing: return QStringLiteral("2023-microwaveBing.caf");
    case SoundEffect::accept: return QStringLiteral("2022-accept.wav");
    case SoundEffect::appOpen: return QStringLiteral("2022-app-open.wav");
    case SoundEffect::cutePopUp: return QStringLiteral("2022-cute-pop-up.wav");
    case SoundEffect::dice: return QStringLiteral("2022-dice.wav");
    case SoundEffect::fastSpring: return QStringLiteral("2022-fast-spring.wav");
    case SoundEffect::gameClick: return QStringLiteral("2022-game-click.wav");
    case SoundEffect::bubbles: return QStringLiteral("2022-bubbles.wav");
    case SoundEffect::button: return QStringLiteral("2022-button.wav");
    case SoundEffect::changeScreen: return QStringLiteral("2022-change-screen.wav");
    case SoundEffect::crack: return QStringLiteral("2022-crack.wav");
    case SoundEffect::idea: return QStringLiteral("2022-idea.wav");
    case SoundEffect::interfaceButton: return QStringLiteral("2022-interface-button.wav");
    case SoundEffect::mouseClick: return QStringLiteral("2022-mouse-click.wav");
    case SoundEffect::notification: return QStringLiteral("2022-notification.wav");
    case SoundEffect::plop: return QStringLiteral("2022-plop.wav");
    case SoundEffect::pop: return QStringLiteral("2022-pop.wav");
    case SoundEffect::pops: return QStringLiteral("2022-pops.wav");
    case SoundEffect::star: return QStringLiteral("2022-star.wav");
    case SoundEffect::swoosh: return QStringLiteral("2022-swoosh.wav");
    case SoundEffect::tittleWhoosh: return QStringLiteral("2022-tittle-whoosh.wav");
    case SoundEffect::keyPull: return QStringLiteral("keyPull.m4a");
    case SoundEffect::keyPush: return QStringLiteral("keyPush.m4a");
    case SoundEffect::pop1: return QStringLiteral("pop1.wav");
    case SoundEffect::pop2: return QStringLiteral("pop2.wav");
    case SoundEffect::pop3: return QStringLiteral("pop3.wav");
    case SoundEffect::pop4: return QStringLiteral("pop4.wav");
    case SoundEffect::pop5: return QStringLiteral("pop5.wav");
    case SoundEffect::pop6: return QStringLiteral("pop6.wav");
    case SoundEffect::pop7: return QStringLiteral("pop7.wav");
    case SoundEffect::pop8: return QStringLiteral("pop8.wav");
    case SoundEffect::pop9: return QStringLiteral("pop9.wav");
    case SoundEffect::whoo1: return QStringLiteral("whoo1.wav");
    case SoundEffect::whoo2: return QStringLiteral("whoo2.wav");
    case SoundEffect::whoo3: return QStringLiteral("whoo3.wav");
    case SoundEffect::whoo4: return QStringLiteral("whoo4.wav");
    case SoundEffect::whoo5: return QStringLiteral("whoo5.wav");
    }
    return {};
}

QList<SoundEffect> allSoundEffects()
{
    QList<SoundEffect> effects;
    for (int i = int(SoundEffect::microwaveBing); i <= int(SoundEffect::whoo5); ++i) effects.append(SoundEffect(i));
    return effects;
}

std::optional<SoundEffect> soundEffectFromRawValue(const QString& value)
{
    for (const SoundEffect effect : allSoundEffects())
        if (rawValue(effect) == value) return effect;
    return std::nullopt;
}

void play(SoundEffect effect, float volume)
{
    if (!isEnabled()) {
        logger().debug(QStringLiteral("Did not play sound because Sound Effects are disabled."));
        return;
    }
    playFile(effect, volume);
}

void play(const std::optional<QString>& path, float volume)
{
    if (!isEnabled() || !path || path->isEmpty()) return;
    SoundPlayer::current().play(*path, volume);
}

void playRegardlessOfSetting(SoundEffect effect, float volume) { playFile(effect, volume); }

bool isEnabled()
{
    if (const auto stored = platform::UserDefaults::standard().boolValue(kSoundEffectsKey)) return *stored;
    return isSystemInterfaceSoundEnabled();
}

void setEnabled(bool enabled) { platform::UserDefaults::standard().set(kSoundEffectsKey, enabled); }

bool isSystemInterfaceSoundEnabled()
{
    if (const auto stored = platform::UserDefaults::standard().boolValue(kSystemInterfaceSoundKey)) return *stored;
    return DesktopSoundSetting::eventSoundsEnabled().value_or(true);
}

} // namespace virelo
