/*
 * Connects a player from the media module to a small object that holds the latest frame and the
 * current opacity. Each frame replaces the last and emits frameChanged(), while the fade runs
 * separately and emits opacityChanged(); a view repaints on either and passes both values to
 * paint().
 */
#include "Platform/VideoLoop.h"

#include "Platform/MultimediaModule.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

namespace platform {

VideoLoop::VideoLoop(bool fadeInAnimation, QObject* owner) : QObject(owner), m_opacity(fadeInAnimation ? 0 : 1) {}

VideoLoop* VideoLoop::start(const QUrl& source, bool fadeInAnimation, QObject* owner)
{
    MultimediaModule* media = multimediaModule();
    if (!media) return nullptr;
    auto* loop = new VideoLoop(fadeInAnimation, owner);
    // The player is handed the owner, not the loop, so a frame may arrive after the loop is gone;
    // the guard is then null and the frame is dropped.
    QPointer<VideoLoop> guard(loop);
    loop->m_player = media->playVideoLoop(source, owner, [guard](const QImage& frame) {
        if (!guard) return;
        guard->m_frame = frame;
        emit guard->frameChanged();
    });
    if (fadeInAnimation) {
        auto* fade = new QVariantAnimation(loop);
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.87, 0.0), QPointF(0.13, 1.0), QPointF(1, 1));
        fade->setEasingCurve(curve);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(fadeInMs);
        connect(fade, &QVariantAnimation::valueChanged, loop, [loop](const QVariant& value) {
            loop->m_opacity = value.toDouble();
            emit loop->opacityChanged(loop->m_opacity);
        });
        loop->m_fade = fade;
        // The animation deletes itself at its end, which clears the m_fade pointer, so
        // isFadingIn() needs its null test.
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return loop;
}

bool VideoLoop::isFadingIn() const { return m_fade && m_fade->state() == QAbstractAnimation::Running; }

QRectF VideoLoop::aspectFillRect(QSizeF image, QRectF bounds)
{
    if (image.isEmpty()) return bounds;
    // A 1920 by 1080 image in a 100 by 100 square at the origin becomes about 177.8 by 100,
    // starting at x = -38.9.
    const QSizeF filled = image.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    return {bounds.center() - QPointF(filled.width() / 2, filled.height() / 2), filled};
}

void VideoLoop::paint(QPainter& painter, const QRectF& bounds, const QImage& frame, double opacity)
{
    if (frame.isNull() || opacity <= 0) return;
    painter.save();
    // The filled rectangle may reach past the bounds, so the clip does the cropping. It replaces
    // the painter's earlier clip until restore().
    painter.setClipRect(bounds);
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(aspectFillRect(QSizeF(frame.size()), bounds), frame);
    painter.restore();
}

} // namespace platform
