/*
 * Paints a clipped stack of colour, centred image and pattern, with look() deciding from the
 * environment how much of it appears. The static paint() works on the painter and rectangle it is
 * given; the widget's own paintEvent() passes it the full area and the watcher's current
 * environment.
 */
#include "Ostrel/Style/SettingsPreviewCanvasBackground.h"

#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ImagePattern.h"

#include <QPainter>
#include <cmath>

namespace ostrel {

SettingsPreviewCanvasBackground::SettingsPreviewCanvasBackground(double width, double height, QWidget* parent)
    : QWidget(parent), m_watcher(new EnvironmentWatcher(this))
{
    // Rounded up so that a fractional size is covered in full: 200.3 becomes 201.
    setFixedSize(int(std::ceil(width)), int(std::ceil(height)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SettingsPreviewCanvasBackground::Look SettingsPreviewCanvasBackground::look(const ViewEnvironment& env)
{
    return {backgroundColor(), !env.isIncreasedContrast()};
}

void SettingsPreviewCanvasBackground::paint(QPainter& painter, const QRectF& rect, const ViewEnvironment& env)
{
    const Look l = look(env);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, l.background.resolve(env));
    if (l.showsDepthAndPattern) {
        const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
        const QImage depth = ImageAssets::image(depthImageName(), {}, dpr);
        if (!depth.isNull()) {
            const QSizeF size = depth.deviceIndependentSize();
            // An image larger than the rectangle is cut evenly by the clip: 300 wide in a
            // rectangle from 0 to 200, it starts at -50.
            painter.drawImage(QPointF(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2), depth);
        }
        ImagePattern::paint(painter, rect, images::Pattern::dots);
    }
    painter.restore();
}

void SettingsPreviewCanvasBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_watcher->environment());
}

} // namespace ostrel
