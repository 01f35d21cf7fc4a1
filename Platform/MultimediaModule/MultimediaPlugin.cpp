/*
 * Plays short sounds and silent looping videos through Qt Multimedia. A sound has no handle: its
 * player belongs to the application object and deletes itself from its own signals, with a timer
 * as the last resort. A video's player belongs to the caller's owner instead and runs until it is
 * deleted.
 */
#include "Platform/MultimediaModule/MultimediaPlugin.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {
// Without an audio device a sound may never report its end; the application's
// sounds last well under this.
constexpr int kLongestSoundMs = 10000;
} // namespace

void MultimediaPlugin::playSound(const QString& path, float volume)
{
    const QUrl source = QUrl::fromLocalFile(path);
    // Out-of-range volumes are clamped, so 1.5 plays at 1.
    const float level = qBound(0.0f, volume, 1.0f);
    QObject* owner = QCoreApplication::instance();

    // Only the last extension counts and case does not matter, so "tick.soft.WAV" takes this
    // branch.
    if (QFileInfo(path).suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
        auto* effect = new QSoundEffect(owner);
        effect->setVolume(level);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) effect->play();
            else if (effect->status() == QSoundEffect::Error) effect->deleteLater();
        });
        // This signal comes at the start as well as at the end; only the change to not playing
        // deletes the effect.
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        // The effect is the timer's context, so the shot is dropped if the effect has already
        // gone. A longer sound is cut off here.
        QTimer::singleShot(kLongestSoundMs, effect, &QObject::deleteLater);
        // The source is set after the connections, so a status change made while it is being set
        // is not missed.
        effect->setSource(source);
        if (effect->status() == QSoundEffect::Ready) effect->play();
        return;
    }

    auto* player = new QMediaPlayer(owner);
    // A QMediaPlayer is silent without an audio output; as its child, the output goes with it.
    auto* output = new QAudioOutput(player);
    output->setVolume(level);
    player->setAudioOutput(output);
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) player->deleteLater();
    });
    // One failure may also report InvalidMedia; a repeated deleteLater is harmless.
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
    QTimer::singleShot(kLongestSoundMs, player, &QObject::deleteLater);
    player->setSource(source);
    player->play();
}

QObject* MultimediaPlugin::playVideoLoop(const QUrl& source, QObject* owner, std::function<void(const QImage&)> onFrame)
{
    auto* player = new QMediaPlayer(owner);
    // No audio output: the video is always silent.
    auto* sink = new QVideoSink(player);
    player->setVideoSink(sink);
    player->setLoops(QMediaPlayer::Infinite);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, player,
        [onFrame = std::move(onFrame)](const QVideoFrame& frame) { onFrame(frame.toImage()); });
    if (!source.toLocalFile().isEmpty()) player->setSource(source);
    player->play();
    return player;
}

} // namespace platform
