/*
 * Lets sound tests run without real output and without depending on the desktop's settings. SetUp
 * clears the defaults and installs a fresh recorder and a reader without an answer, so a test
 * starts with nothing decided. What the code under test plays lands in the recorder, and
 * desktopReads counts how often the desktop was asked.
 */
#pragma once
// Empty user defaults, a desktop whose event-sound setting the test decides,
// and a player that records what would have played.
#include "Platform/UserDefaults.h"
#include "TestSupport.h"
#include "Virelo/DesktopSoundSetting.h"
#include "Virelo/SoundPlayer.h"

#include <gtest/gtest.h>
#include <memory>

namespace virelotest {

inline const QString kSoundEffectCategory = QStringLiteral("io.glyphary.virelo.SoundEffect");
inline const QString kPreferenceCategory = QStringLiteral("io.glyphary.virelo.AppSoundEffectsPreferenceVC");

class RecordingPlayer : public virelo::SoundPlayer {
public:
    struct Played {
        QString path;
        float volume;
    };
    void play(const QString& path, float volume) override { played.append({path, volume}); }
    QList<Played> played;
};

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        defaults().clear();
        player = std::make_shared<RecordingPlayer>();
        virelo::SoundPlayer::setCurrent(player);
        setDesktopEventSounds(std::nullopt);
    }

    void TearDown() override
    {
        virelo::SoundPlayer::setCurrent(std::make_shared<RecordingPlayer>());
        virelo::DesktopSoundSetting::setReader(nullptr);
        defaults().clear();
    }

    void setDesktopEventSounds(std::optional<bool> value)
    {
        // The reader holds a pointer to the fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        virelo::DesktopSoundSetting::setReader([this, value] {
            ++desktopReads;
            return value;
        });
    }

    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    std::shared_ptr<RecordingPlayer> player;
    int desktopReads = 0;
};

} // namespace virelotest
