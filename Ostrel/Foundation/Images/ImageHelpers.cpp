/*
 * Encodes and decodes images through in-memory buffers and scales them while keeping their pixel
 * format. Failures come back as an empty optional, so callers need to test the result before using
 * it. Scaling checks the size first, then either draws with a painter or, for palette formats,
 * goes through a full-colour copy.
 */
#include "Ostrel/Foundation/Images/ImageHelpers.h"


#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cmath>
#include <limits>

namespace ostrel {

QImage nsImage(const QImage& bitmap)
{
    QImage image = bitmap;
    // QImage shares its pixels until one copy changes, so setting the ratio here leaves the
    // caller's image as it was.
    image.setDevicePixelRatio(1.0);
    return image;
}

std::optional<QByteArray> data(const QImage& bitmap)
{
    if (bitmap.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(bitmap)) return std::nullopt;
    return bytes;
}

std::optional<QImage> imageFrom(const std::optional<QByteArray>& data)
{
    if (!data || data->isEmpty()) return std::nullopt;
    QByteArray bytes = *data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    return image;
}

std::optional<QImage> resize(const QImage& bitmap, const QSizeF& size, InterpolationQuality quality)
{
    if (bitmap.isNull() || bitmap.depth() == 0) return std::nullopt;
    if (!std::isfinite(size.width()) || !std::isfinite(size.height())) return std::nullopt;
    // Must come before the casts below, since converting a double beyond the int range is
    // undefined. A width of 80.9 passes and becomes 80.
    if (size.width() < 1 || size.height() < 1 || size.width() > std::numeric_limits<int>::max() || size.height() > std::numeric_limits<int>::max())
        return std::nullopt;
    const int width = int(size.width());
    const int height = int(size.height());
    // Rows of whole bytes whose total a QImage can address.
    const qint64 bytesPerRow = (qint64(width) * bitmap.depth() + 7) / 8;
    // At 32 bits per pixel, 20000 by 30000 needs 80000 × 30000 = 2.4 billion bytes, above the int
    // limit of 2147483647, and is refused.
    if (bytesPerRow * height > std::numeric_limits<int>::max()) return std::nullopt;

    QImage target(width, height, bitmap.format());
    if (target.isNull()) return std::nullopt;
    if (bitmap.format() == QImage::Format_Indexed8 || bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_MonoLSB) {
        // Palette pixels mean nothing without their palette (and Qt's scaler crashes on one without).
        if (bitmap.colorTable().isEmpty()) return std::nullopt;
        // A painter cannot draw into palette formats: scale the colours, then map them back onto the palette.
        const auto mode = quality == InterpolationQuality::none ? Qt::FastTransformation : Qt::SmoothTransformation;
        return bitmap.convertToFormat(QImage::Format_ARGB32).scaled(width, height, Qt::IgnoreAspectRatio, mode).convertToFormat(bitmap.format(), bitmap.colorTable());
    }
    // A new QImage has no colour space of its own; without this the copied pixel values would lose
    // their meaning.
    target.setColorSpace(bitmap.colorSpace());
    // The pixels of a new QImage are uninitialised, and translucent parts of the bitmap would
    // blend with whatever they held.
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality != InterpolationQuality::none && quality != InterpolationQuality::low);
    painter.drawImage(QRectF(0, 0, width, height), bitmap);
    // Ends painting before the image is handed out, as a QImage should not be copied or passed on
    // while a painter is active on it.
    painter.end();
    return target;
}

} // namespace ostrel
