/*
 * Draws a pattern asset as a repeating texture brush, either for the widget's whole area or,
 * through the static paint(), on a painter the caller supplies.
 */
#include "Ostrel/Style/ImagePattern.h"

#include "Ostrel/Style/ImageAssets.h"

#include <QPainter>
#include <QPixmap>

namespace ostrel {

ImagePattern::ImagePattern(images::Pattern pattern, QWidget* parent) : QWidget(parent), m_pattern(pattern)
{
    // Clicks pass through to whatever lies beneath the pattern.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImagePattern::paint(QPainter& painter, const QRectF& rect, images::Pattern pattern, double opacity)
{
    if (opacity <= 0 || rect.isEmpty()) return;
    const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    // The empty size asks for the tile at its own size, so tiles are never stretched to the
    // rectangle.
    const QImage tile = ImageAssets::image(images::rawValue(pattern), {}, dpr);
    if (tile.isNull()) return;
    QPixmap texture = QPixmap::fromImage(tile);
    texture.setDevicePixelRatio(dpr);
    painter.save();
    // Multiplied with the caller's opacity: 0.5 on a painter already at 0.5 gives 0.25.
    painter.setOpacity(painter.opacity() * opacity);
    QBrush brush(texture);
    // Without this shift the tiles would line up with the painter's origin instead of the
    // rectangle's corner.
    brush.setTransform(QTransform::fromTranslate(rect.left(), rect.top()));
    painter.fillRect(rect, brush);
    painter.restore();
}

void ImagePattern::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_pattern);
}

} // namespace ostrel
