// Every sound of the bundle plays through the multimedia module, loaded as the
// application loads it, with the shipped GStreamer plugins: no "missing a
// plug-in", no error.
#include "Platform/MultimediaModule.h"
#include "Platform/ModuleLoader.h"
#include "TestSupport.h"
#include "Virelo/Module.h"
#include "Virelo/MultimediaSoundPlayer.h"
#include "Virelo/SoundEffect.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The player a play made: the application's one direct child of that type that was not there before.
template <class Player>
Player* newPlayer(const QList<Player*>& before)
{
    // Players are compared by address, so the list has to be taken directly before the play. If an
    // old player were deleted in between, a new one could get its address and be overlooked.
    for (Player* player : qApp->findChildren<Player*>(Qt::FindDirectChildrenOnly))
        if (!before.contains(player)) return player;
    return nullptr;
}
} // namespace

TEST(SoundLoading, EverySoundPlaysThroughTheModuleWithoutAnError)
{
    // The cast gives null both when the module did not load and when its root object lacks the
    // interface, so one assertion covers both.
    QObject* root = platform::loadModule(platform::multimediaModuleName);
    auto* media = qobject_cast<platform::MultimediaModule*>(root);
    ASSERT_NE(media, nullptr) << "the module implements the media interface";

    testsupport::LogCapture log;
    const platform::Bundle& bundle = virelo::module();
    for (const virelo::SoundEffect effect : virelo::allSoundEffects()) {
        const QString name = virelo::rawValue(effect);
        // A CAF sound comes back as the path of its WAV copy. The branch below therefore tests the
        // extension of this path and not that of the name.
        const QString path = virelo::MultimediaSoundPlayer::playablePath(bundle.pathForResource(name, QString()));
        const auto effectsBefore = qApp->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly);
        const auto playersBefore = qApp->findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly);
        // Volume 0 keeps the run silent while the file is still opened and decoded.
        media->playSound(path, 0.0f);

        if (path.endsWith(".wav")) {
            // WAV files play through a sound effect, which is ready once the file is read.
            QPointer<QSoundEffect> sound = newPlayer(effectsBefore);
            ASSERT_NE(sound, nullptr) << name.toStdString();
            // The effect may have become ready inside playSound, before the handler is connected,
            // so the present status is read first.
            bool ready = sound->status() == QSoundEffect::Ready;
            bool failed = false;
            QObject::connect(sound, &QSoundEffect::statusChanged, [&, sound] {
                // Ready is kept once it has been seen, because the status may change again before
                // the wait looks at it.
                ready = ready || sound->status() == QSoundEffect::Ready;
                failed = failed || sound->status() == QSoundEffect::Error;
            });
            // The QPointer becomes null when the effect is deleted, which ends the wait early
            // instead of using up the ten seconds. The next line then decides by what was seen
            // until then.
            EXPECT_TRUE(testsupport::waitUntil([&] { return ready || failed || !sound; }, 10000)) << name.toStdString();
            EXPECT_TRUE(ready && !failed) << name.toStdString();
            continue;
        }
        QPointer<QMediaPlayer> player = newPlayer(playersBefore);
        ASSERT_NE(player, nullptr) << name.toStdString();
        // Error and duration start from the player's present state, for the same reason as the
        // status above: a signal sent before the connection would be missed.
        QString error = player->errorString();
        qint64 duration = player->duration();
        QObject::connect(player, &QMediaPlayer::errorOccurred, [&](QMediaPlayer::Error, const QString& text) { error = text; });
        // Keeping the maximum means that a later reset to 0 cannot undo a duration already
        // reported.
        QObject::connect(player, &QMediaPlayer::durationChanged, [&](qint64 value) { duration = qMax(duration, value); });
        // A positive duration shows that the file was opened and understood, so the test need not
        // wait for the sound to finish.
        EXPECT_TRUE(testsupport::waitUntil([&] { return duration > 0 || !error.isEmpty() || !player; }, 10000)) << name.toStdString();
        EXPECT_GT(duration, 0) << name.toStdString() << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
    }
    EXPECT_EQ(log.lines("io.glyphary.platform.ModuleLoader", "error"), QStringList());
}

TEST(SoundLoading, ACafSoundPlaysFromItsWavCopyInTheCache)
{
    const QString caf = virelo::module().pathForResource("2023-microwaveBing.caf", QString());
    const QString copy = virelo::MultimediaSoundPlayer::playablePath(caf);
    EXPECT_EQ(copy, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/glyphary/sounds/2023-microwaveBing.wav");
    // Taken after the first call, so the comparison holds whether that call wrote the copy or
    // found one from an earlier run.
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
    // The path is the same for a damaged copy, so only the size shows the repair: the file held 4
    // bytes before the call.
    EXPECT_GT(QFileInfo(copy).size(), 1000);

    // A sound that is no readable CAF file is handed on as it is, with a log line.
    QTemporaryDir dir;
    const QString broken = dir.path() + "/broken.caf";
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The header is complete, with version 1 and no flags, but no chunk follows. The file is
        // therefore accepted as CAF and fails for its missing description. The length is given
        // because the literal contains zero bytes.
        file.write("caff\0\1\0\0", 8);
    }
    testsupport::LogCapture capture;
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath(broken), broken);
    EXPECT_EQ(capture.lines("io.glyphary.virelo.MultimediaSoundPlayer", "error"),
              QStringList{"Unable to read sound '" + broken + "': 'no audio description'"});
    // A path without the CAF extension comes back unchanged, even though no such file exists.
    EXPECT_EQ(virelo::MultimediaSoundPlayer::playablePath("/a/b.wav"), "/a/b.wav");
}
