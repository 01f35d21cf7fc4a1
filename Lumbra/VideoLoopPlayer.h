#pragma once
// A muted video that loops without end, filling its bounds (aspect kept, the
// overflow cropped), optionally fading in over one second. The video plays
// through platform::VideoLoop, which loads the media module when the view is
// first shown, so a host that never shows a video never maps it; without the
// module the view stays empty.
#include "Platform/Bundle.h"

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace platform {
class VideoLoop;
}

namespace lumbra {

class VideoLoopPlayer : public QWidget {
    Q_OBJECT
public:
    // Without a bundle the video is taken from Lumbra's.
    VideoLoopPlayer(QString fileName, QString fileExtension, std::optional<platform::Bundle> bundle, bool fadeInAnimation,
        QWidget* parent = nullptr);

    // The video's file, or an empty file URL when the bundle has none.
    QUrl videoUrl() const;
    // The module's player once the view has been shown; nullptr before, or without the module.
    QObject* player() const;
    double opacity() const;
    bool fadesIn() const { return m_fadeInAnimation; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void start();

    QString m_fileName;
    QString m_fileExtension;
    std::optional<platform::Bundle> m_bundle;
    bool m_fadeInAnimation;
    bool m_started = false;
    platform::VideoLoop* m_loop = nullptr;
};

} // namespace lumbra
