// The named sounds, their files in the bundle, and the gate that lets them play.
#include "SoundFixture.h"

#include "Virelo/Module.h"
#include "Virelo/SoundEffect.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using virelo::SoundEffect;
using namespace virelotest;

namespace {
using SoundGate = SoundFixture;
using SoundPlaying = SoundFixture;

// A file that cannot be opened gives an empty array, which then fails the signature checks of the
// caller.
QByteArray head(const QString& path, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(size);
}
} // namespace

// The set drops duplicates, so a name shared by two effects would leave fewer than 37 entries. The
// literal names further down pin the spelling, which does not follow from the enumerator:
// tittleWhoosh is stored with a year and hyphens.
TEST(SoundEffectNames, ThirtySevenDistinctFileNamesRoundTrip)
{
    const auto all = virelo::allSoundEffects();
    ASSERT_EQ(all.size(), 37);
    QSet<QString> names;
    for (const SoundEffect effect : all) {
        names.insert(virelo::rawValue(effect));
        EXPECT_EQ(virelo::soundEffectFromRawValue(virelo::rawValue(effect)), effect);
    }
    EXPECT_EQ(names.size(), 37);
    EXPECT_EQ(virelo::rawValue(SoundEffect::microwaveBing), "2023-microwaveBing.caf");
    EXPECT_EQ(virelo::rawValue(SoundEffect::tittleWhoosh), "2022-tittle-whoosh.wav");
    EXPECT_EQ(virelo::rawValue(SoundEffect::keyPush), "keyPush.m4a");
    EXPECT_EQ(virelo::rawValue(SoundEffect::pop7), "pop7.wav");
    EXPECT_EQ(virelo::rawValue(SoundEffect::whoo5), "whoo5.wav");
    EXPECT_EQ(virelo::soundEffectFromRawValue("2022-dice.wav"), SoundEffect::dice);
    // The lookup is exact. A missing extension, a different case, an unknown number and an empty
    // string all give no effect.
    for (const char* wrong : {"2022-dice", "2022-DICE.wav", "pop10.wav", ""})
        EXPECT_EQ(virelo::soundEffectFromRawValue(QString::fromLatin1(wrong)), std::nullopt) << wrong;
}

TEST(SoundEffectFiles, EveryFileIsInTheBundleInItsFormat)
{
    const platform::Bundle& bundle = virelo::module();
    for (const SoundEffect effect : virelo::allSoundEffects()) {
        const QString name = virelo::rawValue(effect);
        const QString path = bundle.pathForResource(name, QString());
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        // The bounds catch a file that is nearly empty or unexpectedly large: more than 1000 bytes
        // and less than 51200.
        const qint64 size = QFileInfo(path).size();
        EXPECT_GT(size, 1000) << name.toStdString();
        EXPECT_LT(size, 50 * 1024) << name.toStdString();
        // Twelve bytes reach as far as the checks need: "RIFF" is at 0 to 3, "ftyp" at 4 to 7 and
        // "WAVE" at 8 to 11.
        const QByteArray bytes = head(path, 12);
        if (name.endsWith(".wav")) {
            EXPECT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE") << name.toStdString();
        } else if (name.endsWith(".caf")) {
            EXPECT_TRUE(bytes.startsWith("caff")) << name.toStdString();
        } else {
            // In an MPEG-4 file the first four bytes hold the size of the first box, so its type
            // starts at byte 4.
            EXPECT_EQ(bytes.mid(4, 4), "ftyp") << name.toStdString();
        }
    }
    EXPECT_EQ(virelo::localized("sound_effects"), "Sound Effects");
    EXPECT_EQ(virelo::locateModuleBundle({"/nonexistent"}), std::nullopt);
}

// Before the switch is stored, the desktop's "off" decides. Afterwards the switch is set against
// the desktop in both directions, so a mere AND or OR of the two would fail.
TEST_F(SoundGate, UserSwitchWinsOverTheDesktop)
{
    setDesktopEventSounds(false);
    EXPECT_FALSE(virelo::isEnabled());
    virelo::setEnabled(true);
    EXPECT_EQ(defaults().boolValue("app.sound.effects"), true);
    EXPECT_TRUE(virelo::isEnabled());
    setDesktopEventSounds(true);
    virelo::setEnabled(false);
    EXPECT_FALSE(virelo::isEnabled());
}

TEST_F(SoundGate, SystemSettingFallsBackToTheDesktopThenToOn)
{
    struct Case {
        QVariant stored;
        std::optional<bool> desktop;
        bool expected;
    };
    // A stored boolean decides before the desktop is considered. A value of another type counts as
    // absent: the string "false" with no desktop answer ends at the default, true.
    const QList<Case> cases{
        {{}, std::nullopt, true},
        {{}, false, false},
        {{}, true, true},
        {false, true, false},
        {true, false, true},
        {QStringLiteral("false"), std::nullopt, true},
        {qint64(0), false, false},
    };
    for (const Case& c : cases) {
        defaults().clear();
        // An invalid QVariant stands for a key that was never stored, so nothing is written for it
        // after the clear.
        if (c.stored.isValid()) defaults().set("com.apple.sound.uiaudio.enabled", c.stored);
        // Rows two and three differ only in the desktop's answer, so a newly installed reader must
        // not be masked by an answer remembered from the row before.
        setDesktopEventSounds(c.desktop);
        EXPECT_EQ(virelo::isSystemInterfaceSoundEnabled(), c.expected) << c.stored.toString().toStdString();
        // The user switch is absent in these rows, so the gate has to give the same answer as the
        // system setting.
        EXPECT_EQ(virelo::isEnabled(), c.expected);
    }
}

TEST_F(SoundGate, WrongKindUnderTheSwitchCountsAsAbsent)
{
    // If the string were converted to a boolean, the switch would read as on. The desktop's "off"
    // shows that it is ignored.
    defaults().set("app.sound.effects", QStringLiteral("true"));
    setDesktopEventSounds(false);
    EXPECT_FALSE(virelo::isEnabled());
}

TEST_F(SoundGate, DesktopIsNotAskedOnEveryPlay)
{
    // No switch is stored, so the gate depends on the desktop's answer for all five plays. One
    // read for five sounds shows that the answer is remembered.
    for (int i = 0; i < 5; ++i) virelo::play(SoundEffect::gameClick, 0.5f);
    EXPECT_EQ(desktopReads, 1);
    EXPECT_EQ(player->played.size(), 5);
}

// A trailing newline is accepted, but the whole text has to be a bare true or false. The quoted
// 'true' is how gsettings prints a string value, so it gives no answer, just like an error
// message.
TEST(DesktopSoundSetting, ReadsGSettingsBooleansOnly)
{
    using virelo::DesktopSoundSetting;
    EXPECT_EQ(DesktopSoundSetting::parseGSettingsOutput("true\n"), true);
    EXPECT_EQ(DesktopSoundSetting::parseGSettingsOutput("false\n"), false);
    EXPECT_EQ(DesktopSoundSetting::parseGSettingsOutput(""), std::nullopt);
    EXPECT_EQ(DesktopSoundSetting::parseGSettingsOutput("No such schema “org.gnome.desktop.sound”\n"), std::nullopt);
    EXPECT_EQ(DesktopSoundSetting::parseGSettingsOutput("'true'"), std::nullopt);
}

TEST_F(SoundPlaying, EnabledSoundPlaysItsBundleFileAtTheVolume)
{
    virelo::setEnabled(true);
    virelo::play(SoundEffect::gameClick, 0.5f);
    virelo::play(SoundEffect::microwaveBing, 1.0f);
    ASSERT_EQ(player->played.size(), 2);
    EXPECT_EQ(QFileInfo(player->played.at(0).path).fileName(), "2022-game-click.wav");
    EXPECT_TRUE(QFileInfo::exists(player->played.at(0).path));
    EXPECT_FLOAT_EQ(player->played.at(0).volume, 0.5f);
    // The player receives the CAF path itself. The change to a WAV copy belongs to
    // MultimediaSoundPlayer::playablePath, not to play.
    EXPECT_EQ(QFileInfo(player->played.at(1).path).fileName(), "2023-microwaveBing.caf");
}

TEST_F(SoundPlaying, DisabledSoundOnlyLogs)
{
    virelo::setEnabled(false);
    // Capturing starts after the switch is set, so the exact comparison below covers only what
    // play logs.
    testsupport::LogCapture log;
    virelo::play(SoundEffect::accept, 0.5f);
    EXPECT_TRUE(player->played.isEmpty());
    EXPECT_EQ(log.lines(kSoundEffectCategory, "debug"), QStringList{"Did not play sound because Sound Effects are disabled."});
}

// The path may name a file that does not exist, since the recording player only stores it. Unlike
// a named sound, a path that is not played leaves no log line, whether it is missing or sounds are
// off.
TEST_F(SoundPlaying, PathPlaysOnlyWhenGivenAndEnabled)
{
    testsupport::LogCapture log;
    virelo::setEnabled(true);
    virelo::play(std::optional<QString>(), 0.3f);
    EXPECT_TRUE(player->played.isEmpty());
    virelo::play(std::optional<QString>("/tmp/any.wav"), 0.3f);
    ASSERT_EQ(player->played.size(), 1);
    EXPECT_EQ(player->played.first().path, "/tmp/any.wav");
    virelo::setEnabled(false);
    virelo::play(std::optional<QString>("/tmp/any.wav"), 0.3f);
    EXPECT_EQ(player->played.size(), 1);
    EXPECT_TRUE(log.lines(kSoundEffectCategory).isEmpty());
}
