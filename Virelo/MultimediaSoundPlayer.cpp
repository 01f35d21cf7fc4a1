#include "Virelo/MultimediaSoundPlayer.h"

#include "Platform/Log.h"
#include "Virelo/CafFile.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSaveFile>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace virelo {
namespace {
// Without an audio device a sound may never report its end; the package's
// sounds last well under this.
constexpr int kLongestSoundMs = 10000;

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::sound, "MultimediaSoundPlayer");
    return log;
}

bool isSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}
} // namespace

QString MultimediaSoundPlayer::playablePath(const QString& path)
{
    if (!isSuffix(path, "caf")) return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(platform::fmt("Unable to read sound '%s': '%s'", path, file.errorString()));
        return path;
    }
    QString error;
    const auto wav = CafFile::wavData(file.readAll(), &error);
    if (!wav) {
        logger().error(platform::fmt("Unable to read sound '%s': '%s'", path, error));
        return path;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/glyphary/sounds";
    const QString copy = folder + "/" + QFileInfo(path).completeBaseName() + ".wav";
    QFile existing(copy);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == *wav) return copy;
    existing.close();
    QSaveFile out(copy);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(*wav) != wav->size() || !out.flush() || !out.commit()) {
        logger().error(platform::fmt("Unable to write the WAV copy of sound '%s': '%s'", path, out.errorString()));
        return path;
    }
    return copy;
}

void MultimediaSoundPlayer::play(const QString& soundPath, float volume)
{
    const QString path = playablePath(soundPath);
    const QUrl source = QUrl::fromLocalFile(path);
    const float level = qBound(0.0f, volume, 1.0f);
    QObject* owner = QCoreApplication::instance();

    if (isSuffix(path, "wav")) {
        auto* effect = new QSoundEffect(owner);
        effect->setVolume(level);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) effect->play();
            else if (effect->status() == QSoundEffect::Error) effect->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        QTimer::singleShot(kLongestSoundMs, effect, &QObject::deleteLater);
        effect->setSource(source);
        if (effect->status() == QSoundEffect::Ready) effect->play();
        return;
    }

    auto* player = new QMediaPlayer(owner);
    auto* output = new QAudioOutput(player);
    output->setVolume(level);
    player->setAudioOutput(output);
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) player->deleteLater();
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
    QTimer::singleShot(kLongestSoundMs, player, &QObject::deleteLater);
    player->setSource(source);
    player->play();
}

} // namespace virelo
