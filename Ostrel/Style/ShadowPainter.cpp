#include "Ostrel/Style/ShadowPainter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrel {
namespace {
// One box pass of half-width r along the rows (or the columns) of premultiplied
// ARGB pixels: a running sum per channel, divided by a fixed-point reciprocal.
void boxPass(QImage& image, int r, bool horizontal)
{
    const int w = image.width(), h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const qsizetype rowStride = image.bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype step = horizontal ? 1 : rowStride;
    const quint32 reciprocal = (1u << 16) / quint32(2 * r + 1) + 1;
    // The line with r transparent pixels on each side, so the sums need no bounds checks.
    std::vector<QRgb> line(length + 2 * r + 1, 0);
    for (int l = 0; l < lines; ++l) {
        QRgb* first = horizontal ? bits + l * rowStride : bits + l;
        for (int i = 0; i < length; ++i) line[r + i] = first[i * step];
        quint32 a = 0, red = 0, g = 0, b = 0;
        for (int i = 0; i < 2 * r + 1; ++i) {
            const QRgb p = line[i];
            a += qAlpha(p), red += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        for (int i = 0; i < length; ++i) {
            first[i * step] = qRgba(int((red * reciprocal) >> 16), int((g * reciprocal) >> 16), int((b * reciprocal) >> 16),
                int((a * reciprocal) >> 16));
            const QRgb out = line[i];
            const QRgb in = line[i + 2 * r + 1];
            a += qAlpha(in) - qAlpha(out), red += qRed(in) - qRed(out), g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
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
    image.setDevicePixelRatio(dpr);
    painter.drawImage(bounds.topLeft() + offset, image);
}

} // namespace ostrel
