/*
 * Plays a list of images as a tinted flip-book. The constructor prepares each frame once, then a
 * QVariantAnimation runs from 0 to the frame count; its values select m_current, which paintEvent
 * draws centred and scaled to fit. When the animation finishes, m_finished and the removal flag
 * together decide whether the last frame stays visible.
 */
#include "Lumbra/ImageSequence.h"

#include "Platform/KeyFrameImages.h"

#include "Lumbra/LumbraStyle.h"
#include "Platform/FlipBook.h"
#include "Platform/Log.h"

#include <QImageReader>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace lumbra {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::assistant, "AnimationHelper");
    return log;
}
} // namespace

ImageSequence::ImageSequence(QList<QImage> keyFrames, bool mirrored, std::optional<double> duration, std::optional<float> repeatCount,
    bool isRemovedOnCompletion, std::function<void()> completion, QWidget* parent)
    : QWidget(parent),
      m_mirrored(mirrored),
      m_removedOnCompletion(isRemovedOnCompletion),
      m_tint(LumbraStyle::accentColor(parent)),
      m_completion(std::move(completion)),
      m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (keyFrames.isEmpty()) logger().fault(QStringLiteral("ImageSequence received zero keyFrames."));
    for (const QImage& frame : keyFrames) {
        QImage tinted = LumbraStyle::tinted(frame, m_tint);
        if (mirrored) tinted = tinted.mirrored(true, false);
        tinted.setDevicePixelRatio(frame.devicePixelRatio());
        m_frames.append(tinted);
    }
    const int frames = int(m_frames.size());
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(double(std::max(frames, 1)));
    m_animation->setDuration(int(std::lround(cycleDuration(frames, duration) * 1000)));
    // -1 loops without end, for a missing or infinite count. Other counts round up to whole
    // cycles, with at least one: 2.5 gives 3, 0 gives 1.
    m_animation->setLoopCount(!repeatCount || std::isinf(*repeatCount) ? -1 : std::max(1, int(std::ceil(*repeatCount))));
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Dividing by the frame count turns the value into progress through the cycle: 6 of 12
        // frames is 0.5. The max avoids a division by zero, and no result means frame 0.
        const int index = int(platform::flipBookFrame(value.toDouble() / double(std::max<qsizetype>(1, m_frames.size())), m_frames.size()).value_or(0));
        if (index != m_current) {
            m_current = index;
            update();
        }
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_finished = true;
        // Three frames end on index 2; an empty list keeps 0.
        m_current = std::max(0, int(m_frames.size()) - 1);
        update();
    });
    if (frames > 0) m_animation->start();
}

double ImageSequence::cycleDuration(qsizetype frameCount, std::optional<double> duration)
{
    if (duration) return *duration;
    // Integer division drops the remainder: 90 frames give 1 second, 59 give 0.
    return double(frameCount / 60);
}

QList<QImage> ImageSequence::keyFrames(const QString& prefix, int lower, int upper, const platform::Bundle& bundle, const QSize& size)
{
    return platform::keyFrameImages(prefix, lower, upper, bundle, size);
}

QImage ImageSequence::renderedFrame(int index) const
{
    if (index < 0 || index >= m_frames.size()) return {};
    return m_frames.at(index);
}

void ImageSequence::paintEvent(QPaintEvent*)
{
    if (m_frames.isEmpty() || (m_finished && m_removedOnCompletion)) return;
    const QImage& frame = m_frames.at(m_current);
    const QSizeF natural = frame.deviceIndependentSize();
    // A 100 x 50 frame in a 200 x 200 widget becomes 200 x 100 and starts at y = 50.
    const QSizeF fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}

} // namespace lumbra
