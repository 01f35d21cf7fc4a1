#pragma once
// A block of pixels with a size, a pixel format and a row length, as image
// filters hand them over. The buffer owns its block: the release callback gets
// the base address when the buffer is destroyed. The base address is read
// between lockBaseAddress() and unlockBaseAddress().
#include "Platform/EnumTable.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

namespace ostrel {

class PixelBuffer {
public:
    // Four-character codes of the formats; the first three have 4 bytes per pixel, 8 bits a channel.
    enum class PixelFormat { bgra32, rgba32, argb32, oneComponent8 };
    using ReleaseCallback = std::function<void(void* baseAddress)>;

    // Nothing for a negative size or a row shorter than the format's pixels need.
    static std::unique_ptr<PixelBuffer> create(int width, int height, PixelFormat format, void* baseAddress, qsizetype bytesPerRow,
        ReleaseCallback release);
    // A buffer with its own zeroed block, rows of width × bytes per pixel.
    static std::unique_ptr<PixelBuffer> allocate(int width, int height, PixelFormat format);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelFormat pixelFormat() const { return m_format; }
    qsizetype bytesPerRow() const { return m_bytesPerRow; }
    void* lockBaseAddress() const;
    void unlockBaseAddress() const;
    bool isLocked() const { return m_locks > 0; }

private:
    PixelBuffer(int width, int height, PixelFormat format, void* base, qsizetype bytesPerRow, ReleaseCallback release);
    int m_width;
    int m_height;
    PixelFormat m_format;
    void* m_base;
    qsizetype m_bytesPerRow;
    ReleaseCallback m_release;
    mutable int m_locks = 0;
};

inline constexpr platform::EnumTable<PixelBuffer::PixelFormat, quint32, 4> pixelFormatTable{{
    {PixelBuffer::PixelFormat::bgra32, 0x42475241},        // 'BGRA'
    {PixelBuffer::PixelFormat::rgba32, 0x52474241},        // 'RGBA'
    {PixelBuffer::PixelFormat::argb32, 0x00000020},        // 32, the classic ARGB
    {PixelBuffer::PixelFormat::oneComponent8, 0x4C303038}, // 'L008'
}};
static_assert(platform::isComplete(pixelFormatTable));
int bytesPerPixel(PixelBuffer::PixelFormat format);

// The buffer as a bitmap of its size (one point per pixel); nothing, after a
// debug line, when its format or memory cannot be read.
std::optional<QImage> nsImage(const PixelBuffer& buffer);
// The buffer scaled with high quality into a new buffer of the same 4-byte
// format with rows of width × 4 bytes. Nothing, after an error line, for another
// format, rows shorter than the width, no base address, a size below one pixel
// or one whose bytes do not fit memory.
std::unique_ptr<PixelBuffer> resize(const PixelBuffer& buffer, int width, int height);

} // namespace ostrel
