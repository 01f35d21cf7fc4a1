#pragma once
// Bitmaps as PNG data and back, resized, and as images sized in points.
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <optional>

namespace ostrel {

enum class InterpolationQuality { defaultQuality, none, low, medium, high };

// The bitmap with one point per pixel, whatever ratio it was made for.
QImage nsImage(const QImage& bitmap);
// PNG bytes through Qt's image writer; nothing for a null bitmap or a failed write.
std::optional<QByteArray> data(const QImage& bitmap);
// The first image of the data; nothing for absent, empty or undecodable data.
std::optional<QImage> imageFrom(const std::optional<QByteArray>& data);
// The bitmap drawn at the size (truncated to whole pixels) in its own pixel
// format. Nothing for a null bitmap, a size below one pixel, a size that is
// not finite or whose rows would not fit memory, or palette pixels without a palette.
std::optional<QImage> resize(const QImage& bitmap, const QSizeF& size, InterpolationQuality quality = InterpolationQuality::defaultQuality);

} // namespace ostrel
