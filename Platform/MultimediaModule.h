#pragma once
// Sound and video playback, the interface of the multimedia module
// ("glyphary_multimedia", Platform/MultimediaModule/, reached through
// multimediaModule()): only that module links Qt Multimedia, so neither it nor
// GStreamer or the sound server's client is mapped before the first sound
// plays or the first video starts.
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

inline constexpr const char* multimediaModuleName = "glyphary_multimedia";

class MultimediaModule {
public:
    virtual ~MultimediaModule() = default;

    // Starts playing a sound file at a volume from 0 to 1 and returns at once;
    // plays may overlap. Each play makes its own player, a child of the
    // application object, which deletes itself when the sound has ended or
    // could not be opened (after 10 s at the latest).
    virtual void playSound(const QString& path, float volume) = 0;

    // Starts a muted video that loops without end and hands each new frame to
    // onFrame. Returns the player, a child of owner; deleting it stops the video.
    virtual QObject* playVideoLoop(const QUrl& source, QObject* owner, std::function<void(const QImage&)> onFrame) = 0;
};

// The multimedia module, loaded on the first call; nullptr, with an error line, when it is missing.
MultimediaModule* multimediaModule();

} // namespace platform

#define GLYPHARY_MULTIMEDIA_MODULE_IID "io.glyphary.platform.MultimediaModule/1"
Q_DECLARE_INTERFACE(platform::MultimediaModule, GLYPHARY_MULTIMEDIA_MODULE_IID)
