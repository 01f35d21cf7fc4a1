/*
 * Both shadows are made the same way: a shape is painted into an off-screen image at the painter's
 * device resolution, its alpha is blurred, a colour is given that alpha, and the result is drawn
 * back in the painter's own coordinates. A drop shadow blurs the drawing itself, while an inner
 * one blurs what lies outside the shape and is clipped to it. Only the shadow is painted, so the
 * caller draws the shape separately.
 */
#include "Widgets/Shared/WidgetShadows.h"

#include <QtMath>
#include <cmath>
#include <vector>

namespace widgets {
namespace {
// One box pass of the given radius along rows (horizontal) or columns.
void boxPass(QImage& image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * radius + 1;
    std::vector<int> source(length);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> uchar& { return horizontal ? image.scanLine(line)[i] : image.scanLine(i)[line]; };
        for (int i = 0; i < length; ++i) source[i] = at(i);
        int sum = 0;
        // Pixels beyond the ends count as zero but the divisor stays the full window, so opacity
        // fades towards the image's border.
        for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? source[i] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = uchar((sum + window / 2) / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) sum -= source[leaving];
            if (entering < length) sum += source[entering];
        }
    }
}

// The colour, as opaque as the alpha image is.
QImage tinted(const QImage& alpha, const QColor& color)
{
    QImage image(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter p(&image);
    // DestinationIn multiplies the fill by the image's alpha, so a translucent colour stays
    // translucent.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, alpha);
    return image;
}

// How many device pixels a point of the painter spans: shadows are drawn at that resolution.
qreal deviceScale(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    // The length of the transformed x unit vector gives the scale under rotation too; a shrinking
    // painter still gets 1.
    return std::max<qreal>(1, std::hypot(t.m11(), t.m12()));
}
} // namespace

void blurAlpha(QImage& alpha, qreal radius)
{
    const qreal sigma = radius / 2;
    if (sigma <= 0 || alpha.isNull()) return;
    // Three passes of a box of radius r spread like a Gaussian of deviation sqrt(r(r+1)).
    const int box = std::max(1, int(std::lround(std::sqrt(sigma * sigma + 0.25) - 0.5)));
    // A radius of 5 gives sigma 2.5 and box 2, whose three passes deviate by sqrt(6), about 2.45.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(alpha, box, true);
        boxPass(alpha, box, false);
    }
}

void drawDropShadow(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& draw, const QColor& color,
                    qreal radius, const QPointF& offset)
{
    const qreal scale = deviceScale(painter);
    // Room for the blur to spread: at scale 1, a radius of 8 gives box 4, which reaches 12 pixels
    // into a margin of 16.
    const qreal margin = 2 * radius;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    QImage shape((area.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (shape.isNull()) return;
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHints(painter.renderHints());
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        draw(p);
    }
    QImage alpha = shape.convertToFormat(QImage::Format_Alpha8);
    blurAlpha(alpha, radius * scale);
    painter.drawImage(QRectF(area.topLeft() + offset, area.size()), tinted(alpha, color));
}

void drawInnerShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, const QPointF& offset)
{
    const qreal scale = deviceScale(painter);
    const QRectF bounds = shape.boundingRect();
    // The offset is added so that the moved hole keeps an opaque frame around it, and the fading
    // at the image's border stays away from the shape.
    const qreal margin = 2 * radius + std::max(std::abs(offset.x()), std::abs(offset.y()));
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    // Everything but the moved shape is opaque; blurred, it reaches into the shape from its edges.
    QImage outside((area.size() * scale).toSize(), QImage::Format_Alpha8);
    if (outside.isNull()) return;
    outside.fill(Qt::transparent);
    {
        QPainter p(&outside);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        QPainterPath hole;
        hole.addRect(area);
        // With an offset of (0, 2) the hole moves down, so the shadow is strongest along the
        // shape's top edge.
        hole = hole.subtracted(shape.translated(offset));
        p.fillPath(hole, Qt::black);
    }
    blurAlpha(outside, radius * scale);
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.drawImage(area, tinted(outside, color));
    painter.restore();
}

} // namespace widgets
