#pragma once
// The root object of the multimedia module: sounds and looping
// videos through Qt Multimedia. WAV files play through a QSoundEffect (low
// latency), anything else through a QMediaPlayer; videos play without an audio
// output into a video sink.
#include "Platform/MultimediaModule.h"

#include <QObject>

namespace platform {

class MultimediaPlugin : public QObject, public MultimediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHARY_MULTIMEDIA_MODULE_IID)
    Q_INTERFACES(platform::MultimediaModule)
public:
    void playSound(const QString& path, float volume) override;
    QObject* playVideoLoop(const QUrl& source, QObject* owner, std::function<void(const QImage&)> onFrame) override;
};

} // namespace platform
