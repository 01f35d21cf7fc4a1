// Every sound of the bundle opens in Qt Multimedia through the shipped
// GStreamer plugins: no "missing a plug-in", no error.
#include "TestSupport.h"
#include "Virelo/Module.h"
#include "Virelo/MultimediaSoundPlayer.h"
#include "Virelo/SoundEffect.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

TEST(SoundLoading, EverySoundOpensWithoutAnError)
{
    const platform::Bundle& bundle = virelo::module();
    for (const virelo::SoundEffect effect : virelo::allSoundEffects()) {
        const QString name = virelo::rawValue(effect);
        const QString path = virelo::MultimediaSoundPlayer::playablePath(bundle.pathForResource(name, QString()));
        const QUrl source = QUrl::fromLocalFile(path);

        // As the player opens them: with an audio output (a sink that nothing feeds would stop the stream).
        QMediaPlayer player;
        QAudioOutput output;
        player.setAudioOutput(&output);
        QString error;
        QObject::connect(&player, &QMediaPlayer::errorOccurred, [&](QMediaPlayer::Error, const QString& text) { error = text; });
        player.setSource(source);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return player.mediaStatus() == QMediaPlayer::LoadedMedia || player.mediaStatus() == QMediaPlayer::InvalidMedia || !error.isEmpty();
        }, 10000)) << name.toStdString();
        EXPECT_EQ(player.mediaStatus(), QMediaPlayer::LoadedMedia) << name.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(player.error(), QMediaPlayer::NoError) << name.toStdString() << ": " << error.toStdString();
        EXPECT_GT(player.duration(), 0) << name.toStdString();

        if (!path.endsWith(".wav")) continue;
        // The player plays WAV files through a sound effect.
        QSoundEffect sound;
        sound.setSource(source);
        EXPECT_TRUE(testsupport::waitUntil([&] { return sound.status() == QSoundEffect::Ready || sound.status() == QSoundEffect::Error; }, 10000));
        EXPECT_EQ(sound.status(), QSoundEffect::Ready) << name.toStdString();
    }
}

TEST(SoundLoading, ACafSoundPlaysFromItsWavCopyInTheCache)
{
    const QString caf = virelo::module().pathForResource("2023-microwaveBing.caf", QString());
    const QString copy = virelo::MultimediaSoundPlayer::playablePath(caf);
    EXPECT_EQ(copy, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/glyphary/sounds/2023-microwaveBing.wav");
    const QDateTime written = QFileInfo(copy).lastModified();
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath(caf), copy);
    EXPECT_EQ(QFileInfo(copy).lastModified(), written) << "an unchanged copy is not written again";

    // A damaged copy is replaced.
    {
        QFile damaged(copy);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("RIFF");
    }
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath(caf), copy);
    EXPECT_GT(QFileInfo(copy).size(), 1000);

    // A sound that is no readable CAF file is handed on as it is, with a log line.
    QTemporaryDir dir;
    const QString broken = dir.path() + "/broken.caf";
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("caff\0\1\0\0", 8);
    }
    testsupport::LogCapture capture;
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath(broken), broken);
    EXPECT_EQ(capture.lines("io.glyphary.virelo.MultimediaSoundPlayer", "error"),
              QStringList{"Unable to read sound '" + broken + "': 'no audio description'"});
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath("/a/b.wav"), "/a/b.wav");
}
