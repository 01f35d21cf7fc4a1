/*
 * Draws an image as a card turned in space. The image is blurred in its own pixels first, then
 * painted through a projective transform built around the rectangle's centre.
 */
#include "Platform/Rotation3D.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

QTransform rotation3D(const QRectF& rect, double degrees, RotationAxis axis, double perspective)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double side = std::max(rect.width(), rect.height());
    // Depth of a point after the turn is (offset from the axis) * sin; a point
    // nearer the viewer is drawn larger by 1 / (1 - depth * perspective / side).
    const double k = side > 0 ? perspective / side : 0;
    QTransform turn;
    // QTransform divides x and y by 1 - k * s * offset. With side 100, perspective 1 and 30°, k *
    // s is 0.005: the right edge, at offset 50, is divided by 0.75 and grows by a third, while the
    // left is divided by 1.25 and shrinks to 0.8.
    if (axis == RotationAxis::vertical) turn = QTransform(c, 0, -k * s, 0, 1, 0, 0, 0, 1);
    else turn = QTransform(1, 0, 0, 0, c, -k * s, 0, 0, 1);
    const QPointF centre = rect.center();
    // The leftmost factor applies first: the centre moves to the origin, the turn happens there,
    // and the centre moves back.
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * turn * QTransform::fromTranslate(centre.x(), centre.y());
}

QImage blurred(const QImage& image, double radius)
{
    if (radius < 0.5 || image.isNull()) return image;
    // Two box passes each way approach a Gaussian closely enough for a side turning away.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A radius of 2.4 gives r = 2, a window of five pixels.
    const int r = std::max(1, int(std::lround(radius)));
    const int w = out.width(), h = out.height();
    std::vector<quint32> line(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int count = horizontal ? h : w, length = horizontal ? w : h;
        for (int i = 0; i < count; ++i) {
            auto at = [&](int j) -> quint32& {
                return horizontal ? reinterpret_cast<quint32*>(out.scanLine(i))[j] : reinterpret_cast<quint32*>(out.scanLine(j))[i];
            };
            // The line is copied first because the results overwrite the pixels that later windows
            // still read.
            for (int j = 0; j < length; ++j) line[size_t(j)] = at(j);
            for (int j = 0; j < length; ++j) {
                int sum[4] = {0, 0, 0, 0}, n = 0;
                for (int d = -r; d <= r; ++d) {
                    // Past the ends the edge pixel repeats, so the divisor is 2r + 1 everywhere
                    // and borders do not darken.
                    const int k = std::clamp(j + d, 0, length - 1);
                    const quint32 p = line[size_t(k)];
                    for (int ch = 0; ch < 4; ++ch) sum[ch] += int((p >> (8 * ch)) & 0xff);
                    ++n;
                }
                quint32 v = 0;
                // Rounding down keeps each colour at or below its alpha, as premultiplied pixels
                // require.
                for (int ch = 0; ch < 4; ++ch) v |= quint32(sum[ch] / n) << (8 * ch);
                at(j) = v;
            }
        }
    };
    for (int round = 0; round < 2; ++round) {
        pass(true);
        pass(false);
    }
    return out;
}

void drawTurned(QPainter& painter, const QImage& image, const QRectF& rect, double degrees, RotationAxis axis,
    double perspective, double blurRadius, double opacity)
{
    // The cosine test covers about 0.06° either side of edge-on, where the transform nearly
    // collapses to a line. Beyond 90° the image is drawn mirrored.
    if (image.isNull() || opacity <= 0 || std::abs(std::cos(degrees * std::numbers::pi / 180.0)) < 1e-3) return;
    const qreal ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1;
    // The blur radius is in logical units: 3 at a pixel ratio of 2 blurs by 6 image pixels.
    const QImage face = blurred(image, blurRadius * ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * opacity);
    // Combined with the painter's own transform, so rect stays in the caller's coordinates.
    painter.setTransform(rotation3D(rect, degrees, axis, perspective), true);
    painter.drawImage(rect, face);
    painter.restore();
}

} // namespace platform
