#pragma once
// A video from the application's resources played silently and endlessly,
// filling the view (aspect kept, the overflow cropped), optionally fading in
// over one second. Nothing of the media framework is loaded before the view
// first shows; a missing or undecodable file leaves the view empty and
// transparent. Changing the file needs a new view.
#include "Platform/Bundle.h"

#include <QUrl>
#include <QWidget>
#include <optional>

namespace platform {
class VideoLoop;
}

namespace ostrel {

class LoopingVideoPlayer : public QWidget {
    Q_OBJECT
public:
    // The file "<fileName>.<fileExtension>" of the main bundle.
    LoopingVideoPlayer(const QString& fileName, const QString& fileExtension, bool fadeInAnimation, QWidget* parent = nullptr);
    // The same from another bundle.
    LoopingVideoPlayer(const QString& fileName, const QString& fileExtension, const platform::Bundle& bundle, bool fadeInAnimation,
        QWidget* parent = nullptr);

    // The video's file, or an empty file URL when the bundle has none.
    QUrl videoUrl() const { return m_url; }
    bool fadesIn() const { return m_fadeInAnimation; }
    // The playback once the view has shown; nullptr before, or without the media module.
    platform::VideoLoop* videoLoop() const { return m_loop; }
    double opacity() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
    bool m_fadeInAnimation;
    bool m_started = false;
    platform::VideoLoop* m_loop = nullptr;
};

} // namespace ostrel
