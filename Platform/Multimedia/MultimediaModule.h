#pragma once
// The root object of the module "glyphary_multimedia": sounds and looping
// videos through Qt Multimedia. WAV files play through a QSoundEffect (low
// latency), anything else through a QMediaPlayer; videos play without an audio
// output into a video sink.
#include "Platform/MediaModule.h"

#include <QObject>

namespace platform {

class MultimediaModule : public QObject, public MediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHARY_MEDIA_MODULE_IID)
    Q_INTERFACES(platform::MediaModule)
public:
    void playSound(const QString& path, float volume) override;
    QObject* playVideoLoop(const QUrl& source, QObject* owner, std::function<void(const QImage&)> onFrame) override;
};

} // namespace platform
