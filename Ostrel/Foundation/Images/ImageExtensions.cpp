/*
 * Thin entry points that pass the work to the key frame loader and the image helpers.
 */
#include "Ostrel/Foundation/Images/ImageExtensions.h"

#include "Ostrel/Foundation/Images/ImageHelpers.h"
#include "Platform/KeyFrameImages.h"

#include <QPainter>

namespace ostrel {

QList<QImage> keyFrames(const QString& name, int lower, int upper, const platform::Bundle& bundle)
{
    return platform::keyFrameImages(name, lower, upper, bundle);
}

std::optional<QByteArray> pngRepresentation(const QImage& image) { return data(image); }

std::optional<QByteArray> pngRepresentation(const QPixmap& pixmap) { return data(pixmap.toImage()); }

// Counts whole rows including their padding: Qt aligns rows to 4 bytes, so a 3 by 2 greyscale
// image gives 8.
qint64 bytes(const QImage& image) { return image.isNull() ? 0 : qint64(image.sizeInBytes()); }

std::optional<QImage> resized(const QImage& image, const QSizeF& size)
{
    if (image.isNull()) return std::nullopt;
    // The one resizing path of the framework, on an 8-bit RGBA copy.
    return resize(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), size);
}

} // namespace ostrel
