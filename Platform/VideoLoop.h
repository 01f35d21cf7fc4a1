#pragma once
// One muted video that loops without end, through the media module (loaded on
// the first start, so nothing of the media framework is mapped before), with
// an optional one-second fade-in (control points 0.87, 0 and 0.13, 1). It
// keeps the newest frame; a view paints it filling its bounds (aspect kept,
// the overflow cropped). The views of the framework and of the assistant both
// play their videos through it.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>

class QPainter;
class QVariantAnimation;

namespace platform {

class VideoLoop : public QObject {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
public:
    static constexpr int fadeInMs = 1000;

    // Starts the video for a view (which owns the player and this object);
    // nullptr, creating nothing, when the media module is missing.
    static VideoLoop* start(const QUrl& source, bool fadeInAnimation, QObject* owner);

    QObject* player() const { return m_player; }
    QImage frame() const { return m_frame; }
    // 0 to 1 while fading in, 1 otherwise.
    double opacity() const { return m_opacity; }
    bool isFadingIn() const;

    // The rectangle an image of that size fills in the bounds: aspect kept, centred, the overflow outside.
    static QRectF aspectFillRect(QSizeF image, QRectF bounds);
    // Paints a frame filling the bounds at an opacity (nothing for a null frame).
    static void paint(QPainter& painter, const QRectF& bounds, const QImage& frame, double opacity);

signals:
    void frameChanged();
    void opacityChanged(double opacity);

private:
    VideoLoop(bool fadeInAnimation, QObject* owner);

    QPointer<QObject> m_player;
    QPointer<QVariantAnimation> m_fade;
    QImage m_frame;
    double m_opacity;
};

} // namespace platform
