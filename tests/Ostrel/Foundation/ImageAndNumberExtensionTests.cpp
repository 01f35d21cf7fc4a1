/*
 * Checks integer texts and sizes, rounded geometry sums, numbered image frames and the PNG and
 * resizing helpers for images. Integer cases concentrate on the limits of qint64 and on the
 * difference between file sizes and memory sizes. The image cases build their own pictures in
 * memory or in a temporary folder, then compare size, format and single pixels.
 */
#include "Ostrel/Foundation/Geometry/GeometryHelpers.h"
#include "Ostrel/Foundation/Images/ImageExtensions.h"
#include "Ostrel/Foundation/IntExtensions.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace ostrel;

TEST(IntExtensions, TextsAndSizes)
{
    EXPECT_EQ(hexValue(255), "ff");
    EXPECT_EQ(hexValue(0), "0");
    EXPECT_EQ(hexValue(-255), "-ff");
    // The magnitude of the smallest qint64 is one more than the largest positive value, so plain
    // negation would overflow; the text must still show all sixteen digits.
    EXPECT_EQ(hexValue(std::numeric_limits<qint64>::min()), "-8000000000000000");
    EXPECT_EQ(withLeadingZeros(7, 3), "007");
    EXPECT_EQ(withLeadingZeros(1234, 2), "1234");
    // The sign counts towards the width: -7 at width 3 gets one zero. A number that is already
    // longer, such as 1234 at width 2, is not cut.
    EXPECT_EQ(withLeadingZeros(-7, 3), "-07");
    EXPECT_TRUE(isUneven(3));
    EXPECT_FALSE(isUneven(4));
    // In C++ -3 % 2 is -1, not 1, and the expected answer for a negative odd number is false.
    EXPECT_FALSE(isUneven(-3));
    EXPECT_EQ(kilobytes(3), 3000);
    EXPECT_EQ(megabytes(3), 3000000);
    EXPECT_EQ(megabytes(std::numeric_limits<qint64>::max() / 10), std::numeric_limits<qint64>::max()) << "held at the limit, not wrapped";
    EXPECT_EQ(kilobytes(std::numeric_limits<qint64>::min() / 10), std::numeric_limits<qint64>::min());

    // File sizes divide by powers of 1000 and memory sizes by powers of 1024, so 1073741824 bytes
    // are 1.07 and 1.0. The kilobyte text ends in .88 because a float near a million moves in
    // steps of 0.125: 1073741.824 is held as 1073741.875.
    struct Case { qint64 bytes; const char* kb; const char* mb; const char* gb; const char* ram; const char* ramWhole; };
    const Case cases[] = {
        {1500, "1.50", "0.00", "0.00", "0.0", "0"},
        {1073741824, "1073741.88", "1073.74", "1.07", "1.0", "1"},
        {2500000000, "2500000.00", "2500.00", "2.50", "2.3", "2"},
        {0, "0.00", "0.00", "0.00", "0.0", "0"},
    };
    // A default QLocale is a copy of the current default. The default holds for the whole process,
    // so it is put back after the loop to keep German formatting out of later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German)); // the texts never take a decimal comma
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(fileSizeBytesToKilobytesFormatted(c.bytes).toStdString(), c.kb);
        EXPECT_EQ(fileSizeBytesToMegabytesFormatted(c.bytes).toStdString(), c.mb);
        EXPECT_EQ(fileSizeBytesToGigabytesFormatted(c.bytes).toStdString(), c.gb);
        EXPECT_EQ(ramSizeBytesToGigabytesFormatted(c.bytes).toStdString(), c.ram);
        EXPECT_EQ(ramSizeBytesToGigabytesFormattedNoDecimals(c.bytes).toStdString(), c.ramWhole);
    }
    QLocale::setDefault(before);
    EXPECT_FLOAT_EQ(fileSizeBytesToKilobytes(1500), 1.5f);
    EXPECT_FLOAT_EQ(ramSizeBytesToGigabytes(1073741824), 1.0f);
}

TEST(GeometryExtensions, RoundedSumsAndHalfExtents)
{
    // Each coordinate is added first and then rounded, with halves going away from zero: 2.5 gives
    // 3, -0.5 gives -1, and 2 - 3.5 = -1.5 gives -2.
    EXPECT_EQ(added(QPointF(1.4, 2.5), 0, 0), QPointF(1, 3));
    EXPECT_EQ(added(QPointF(0, 0), -0.5, 0), QPointF(-1, 0));
    EXPECT_EQ(added(QPointF(2, 2), 0.25, -3.5), QPointF(2, -2));
    // A rectangle with negative width still has a positive half extent: |-10| / 2 = 5.
    EXPECT_DOUBLE_EQ(halfWidth(QRectF(0, 0, -10, 4)), 5);
    EXPECT_DOUBLE_EQ(halfHeight(QRectF(0, 0, -10, 4)), 2);
}

namespace {
QImage frame(QColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

TEST(ImageExtensions, KeyFramesSkipMissingNumbersAndKeepTheirOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(frame(Qt::red).save(dir.filePath("spin-1.png")));
    ASSERT_TRUE(frame(Qt::green).save(dir.filePath("spin-2.png")));
    ASSERT_TRUE(frame(Qt::blue).save(dir.filePath("spin-4.png")));
    // This file has the right name but no picture in it, so finding the file is not enough to make
    // a frame.
    QFile broken(dir.filePath("spin-5.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    const auto bundle = platform::Bundle::open(dir.path());
    ASSERT_TRUE(bundle);
    const QList<QImage> frames = keyFrames(QStringLiteral("spin"), 1, 5, *bundle);
    // Of the numbers 1 to 5, 3 has no file and 5 cannot be decoded. Three frames remain, so an
    // index does not follow the number: frames[2] is number 4.
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(QColor(frames[0].pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(frames[1].pixel(0, 0)), QColor(Qt::green));
    EXPECT_EQ(QColor(frames[2].pixel(0, 0)), QColor(Qt::blue));
    EXPECT_TRUE(keyFrames(QStringLiteral("spin"), 6, 9, *bundle).isEmpty());
}

TEST(ImageExtensions, PngBytesAndResizedCopies)
{
    QImage image(10, 6, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 128));
    const auto png = pngRepresentation(image);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(*png, "PNG"));
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(qAlpha(back.pixel(3, 3)), 128);
    EXPECT_TRUE(pngRepresentation(QPixmap::fromImage(image)));
    EXPECT_FALSE(pngRepresentation(QImage()));

    EXPECT_EQ(bytes(QImage()), 0);
    // Four bytes per pixel make 240. Rows of 40 bytes are already a multiple of four, so no
    // padding is added.
    EXPECT_EQ(bytes(image), 10 * 6 * 4);

    const auto half = resized(image, QSizeF(5.9, 3.2));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->size(), QSize(5, 3)) << "fractions of a pixel are dropped";
    EXPECT_EQ(half->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(half->pixel(2, 1)), 128) << "the copy operation keeps the source's transparency";
    // 0.5 is cut to a width of 0, infinity and NaN have no whole value, and 1e12 exceeds what an
    // int can hold; each gives no image.
    for (QSizeF bad : {QSizeF(0.5, 3), QSizeF(std::numeric_limits<double>::infinity(), 3), QSizeF(std::nan(""), 2), QSizeF(1e12, 1e12)})
        EXPECT_FALSE(resized(image, bad));
    EXPECT_FALSE(resized(QImage(), QSizeF(4, 4)));
}
