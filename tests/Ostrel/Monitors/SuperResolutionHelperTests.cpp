/*
 * Tests the upscaler with small ONNX networks that are encoded in memory, written to a temporary
 * directory and loaded by path. The Protobuf class and the functions after it build such a network
 * from a weight table; swapping red and blue makes it visible in the pixels that the network
 * really ran. upscale() returns a future, which finish() waits for before the image, the log and
 * the progress flag are checked. All of it is built only when super resolution is available.
 */
#ifdef GLYPHARY_HAS_SUPERRESOLUTION
#include "TestSupport.h"

#include "Ostrel/Monitors/SuperResolution/SuperResolutionHelper.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using ostrel::SuperResolutionHelper;

namespace {
// A tiny ONNX network written byte by byte: one 1x1 convolution from the three
// input channels to `outputs` channels with the given weights (row per output).
// Its input and output are 1 x C x H x W with free H and W.
class Protobuf {
public:
    // Each writer appends one field and returns the object, so calls can be chained. Fields land
    // in the output in call order, and calling again with the same number adds another element to
    // a repeated field.
    Protobuf& varint(int field, quint64 value) { key(field, 0); raw(value); return *this; }
    // The length goes before the data, so a nested message must be complete when it is passed in;
    // later changes to it would not reach the outer one.
    Protobuf& bytes(int field, const QByteArray& data) { key(field, 2); raw(quint64(data.size())); m_out += data; return *this; }
    Protobuf& message(int field, const Protobuf& inner) { return bytes(field, inner.m_out); }
    QByteArray data() const { return m_out; }

private:
    // The field number sits above the three wire-type bits. Field 20 with wire type 0 gives 160,
    // which itself takes two bytes as a varint.
    void key(int field, int wire) { raw(quint64(field) << 3 | quint64(wire)); }
    // Writes seven bits at a time, lowest first, with the high bit set while more follow: 300
    // becomes AC 02. The loop tests at its end so that 0 still produces one byte.
    void raw(quint64 value)
    {
        do {
            char byte = char(value & 0x7f);
            value >>= 7;
            if (value) byte = char(byte | 0x80);
            m_out += byte;
        } while (value);
    }
    QByteArray m_out;
};

// The batch size and channel count are fixed numbers, while height and width are named dimensions,
// which lets one model take pictures of any size.
Protobuf tensorType(int channels)
{
    Protobuf shape;
    shape.message(1, Protobuf().varint(1, 1)).message(1, Protobuf().varint(1, quint64(channels)))
        .message(1, Protobuf().bytes(2, "H")).message(1, Protobuf().bytes(2, "W"));
    return Protobuf().message(1, Protobuf().varint(1, 1).message(2, shape));
}

// The weights must have three values per row, matching the tensor's shape of rows x 3 x 1 x 1. The
// names tie the graph together: the node's "W" refers to the tensor, and "input" and "output" to
// the graph's own ends.
QByteArray convolutionModel(const QList<QList<float>>& weights)
{
    QByteArray raw;
    for (const auto& row : weights)
        for (float w : row) raw.append(reinterpret_cast<const char*>(&w), sizeof w);
    Protobuf tensor;
    tensor.varint(1, quint64(weights.size())).varint(1, 3).varint(1, 1).varint(1, 1).varint(2, 1).bytes(8, "W").bytes(9, raw);
    Protobuf kernel;
    kernel.bytes(1, "kernel_shape").varint(8, 1).varint(8, 1).varint(20, 7);
    Protobuf node;
    node.bytes(1, "input").bytes(1, "W").bytes(2, "output").bytes(3, "conv").bytes(4, "Conv").message(5, kernel);
    Protobuf graph;
    graph.message(1, node).bytes(2, "g").message(5, tensor)
        .message(11, Protobuf().bytes(1, "input").message(2, tensorType(3)))
        .message(12, Protobuf().bytes(1, "output").message(2, tensorType(int(weights.size()))));
    Protobuf model;
    model.varint(1, 7).bytes(2, "glyphary-test").message(8, Protobuf().varint(2, 11)).message(7, graph);
    return model.data();
}

// The QFile is closed when the function returns, which flushes the bytes, so the caller can load
// the model from the returned path.
QString writeModel(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Red and blue change places.
const QList<QList<float>> swapRedAndBlue{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};

// Calling result() on an unfinished future would block, so after a timeout this records a failure
// and returns nothing instead of hanging the test run.
std::optional<QImage> finish(QFuture<std::optional<QImage>> future)
{
    EXPECT_TRUE(testsupport::waitUntil([&] { return future.isFinished(); }, 10000));
    return future.isFinished() ? future.result() : std::nullopt;
}

// Red and blue differ widely, 200 against 50, so an output that skipped the network cannot pass
// for a swapped one.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    return image;
}
} // namespace

TEST(SuperResolutionHelper, RunsTheModelAndScalesItsOutputByTheFactor)
{
    QTemporaryDir dir;
    SuperResolutionHelper helper(writeModel(dir, "swap.onnx", convolutionModel(swapRedAndBlue)));
    struct Case { double factor; QSize size; };
    for (const Case& c : {Case{2.5, {250, 125}}, Case{0.5, {50, 25}}, Case{1.0, {100, 50}}}) {
        const auto result = finish(helper.upscale(picture(100, 50), c.factor));
        ASSERT_TRUE(result) << c.factor;
        EXPECT_EQ(result->size(), c.size);
        const QColor pixel = result->pixelColor(c.size.width() / 2, c.size.height() / 2);
        EXPECT_NEAR(pixel.red(), 50, 1) << "the network ran";
        EXPECT_NEAR(pixel.green(), 100, 1);
        EXPECT_NEAR(pixel.blue(), 200, 1);
    }
    // 200 x 100 pixels at ratio 2 are 100 x 50 points, and twice that is 200 x 100. Scaling the
    // pixel size would give 400 x 200.
    QImage retina = picture(200, 100);
    retina.setDevicePixelRatio(2.0);
    const auto result = finish(helper.upscale(retina, 2.0));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), QSize(200, 100)) << "the size in points times the factor";
}

TEST(SuperResolutionHelper, TheProgressFlagCountsRunningCalls)
{
    QTemporaryDir dir;
    SuperResolutionHelper helper(writeModel(dir, "swap.onnx", convolutionModel(swapRedAndBlue)));
    QList<bool> flags;
    QObject::connect(&helper, &SuperResolutionHelper::upscalingInProgressChanged, [&] { flags << helper.upscalingInProgress(); });
    auto first = helper.upscale(picture(300, 300), 2.0);
    auto second = helper.upscale(picture(20, 20), 2.0);
    EXPECT_TRUE(helper.upscalingInProgress());
    ASSERT_TRUE(testsupport::waitUntil([&] { return first.isFinished() && second.isFinished(); }, 10000));
    EXPECT_FALSE(helper.upscalingInProgress());
    // Two overlapping calls cause two signals, not four: the flag changes when the first call
    // starts and when the last one ends.
    EXPECT_EQ(flags, (QList<bool>{true, false})) << "true while either runs, false once both ended";
}

TEST(SuperResolutionHelper, RefusesMissingImagesBadFactorsAndMissingModels)
{
    QTemporaryDir dir;
    const QString category = "io.glyphary.ostrel.SuperResolutionHelper";
    SuperResolutionHelper helper(writeModel(dir, "swap.onnx", convolutionModel(swapRedAndBlue)));
    // Capturing starts after the working helper is built, so messages from loading its model do
    // not count.
    testsupport::LogCapture log;
    EXPECT_FALSE(finish(helper.upscale(std::nullopt, 2.0)));
    EXPECT_EQ(log.lines(category, "default"), QStringList{"Unable to upscale: NSImage is missing."});
    EXPECT_FALSE(helper.upscalingInProgress());
    // The two extremes are finite and positive yet refused too: a side of 10 would become 1e-8 or
    // 1e10 pixels, nothing at one end and more than a 32-bit int holds at the other.
    for (double factor : {0.0, -1.0, std::nan(""), double(INFINITY), 1e-9, 1e9}) {
        log.clear();
        EXPECT_FALSE(finish(helper.upscale(picture(10, 10), factor))) << factor;
        ASSERT_EQ(log.lines(category, "fault").size(), 1) << factor;
        EXPECT_TRUE(log.lines(category, "fault")[0].startsWith("Unable to upscale: Invalid factor")) << factor;
    }

    log.clear();
    // No path at all is logged as a fault, while a path to an unreadable or absent model is logged
    // as an error. Construction succeeds either way, and the refusal comes as an empty result from
    // upscale().
    SuperResolutionHelper none(std::nullopt);
    EXPECT_EQ(log.lines(category, "fault"), QStringList{"Unable to determine 'modelPath'"});
    log.clear();
    EXPECT_FALSE(finish(none.upscale(picture(10, 10), 2.0)));
    EXPECT_EQ(log.lines(category, "fault"), QStringList{"Unable to upscale: MLRequest is missing."});
    EXPECT_FALSE(none.upscalingInProgress());

    log.clear();
    SuperResolutionHelper corrupt(writeModel(dir, "corrupt.onnx", "this is no network"));
    EXPECT_EQ(log.lines(category, "error").size(), 1);
    EXPECT_FALSE(finish(corrupt.upscale(picture(10, 10), 2.0)));

    log.clear();
    SuperResolutionHelper missing(dir.filePath("absent.onnx"));
    EXPECT_EQ(log.lines(category, "error").size(), 1);
}

TEST(SuperResolutionHelper, AModelWithoutAnImageResultFailsAndClearsTheFlag)
{
    QTemporaryDir dir;
    // Two rows of weights give two output channels, which do not form a colour picture. The model
    // loads and the call starts, so this failure comes later than the refusals above.
    SuperResolutionHelper helper(writeModel(dir, "two.onnx", convolutionModel({{1, 0, 0}, {0, 1, 0}})));
    testsupport::LogCapture log;
    EXPECT_FALSE(finish(helper.upscale(picture(10, 10), 2.0)));
    // Waits because the flag may be cleared a little after the future finishes.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !helper.upscalingInProgress(); }));
    EXPECT_EQ(log.lines("io.glyphary.ostrel.SuperResolutionHelper", "fault"), QStringList{"Unable to upscale: Request has no results."});
}
#endif
