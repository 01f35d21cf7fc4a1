/*
 * Checks how images become PNG data and come back, how they are resized, and how pixel buffers are
 * scaled, converted and released. Results come back as optionals, so bad input shows up as an
 * empty value, and for pixel buffers also as a log line. Access to a buffer's memory is bracketed
 * by lockBaseAddress and unlockBaseAddress, and the tests check that a buffer is left unlocked
 * after success and refusal alike.
 */
#include "Ostrel/Foundation/Images/ImageHelpers.h"
#include "Ostrel/Foundation/Images/PixelBuffer.h"
#include "Ostrel/Style/ImageAssets.h"
#include "TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
const QString pixelLog = QStringLiteral("io.glyphary.ostrel.Extension CVPixelBuffer");

// Makes a pattern in which neighbours differ: where x + y is odd the pixel is translucent red,
// elsewhere opaque blue. Pixel (1, 0) is therefore a red one.
QImage checker(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, (x + y) % 2 ? QColor(255, 0, 0, 200) : QColor(0, 0, 255));
    return image;
}
} // namespace

TEST(Images, PngRoundTrips)
{
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Grayscale8, QImage::Format_RGBA64}) {
        const QImage source = checker(7, 3, format);
        const auto png = data(source);
        ASSERT_TRUE(png) << format;
        EXPECT_TRUE(png->startsWith("\x89PNG"));
        const auto back = imageFrom(*png);
        ASSERT_TRUE(back) << format;
        EXPECT_EQ(back->size(), QSize(7, 3));
        // The comparison is with the source's own pixel, since Grayscale8 has already turned the
        // red into a grey. rgb() leaves alpha out.
        EXPECT_EQ(back->pixelColor(1, 0).rgb(), source.pixelColor(1, 0).rgb()) << format;
    }
    EXPECT_FALSE(data(QImage()));
    EXPECT_FALSE(imageFrom(std::nullopt));
    EXPECT_FALSE(imageFrom(QByteArray()));
    EXPECT_FALSE(imageFrom(QByteArray("no image at all")));
}

TEST(Images, PointSizeAndResizing)
{
    QImage hiDpi = checker(300, 200);
    hiDpi.setDevicePixelRatio(2);
    // At a ratio of 2, Qt would report 150 × 100 for this image. The helper must count one point
    // per pixel.
    EXPECT_EQ(nsImage(hiDpi).deviceIndependentSize(), QSizeF(300, 200));

    const auto small = resize(checker(4, 2), QSizeF(2, 1));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(2, 1));
    // Two pixels of four bytes each fill the row, with no padding after them.
    EXPECT_EQ(small->bytesPerLine(), 8);
    EXPECT_EQ(small->format(), QImage::Format_ARGB32);
    EXPECT_EQ(resize(checker(4, 2), QSizeF(3.9, 1.2))->size(), QSize(3, 1));
    // The pattern is drawn in ARGB32 and converted afterwards, because setPixelColor does not work
    // on an indexed image; the conversion also supplies the colour table that resizing needs.
    const auto indexed = resize(checker(4, 4).convertToFormat(QImage::Format_Indexed8), QSizeF(2, 2));
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->format(), QImage::Format_Indexed8);
    QImage noPalette(4, 4, QImage::Format_Indexed8);
    noPalette.fill(0);
    EXPECT_FALSE(resize(noPalette, QSizeF(2, 2))); // indices without colours

    // The last size fits an int on each side but would need 100000 × 100000 × 4 bytes, about 40
    // GB. 0.5 is refused because it is cut to 0.
    for (QSizeF bad : {QSizeF(0, 5), QSizeF(5, 0.5), QSizeF(-1, 4), QSizeF(NAN, 2), QSizeF(INFINITY, 2), QSizeF(1e12, 1e12), QSizeF(100000, 100000)})
        EXPECT_FALSE(resize(checker(4, 2), bad)) << bad.width() << "x" << bad.height();
    EXPECT_FALSE(resize(QImage(), QSizeF(2, 2)));
}

TEST(Images, FrameworkImagesByName)
{
    EXPECT_FALSE(imageFromOstrel("privacy").isNull());
    // An unknown name gives a null image, so callers have to ask isNull.
    EXPECT_TRUE(imageFromOstrel("no.such.image").isNull());
}

TEST(PixelBuffers, ResizeKeepsTheFormatWithTightRows)
{
    for (auto format : {PixelBuffer::PixelFormat::bgra32, PixelBuffer::PixelFormat::rgba32, PixelBuffer::PixelFormat::argb32}) {
        // Rows padded to 32 bytes for 5 pixels: the scaler reads the row length, not width × 4.
        auto* block = static_cast<uchar*>(std::calloc(32 * 3, 1));
        // Only the 20 pixel bytes of each row are set to 0x80; the other 12 stay zero from calloc.
        // A scaler that took rows to be 20 bytes long would mix these zeros in, and the single
        // result pixel would drop below 0x80.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) std::memset(block + y * 32 + x * 4, 0x80, 4);
        bool released = false;
        {
            // The buffer takes over the block and gives it back through this callback, which frees
            // it. The flag is read after the inner scope, when the source is gone.
            auto source = PixelBuffer::create(5, 3, format, block, 32, [&](void* base) { released = base == block; std::free(base); });
            ASSERT_TRUE(source);
            auto resized = resize(*source, 1, 1);
            ASSERT_TRUE(resized);
            EXPECT_EQ(resized->width(), 1);
            EXPECT_EQ(resized->height(), 1);
            EXPECT_EQ(resized->bytesPerRow(), 4);
            EXPECT_EQ(resized->pixelFormat(), format);
            EXPECT_FALSE(source->isLocked());
            const auto* pixel = static_cast<const uchar*>(resized->lockBaseAddress());
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(pixel[c], 0x80, 1) << c;
            resized->unlockBaseAddress();
        }
        EXPECT_TRUE(released);
    }
}

TEST(PixelBuffers, KnownChannelsSurviveScalingAndConversion)
{
    auto buffer = PixelBuffer::allocate(2, 2, PixelBuffer::PixelFormat::argb32);
    auto* base = static_cast<uchar*>(buffer->lockBaseAddress());
    for (int i = 0; i < 4; ++i) {
        // Four different values in memory order alpha, red, green, blue make a swapped channel
        // visible. The copy at i * 4 treats the buffer as one run of 16 bytes, which relies on
        // rows of 2 × 4 = 8.
        const uchar argb[4] = {255, 200, 100, 50};
        std::memcpy(base + i * 4, argb, 4);
    }
    buffer->unlockBaseAddress();
    const auto image = nsImage(*buffer);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelColor(1, 1), QColor(200, 100, 50, 255));
    const auto scaled = resize(*buffer, 4, 4);
    ASSERT_TRUE(scaled);
    const auto* pixel = static_cast<const uchar*>(scaled->lockBaseAddress());
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 200);
    EXPECT_EQ(pixel[3], 50);
    scaled->unlockBaseAddress();
}

TEST(PixelBuffers, RefusalsAreLoggedAndLeaveTheBufferUnlocked)
{
    testsupport::LogCapture capture;
    // A buffer without memory can be created, since its row length of 4 × 4 = 16 is long enough.
    // It is refused later, when resize asks for the base address.
    auto noMemory = PixelBuffer::create(4, 4, PixelBuffer::PixelFormat::bgra32, nullptr, 16, {});
    ASSERT_TRUE(noMemory);
    EXPECT_FALSE(resize(*noMemory, 2, 2));
    EXPECT_FALSE(noMemory->isLocked());
    EXPECT_EQ(capture.lines(pixelLog, "error"), QStringList{"Unable to determine pixelBuffer base address"});

    capture.clear();
    auto gray = PixelBuffer::allocate(4, 4, PixelBuffer::PixelFormat::oneComponent8);
    EXPECT_FALSE(resize(*gray, 2, 2));
    auto colour = PixelBuffer::allocate(4, 4, PixelBuffer::PixelFormat::bgra32);
    EXPECT_FALSE(resize(*colour, 0, 2));
    EXPECT_FALSE(resize(*colour, -3, 2));
    EXPECT_FALSE(resize(*colour, 1 << 30, 1 << 30));
    // One line for each refusal: the one-component format, the zero width, the negative width and
    // the huge size. At 1 << 30 pixels a single row would already take 2^32 bytes.
    EXPECT_EQ(capture.lines(pixelLog, "error").size(), 4);
    EXPECT_FALSE(colour->isLocked());

    // A row shorter than its pixels is refused when the buffer is made.
    EXPECT_FALSE(PixelBuffer::create(4, 4, PixelBuffer::PixelFormat::bgra32, nullptr, 15, {}));
    EXPECT_FALSE(PixelBuffer::allocate(-1, 4, PixelBuffer::PixelFormat::bgra32));

    capture.clear();
    EXPECT_FALSE(nsImage(*noMemory));
    // A failed conversion is written at debug level, whereas a failed resize is an error.
    EXPECT_EQ(capture.lines(pixelLog, "debug"), QStringList{"Unable to determine 'cgImage' from CVPixelBuffer"});
    // The refused resizes did no harm to this buffer, which still converts.
    EXPECT_EQ(nsImage(*colour)->size(), QSize(4, 4));
}
