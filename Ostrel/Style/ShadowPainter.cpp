/*
 * Renders a shadow by filling the shape into a transparent off-screen image, blurring the pixels
 * and drawing the result at the offset. paintShadow() works in points and hands blurImage() a
 * radius in device pixels, so the softness keeps its size across pixel ratios. blurImage()
 * alternates horizontal and vertical runs of boxPass(), which together blur in both directions.
 */
#include "Ostrel/Style/ShadowPainter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrel {
namespace {
// One horizontal box pass of half-width r over premultiplied ARGB rows.
void boxPass(QImage& image, int r, bool horizontal)
{
    const int w = image.width(), h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<int> acc(4);
    std::vector<QRgb> line(length);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i] : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
        };
        // The line is copied first because at(i) is overwritten below while the window still has
        // to subtract the old values.
        for (int i = 0; i < length; ++i) line[i] = at(i);
        int a = 0, rr = 0, g = 0, b = 0;
        const int window = 2 * r + 1;
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length) return;
            const QRgb p = line[i];
            a += sign * qAlpha(p);
            rr += sign * qRed(p);
            g += sign * qGreen(p);
            b += sign * qBlue(p);
        };
        for (int i = -r; i <= r; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            // Pixels outside the image count as transparent, yet the divisor stays the full
            // window, so edges fade: with r = 1 an opaque end pixel beside an opaque one gets an
            // alpha of 510 / 3 = 170.
            at(i) = qRgba(rr / window, g / window, b / window, a / window);
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}
} // namespace

void blurImage(QImage& image, double radius)
{
    // Three box passes of this half-width approximate a Gaussian of deviation radius / 2.
    const double sigma = radius / 2;
    const int r = int(std::lround(std::sqrt(sigma * sigma + 1) - 0.5));
    if (r <= 0 || image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset)
{
    if (shape.isEmpty() || !color.isValid() || color.alpha() == 0) return;
    if (radius <= 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.translated(offset), color);
        painter.restore();
        return;
    }
    // Three passes spread colour by 3r pixels: at pixel ratio 1, radius 6 gives r = 3 and a reach
    // of 9, inside the margin of 14.
    const double margin = std::ceil(radius * 2) + 2;
    const QRectF bounds = shape.boundingRect().adjusted(-margin, -margin, margin, margin);
    const qreal dpr = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    QImage image((bounds.size() * dpr).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, color);
    }
    blurImage(image, radius * dpr);
    // Set only after painting, as a QPainter opened on an image with this ratio would scale a
    // second time.
    image.setDevicePixelRatio(dpr);
    painter.drawImage(bounds.topLeft() + offset, image);
}

} // namespace ostrel
