#pragma once
// Conversions the framework's views use on images: numbered animation frames
// from a bundle, PNG bytes, the uncompressed byte count and a copy drawn at a
// new size. None of them keeps state.
#include "Platform/Bundle.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSizeF>
#include <optional>

namespace ostrel {

// keyFrames(for:range:in:): "<name>-1", "<name>-2", ... of the bundle for the
// numbers of the range in ascending order; missing frames are skipped.
QList<QImage> keyFrames(const QString& name, int lower, int upper, const platform::Bundle& bundle);
// PNG bytes with no extra properties; nothing for a null image or a failed write.
std::optional<QByteArray> pngRepresentation(const QImage& image);
std::optional<QByteArray> pngRepresentation(const QPixmap& pixmap);
// The byte count of the image's uncompressed pixels; 0 for a null image.
qint64 bytes(const QImage& image);
// A new 8-bit RGBA image of the size (whole pixels, fractions dropped) with
// the image drawn over all of it by the copy operation. Nothing for a null
// image, a size below one pixel, or one that is not finite or too large.
std::optional<QImage> resized(const QImage& image, const QSizeF& size);

} // namespace ostrel
