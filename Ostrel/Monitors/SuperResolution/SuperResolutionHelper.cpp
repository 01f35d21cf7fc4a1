/*
 * Feeds an image through a neural network on a worker thread and scales the result to the
 * requested size. The constructor loads the network; if that fails, the object still exists but
 * its calls yield nothing. Each accepted call raises a running count, converts pixels to a float
 * blob, runs the network, converts back and resizes. A continuation on the object's own thread
 * then lowers the count, so the count needs no lock.
 */
#include "Ostrel/Monitors/SuperResolution/SuperResolutionHelper.h"

#include "Platform/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>
#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <cmath>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "SuperResolutionHelper");
    return log;
}

constexpr double maximumSide = 16384.0;

// Lets the worker log a failure and return an empty result in one statement.
std::optional<QImage> finished(const char* failure)
{
    logger().fault(QString::fromUtf8(failure));
    return std::nullopt;
}

// NCHW float blob of an RGB image, channels in 0..1.
cv::Mat blobOf(const QImage& rgb)
{
    // The image must be RGB888, three bytes per pixel. The blob stores whole colour planes one
    // after another: in a 4x2 image a plane is 8 floats, so channel 1 at x 2, y 1 lands at 8 + 4 +
    // 2 = 14. Rows are fetched by scan line because QImage may pad them.
    const int width = rgb.width(), height = rgb.height();
    const int shape[] = {1, 3, height, width};
    cv::Mat blob(4, shape, CV_32F);
    float* data = blob.ptr<float>();
    const qsizetype plane = qsizetype(width) * height;
    for (int y = 0; y < height; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) data[c * plane + qsizetype(y) * width + x] = float(line[x * 3 + c]) / 255.0f;
    }
    return blob;
}

// An RGB image of a 1x3xHxW (or 1x1xHxW grey) output; null for any other shape.
QImage imageOf(const cv::Mat& output)
{
    // The element type is checked before the data is read as floats.
    if (output.dims != 4 || output.size[0] != 1 || output.type() != CV_32F) return {};
    const int channels = output.size[1], height = output.size[2], width = output.size[3];
    if ((channels != 3 && channels != 1) || width < 1 || height < 1) return {};
    QImage image(width, height, QImage::Format_RGB888);
    const float* data = output.ptr<float>();
    const qsizetype plane = qsizetype(width) * height;
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // A grey output has one plane, so all three colours read plane 0.
                const float value = data[(channels == 3 ? c : 0) * plane + qsizetype(y) * width + x];
                // A network may overshoot 0..1, and a bare cast to uchar would wrap. 0.5 becomes
                // 128, 1.2 becomes 306 and is held at 255.
                line[x * 3 + c] = uchar(std::clamp(std::lround(double(value) * 255.0), 0L, 255L));
            }
    }
    return image;
}
} // namespace

// Shared by the helper and its queued tasks, so the network lives until the last of them lets go.
struct SuperResolutionHelper::Network {
    QMutex mutex; // one forward pass at a time
    cv::dnn::Net net;
};

SuperResolutionHelper::SuperResolutionHelper(const std::optional<QString>& modelPath, QObject* parent)
    : QObject(parent), m_modelPath(modelPath)
{
    // One thread makes calls queue up and run one after another.
    m_pool.setMaxThreadCount(1);
    if (!m_modelPath) {
        logger().fault(QStringLiteral("Unable to determine 'modelPath'"));
        return;
    }
    if (!QFileInfo(*m_modelPath).isFile()) {
        logger().error(platform::fmt("%s", QStringLiteral("The model file '%1' does not exist.").arg(*m_modelPath)));
        return;
    }
    try {
        auto network = std::make_shared<Network>();
        network->net = cv::dnn::readNet(QFile::encodeName(*m_modelPath).toStdString());
        if (network->net.empty()) {
            logger().error(platform::fmt("%s", QStringLiteral("The model file '%1' holds no network.").arg(*m_modelPath)));
            return;
        }
        network->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        network->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        // Set only once loading has fully succeeded, so a non-null m_network means a usable
        // network.
        m_network = std::move(network);
    } catch (const cv::Exception& error) {
        logger().error(platform::fmt("%s", QString::fromStdString(error.msg)));
    }
}

SuperResolutionHelper::~SuperResolutionHelper()
{
    m_pool.waitForDone();
}

// Checks run before the count is raised, so a refused call returns a finished, empty future and
// emits no signal.
QFuture<std::optional<QImage>> SuperResolutionHelper::upscale(const std::optional<QImage>& image, double factor)
{
    const auto none = [] { return QtFuture::makeReadyFuture(std::optional<QImage>()); };
    if (!image || image->isNull()) {
        logger().notice(QStringLiteral("Unable to upscale: NSImage is missing."));
        return none();
    }
    // Sizes are in device-independent units: 200x100 pixels at ratio 2 count as 100x50, and a
    // factor of 3 gives a target of 300x150 pixels.
    const QSizeF points = image->deviceIndependentSize();
    const double width = std::trunc(points.width() * factor);
    const double height = std::trunc(points.height() * factor);
    // The size test is written as a negated conjunction because comparisons with NaN are false, so
    // NaN is refused too. Passing it also keeps the casts to int below in range.
    if (!std::isfinite(factor) || factor <= 0 || !(width >= 1 && height >= 1 && width <= maximumSide && height <= maximumSide)) {
        logger().fault(platform::fmt("Unable to upscale: Invalid factor '%f'.", factor));
        return none();
    }
    if (!m_network) {
        logger().fault(QStringLiteral("Unable to upscale: MLRequest is missing."));
        return none();
    }
    // The signal goes out only when the count leaves 0 or returns to it, so overlapping calls
    // announce one start and one end.
    if (m_running++ == 0) emit upscalingInProgressChanged();

    const QSize target{int(width), int(height)};
    const QImage rgb = image->convertToFormat(QImage::Format_RGB888);
    // The task captures the network and the pixels by value and never touches this object.
    auto future = QtConcurrent::run(&m_pool, [network = m_network, rgb, target]() -> std::optional<QImage> {
        QImage output;
        try {
            // The lock covers imageOf as well, since the result may share memory with the network
            // until its pixels are copied out.
            QMutexLocker lock(&network->mutex);
            network->net.setInput(blobOf(rgb));
            const cv::Mat result = network->net.forward();
            output = imageOf(result);
        } catch (const cv::Exception&) {
            return finished("Unable to upscale: Handler was unable to process request.");
        }
        if (output.isNull()) return finished("Unable to upscale: Request has no results.");
        QImage scaled = output.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) return finished("Unable to upscale: Could not resize pixelBuffer.");
        return scaled.convertToFormat(QImage::Format_ARGB32);
    });
    // The continuation runs on this object's thread; it is dropped with the object.
    return future.then(this, [this](std::optional<QImage> result) {
        // Runs for an empty result too, so a failure logged by the worker still lowers the count.
        callDidEnd();
        return result;
    });
}

void SuperResolutionHelper::callDidEnd()
{
    if (--m_running == 0) emit upscalingInProgressChanged();
}

} // namespace ostrel
