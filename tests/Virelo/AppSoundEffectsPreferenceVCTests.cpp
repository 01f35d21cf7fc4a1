// The sound switch: its start value, the confirmation sound and the debounced store.
#include "SoundFixture.h"

#include "Platform/Queuer.h"
#include "Virelo/AppSoundEffectsPreferenceVC.h"
#include "Virelo/SoundEffect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

using virelo::AppSoundEffectsPreferenceVC;
using virelo::SoundEffect;
using namespace virelotest;

namespace {
// Long enough to observe the state before the store, short enough to wait out in a test.
constexpr std::chrono::milliseconds kDelay(40);

class SoundPreference : public SoundFixture {
protected:
    // The callback counts into the fixture through this, so the preference has to be destroyed
    // before the fixture, as a local in the test body is.
    std::unique_ptr<AppSoundEffectsPreferenceVC> make(bool defaultValue = true)
    {
        return std::make_unique<AppSoundEffectsPreferenceVC>(defaultValue, [this] { ++completions; }, kDelay);
    }
    int acceptsPlayed() const
    {
        // Compares the bare file name, so it holds wherever the sounds are installed, and other
        // sounds are not counted.
        int count = 0;
        for (const auto& played : player->played)
            if (QFileInfo(played.path).fileName() == "2022-accept.wav") ++count;
        return count;
    }
    int completions = 0;
};
} // namespace

TEST_F(SoundPreference, StartsFromTheStoredValueOrTheDefault)
{
    EXPECT_TRUE(make(true)->soundEffectsEnabled());
    EXPECT_FALSE(make(false)->soundEffectsEnabled());
    defaults().set("app.sound.effects", false);
    EXPECT_FALSE(make(true)->soundEffectsEnabled());
    // An integer 1 is not taken for true: the switch falls back to its default, here false.
    defaults().set("app.sound.effects", qint64(1));
    EXPECT_FALSE(make(false)->soundEffectsEnabled());
    EXPECT_TRUE(player->played.isEmpty());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(defaults().integerValue("app.sound.effects"), 1) << "construction writes nothing";
}

TEST_F(SoundPreference, ShippedStoreDelayIsOneSecond)
{
    // The delay is left out so that the constructor's own default is tested; it is read from the
    // queuer found among the object's children.
    const AppSoundEffectsPreferenceVC shipped(true, [] {});
    const auto queuers = shipped.findChildren<platform::Queuer*>();
    ASSERT_EQ(queuers.size(), 1);
    EXPECT_EQ(queuers.first()->delay(), std::chrono::milliseconds(1000));
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(shipped), QStringList{});
}

// The confirmation has to sound although the stored value, which virelo::isEnabled() follows, is
// still off. It therefore cannot depend on that gate.
TEST_F(SoundPreference, TurningOnConfirmsAtOnceEvenWhileStoredOff)
{
    defaults().set("app.sound.effects", false);
    auto preference = make();
    preference->setSoundEffectsEnabled(true);
    ASSERT_EQ(acceptsPlayed(), 1);
    EXPECT_FLOAT_EQ(player->played.first().volume, 0.5f);
    EXPECT_EQ(defaults().boolValue("app.sound.effects"), false);
    EXPECT_FALSE(virelo::isEnabled()) << "the gate lags the switch until the store";
}

TEST_F(SoundPreference, OffThenOnStoresOnceAndCompletesOnce)
{
    testsupport::LogCapture log;
    auto preference = make();
    // Both changes fall within one delay, so the second replaces the first and one store with the
    // final value remains. The log bears this out: it has a line for 'true' and none for 'false'.
    preference->setSoundEffectsEnabled(false);
    preference->setSoundEffectsEnabled(true);
    EXPECT_EQ(acceptsPlayed(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return completions > 0; }, 1000));
    // Waits three delays, 120 ms, to give a second store the chance to show itself.
    testsupport::spin(3 * int(kDelay.count()));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(defaults().boolValue("app.sound.effects"), true);
    EXPECT_EQ(log.lines(kPreferenceCategory, "debug"), QStringList{"didSet soundEffectsEnabled 'true'"});
}

TEST_F(SoundPreference, TurningOffSilencesLaterSounds)
{
    testsupport::LogCapture log;
    auto preference = make();
    preference->setSoundEffectsEnabled(false);
    EXPECT_TRUE(player->played.isEmpty());
    // The stored value closes the gate, so the sound below may be tried only after the store has
    // completed.
    ASSERT_TRUE(testsupport::waitUntil([&] { return completions == 1; }, 1000));
    EXPECT_EQ(defaults().boolValue("app.sound.effects"), false);
    EXPECT_EQ(log.lines(kPreferenceCategory, "debug"), QStringList{"didSet soundEffectsEnabled 'false'"});

    virelo::play(SoundEffect::gameClick, 0.5f);
    EXPECT_TRUE(player->played.isEmpty());
    EXPECT_TRUE(log.lines(kSoundEffectCategory, "debug").contains("Did not play sound because Sound Effects are disabled."));
}

TEST_F(SoundPreference, QuittingStoresThePendingValue)
{
    auto preference = make();
    preference->setSoundEffectsEnabled(false);
    ASSERT_TRUE(preference->hasPendingStore());
    // Runs the quit handlers directly while the application goes on, so the value has to be stored
    // before the 40 ms are over.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(defaults().boolValue("app.sound.effects"), false);
    EXPECT_EQ(completions, 1);
    // Lets the original delay pass, to show that the store made at quit left no second one
    // waiting.
    testsupport::spin(3 * int(kDelay.count()));
    EXPECT_EQ(completions, 1);
}
