/*
 * Shows the current frame of a key-frame layer, centred in the widget. The constructor builds the
 * layer with a shared delegate; from then on each contents change of the layer schedules a
 * repaint, and paintEvent asks shownImage() for the frame. When the layer reports a stop, the
 * delegate runs the owner's completion. The frames are also kept here, for the size hint and for
 * the still picture under reduced motion.
 */
#include "Ostrel/Style/ImageSequence.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Style/AccessibleRole.h"
#include "Platform/Log.h"

#include <QPainter>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ImageSequence");
    return log;
}
} // namespace

void ImageSequence::SequenceDelegate::animationDidStop(const KeyFrameAnimation&, bool)
{
    logger().debug(QStringLiteral("animationDidStop"));
    // An animation stops once; a second report (a layer torn down after the end) runs nothing.
    if (++m_stops > 1) return;
    // The completion is optional; an empty std::function would throw if called.
    if (m_completion) m_completion();
}

ImageSequence::ImageSequence(const QList<QImage>& keyFrames, std::optional<double> duration, std::optional<float> repeatCount,
    std::optional<bool> isRemovedOnCompletion, std::function<void()> completion, QWidget* parent, AnimationLayer::Clock clock)
    : QWidget(parent),
      m_frames(keyFrames),
      m_delegate(std::make_shared<SequenceDelegate>(std::move(completion))),
      m_watcher(new EnvironmentWatcher(this))
{
    // Only logged: construction goes on, and the size hint is then 0 x 0.
    if (keyFrames.isEmpty()) logger().fault(QStringLiteral("ImageSequence received zero keyFrames."));
    m_layer = keyFrameAnimation(keyFrames, duration, repeatCount, isRemovedOnCompletion, m_delegate, std::move(clock));
    connect(m_layer.get(), &AnimationLayer::contentsChanged, this, qOverload<>(&QWidget::update));
    setAccessibleRole(this, QAccessible::Animation);
    setAccessibleName(localized(QStringLiteral("image_sequence")));
}

ImageSequence::~ImageSequence()
{
    // The layer goes first, so a stop it reports still finds the delegate.
    m_layer.reset();
}

QImage ImageSequence::shownImage() const
{
    // Reduced motion changes only the picture chosen here and leaves the layer alone. With no
    // frames the layer is asked as usual.
    if (m_watcher->environment().reduceMotion && !m_frames.isEmpty()) return m_frames.first();
    return m_layer ? m_layer->contents() : QImage();
}

QSize ImageSequence::sizeHint() const
{
    if (m_frames.isEmpty()) return {0, 0};
    // Logical size: a frame of 200 x 100 pixels at ratio 2 asks for 100 x 50.
    return m_frames.first().deviceIndependentSize().toSize();
}

void ImageSequence::paintEvent(QPaintEvent*)
{
    const QImage image = shownImage();
    if (image.isNull()) return;
    // A 100 x 50 frame in a 200 x 200 view grows to 200 x 100 and is placed 50 from the top.
    const QSizeF fitted = image.deviceIndependentSize().scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

} // namespace ostrel
