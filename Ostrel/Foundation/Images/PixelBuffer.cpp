/*
 * Wraps a block of pixel memory together with the callback that releases it, and converts or
 * scales such blocks through QImage. Both conversions lock the buffer, take a deep copy with
 * copiedImage and unlock again, so the resulting image does not depend on the buffer's lifetime.
 * ARGB memory has no matching QImage format and is rotated to RGBA on the way in; resize rotates
 * it back on the way out.
 */
#include "Ostrel/Foundation/Images/PixelBuffer.h"

#include "Platform/Log.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "Extension CVPixelBuffer");
    return log;
}

void freeBlock(void* base) { std::free(base); }

// Memory order A,R,G,B is no QImage format: swap it with R,G,B,A in place, row by row.
void rotateChannels(uchar* bits, int width, int height, qsizetype bytesPerRow, bool argbToRgba)
{
    for (int y = 0; y < height; ++y) {
        // Steps by the row length in bytes and not by width × 4, because rows may end in padding.
        uchar* p = bits + y * bytesPerRow;
        for (int x = 0; x < width; ++x, p += 4) {
            // Moves the first byte to the end, A,R,G,B to R,G,B,A; the other branch moves the last
            // byte to the front and so undoes it.
            if (argbToRgba) std::rotate(p, p + 1, p + 4);
            else std::rotate(p, p + 3, p + 4);
        }
    }
}

QImage::Format imageFormat(PixelBuffer::PixelFormat format)
{
    switch (format) {
    case PixelBuffer::PixelFormat::bgra32: return QImage::Format_ARGB32; // B,G,R,A in memory on little-endian machines
    case PixelBuffer::PixelFormat::rgba32:
    // Shares the RGBA format because copiedImage rotates the bytes right after copying them.
    case PixelBuffer::PixelFormat::argb32: return QImage::Format_RGBA8888;
    case PixelBuffer::PixelFormat::oneComponent8: return QImage::Format_Grayscale8;
    }
    return QImage::Format_Invalid;
}

// A deep copy of the pixels in a QImage format (A,R,G,B rotated to R,G,B,A).
QImage copiedImage(const PixelBuffer& buffer, const uchar* base)
{
    // Format_ARGB32 is defined on whole 32-bit words, so its bytes lie as B,G,R,A on little-endian
    // machines only; elsewhere the null image reports failure.
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN && buffer.pixelFormat() == PixelBuffer::PixelFormat::bgra32) return {};
    // The inner QImage merely wraps the buffer's memory. The copy is what lets the pixels outlive
    // the lock and keeps the rotation below from changing the buffer itself.
    QImage image = QImage(base, buffer.width(), buffer.height(), buffer.bytesPerRow(), imageFormat(buffer.pixelFormat())).copy();
    if (buffer.pixelFormat() == PixelBuffer::PixelFormat::argb32 && !image.isNull())
        rotateChannels(image.bits(), image.width(), image.height(), image.bytesPerLine(), true);
    return image;
}
} // namespace

int bytesPerPixel(PixelBuffer::PixelFormat format) { return format == PixelBuffer::PixelFormat::oneComponent8 ? 1 : 4; }

PixelBuffer::PixelBuffer(int width, int height, PixelFormat format, void* base, qsizetype bytesPerRow, ReleaseCallback release)
    : m_width(width), m_height(height), m_format(format), m_base(base), m_bytesPerRow(bytesPerRow), m_release(std::move(release))
{
}

PixelBuffer::~PixelBuffer()
{
    // A buffer made without a callback leaves its memory to whoever supplied it.
    if (m_release && m_base) m_release(m_base);
}

std::unique_ptr<PixelBuffer> PixelBuffer::create(int width, int height, PixelFormat format, void* baseAddress, qsizetype bytesPerRow,
    ReleaseCallback release)
{
    // On refusal the callback is not run, so the block still belongs to the caller, who has to
    // free it. Rows may be longer than the pixels need but not shorter: 10 pixels of bgra32 need
    // at least 40 bytes.
    if (width < 0 || height < 0 || bytesPerRow < qsizetype(width) * bytesPerPixel(format)) return nullptr;
    return std::unique_ptr<PixelBuffer>(new PixelBuffer(width, height, format, baseAddress, bytesPerRow, std::move(release)));
}

std::unique_ptr<PixelBuffer> PixelBuffer::allocate(int width, int height, PixelFormat format)
{
    if (width < 0 || height < 0) return nullptr;
    const qsizetype bytesPerRow = qsizetype(width) * bytesPerPixel(format);
    // Asks for at least one byte, because calloc may return null for zero bytes and an empty
    // buffer would then look like a failed allocation. The pixels start as zeros.
    void* block = std::calloc(std::max<size_t>(1, size_t(bytesPerRow) * size_t(height)), 1);
    if (!block) return nullptr;
    return create(width, height, format, block, bytesPerRow, freeBlock);
}

void* PixelBuffer::lockBaseAddress() const
{
    // Locks are merely counted: the address is returned whatever the count, and nothing waits.
    ++m_locks;
    return m_base;
}

void PixelBuffer::unlockBaseAddress() const
{
    // An unlock without a matching lock leaves the count at 0.
    if (m_locks > 0) --m_locks;
}

std::optional<QImage> nsImage(const PixelBuffer& buffer)
{
    const uchar* base = static_cast<const uchar*>(buffer.lockBaseAddress());
    QImage image = base && buffer.width() > 0 && buffer.height() > 0 ? copiedImage(buffer, base) : QImage();
    // Unlocks before the result is tested, so success and failure both leave the count balanced.
    buffer.unlockBaseAddress();
    if (image.isNull()) {
        logger().debug(QStringLiteral("Unable to determine 'cgImage' from CVPixelBuffer"));
        return std::nullopt;
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

std::unique_ptr<PixelBuffer> resize(const PixelBuffer& buffer, int width, int height)
{
    if (bytesPerPixel(buffer.pixelFormat()) != 4) {
        logger().error(platform::fmt("Unable to scale pixel format %s: 4 bytes per pixel are needed",
            QString::number(platform::rawValueIn(pixelFormatTable, buffer.pixelFormat()), 16)));
        return nullptr;
    }
    if (width < 1 || height < 1 || buffer.width() < 1 || buffer.height() < 1) {
        logger().error(platform::fmt("Unable to scale a pixel buffer of %dx%d to %dx%d", buffer.width(), buffer.height(), width, height));
        return nullptr;
    }
    if (buffer.bytesPerRow() < qsizetype(buffer.width()) * 4) {
        logger().error(platform::fmt("Unable to scale a pixel buffer whose rows of %ld bytes are shorter than %d pixels",
            qint64(buffer.bytesPerRow()), buffer.width()));
        return nullptr;
    }
    const qint64 targetBytes = qint64(width) * 4 * qint64(height);
    // Keeps the row length within an int: a width of 600 million pixels would need 2.4 billion
    // bytes per row and is refused.
    if (qint64(width) * 4 > std::numeric_limits<int>::max() || targetBytes / height / 4 != width) {
        logger().error(QStringLiteral("Out of Memory"));
        return nullptr;
    }

    const uchar* base = static_cast<const uchar*>(buffer.lockBaseAddress());
    if (!base) {
        buffer.unlockBaseAddress();
        logger().error(QStringLiteral("Unable to determine pixelBuffer base address"));
        return nullptr;
    }
    // From here on this function owns the block, so each failing exit has to free it until the new
    // buffer takes it over.
    void* block = std::malloc(size_t(targetBytes));
    if (!block) {
        buffer.unlockBaseAddress();
        logger().error(QStringLiteral("Out of Memory"));
        return nullptr;
    }
    const QImage source = copiedImage(buffer, base);
    buffer.unlockBaseAddress();
    // Smooth scaling may return another pixel format; converting back restores the byte order that
    // the rotation and the row copy rely on.
    QImage scaled = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(source.format());
    if (scaled.isNull()) {
        logger().error(QStringLiteral("Unable to scale the pixel buffer"));
        std::free(block);
        return nullptr;
    }
    if (buffer.pixelFormat() == PixelBuffer::PixelFormat::argb32)
        rotateChannels(scaled.bits(), scaled.width(), scaled.height(), scaled.bytesPerLine(), false);
    // Copied row by row because the image has its own row length, while the block is packed at
    // width × 4 bytes.
    for (int y = 0; y < height; ++y) std::memcpy(static_cast<uchar*>(block) + qsizetype(y) * width * 4, scaled.constScanLine(y), size_t(width) * 4);

    // On success the new buffer owns the block and releases it through freeBlock, which matches
    // the malloc above.
    auto resized = PixelBuffer::create(width, height, buffer.pixelFormat(), block, qsizetype(width) * 4, freeBlock);
    if (!resized) {
        logger().error(QStringLiteral("Unable to create new pixelBuffer"));
        std::free(block);
        return nullptr;
    }
    return resized;
}

} // namespace ostrel
