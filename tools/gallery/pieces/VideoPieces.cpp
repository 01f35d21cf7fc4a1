// Gallery piece of the looping video player: a short video made at start
// (a dot circling over a colour sweep) plays muted and endlessly, fading in.
#include "GalleryRegistry.h"
#include "MjpegAviWriter.h"

#include "Ostrel/Panels/LoopingVideoPlayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

using namespace ostrel;

namespace {
QList<QImage> videoFrames()
{
    QList<QImage> frames;
    constexpr int count = 36;
    for (int i = 0; i < count; ++i) {
        QImage image(320, 180, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Runs from 0 up to 35/36 and never reaches 1, so the dot's first position is not repeated
        // when the video starts over.
        const double t = double(i) / count;
        QLinearGradient sweep(0, 0, 320, 180);
        sweep.setColorAt(0, QColor::fromHsvF(std::fmod(0.55 + 0.2 * t, 1.0), 0.6, 0.9));
        // The hue must stay between 0 and 1, and this one passes 1 late in the run: at frame 30
        // the sum is about 1.017, which wraps to 0.017.
        sweep.setColorAt(1, QColor::fromHsvF(std::fmod(0.85 + 0.2 * t, 1.0), 0.7, 0.6));
        // A new QImage holds undefined pixels, so the sweep has to cover all of it before the dot
        // is drawn.
        painter.fillRect(image.rect(), sweep);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // Frame 9 has t = 0.25 and puts the centre at (160, 140), the lowest point. With a radius
        // of 18 the dot stays inside the frame all the way round.
        const QPointF centre(160 + 100 * std::cos(2 * M_PI * t), 90 + 50 * std::sin(2 * M_PI * t));
        painter.drawEllipse(centre, 18, 18);
        frames << image;
    }
    return frames;
}
} // namespace

GALLERY_PIECE(loopingVideoPlayer, "looping-video-player", 460, 230)
{
    auto* page = new QWidget;
    auto folder = std::make_shared<QTemporaryDir>();
    const QList<QImage> frames = videoFrames();
    // Nothing is written if the temporary folder could not be made. The result only chooses the
    // note's text; the player is set up separately below.
    const bool written = folder->isValid() && gallery::MjpegAviWriter::write(folder->filePath(QStringLiteral("circle.avi")), frames, 24);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* holder = new QWidget;
    holder->setFixedSize(240, 180);
    row->addWidget(holder);
    auto* side = new QVBoxLayout;
    auto* poster = new QLabel;
    poster->setPixmap(QPixmap::fromImage(frames.first().scaled(160, 90)));
    side->addWidget(new QLabel(QStringLiteral("First frame of the video:")));
    side->addWidget(poster);
    auto* again = new QPushButton(QStringLiteral("New player (fades in)"));
    side->addWidget(again);
    side->addStretch(1);
    row->addLayout(side);
    auto* note = new QLabel(written ? QStringLiteral("Muted, endless, aspect fill: the 16:9 video is cropped to the 4:3 view.")
                                    : QStringLiteral("The video could not be written."));
    column->addWidget(note);
    // The lambda is copied into the click connection, so the pointer is shared for all copies to
    // see the same player. QPointer turns null when the player is destroyed elsewhere, which keeps
    // the delete below from hitting a dead object.
    auto player = std::make_shared<QPointer<LoopingVideoPlayer>>();
    auto make = [=] {
        // Does nothing on the first call, when the pointer is still null. If the folder then fails
        // to open as a bundle, no player remains.
        delete player->data();
        if (const auto bundle = platform::Bundle::open(folder->path())) {
            *player = new LoopingVideoPlayer(QStringLiteral("circle"), QStringLiteral("avi"), *bundle, true, holder);
            (*player)->setGeometry(holder->rect());
            (*player)->show();
        }
    };
    make();
    QObject::connect(again, &QPushButton::clicked, page, make);
    // The folder lives as long as the page.
    QObject::connect(page, &QObject::destroyed, [folder] {});
    return page;
}
