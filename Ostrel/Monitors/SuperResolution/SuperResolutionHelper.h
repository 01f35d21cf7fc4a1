#pragma once
// Enlarges an image with a super-resolution network that OpenCV's DNN module
// reads (ONNX, TensorFlow, Caffe, ...), loaded once from the path the host
// names. The network runs once at the image's own size on a worker thread of
// the helper's own; its output is scaled to the image's size times the factor.
// upscalingInProgress is true while any call runs. Kept in a library of its
// own so that only programs that enlarge images link OpenCV.
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <memory>
#include <optional>

namespace ostrel {

class SuperResolutionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool upscalingInProgress READ upscalingInProgress NOTIFY upscalingInProgressChanged)
public:
    explicit SuperResolutionHelper(const std::optional<QString>& modelPath, QObject* parent = nullptr);
    // Waits for the calls still running.
    ~SuperResolutionHelper() override;

    std::optional<QString> modelPath() const { return m_modelPath; }
    bool upscalingInProgress() const { return m_running > 0; }

    // Returns at once; the future holds the enlarged image, or nothing after a
    // logged failure. Call it on the helper's thread. The factor must be a
    // finite number above 0 that gives at least one pixel each way.
    QFuture<std::optional<QImage>> upscale(const std::optional<QImage>& image, double factor);

signals:
    void upscalingInProgressChanged();

private:
    struct Network;
    void callDidEnd();

    std::optional<QString> m_modelPath;
    std::shared_ptr<Network> m_network;
    int m_running = 0;
    QThreadPool m_pool;
};

} // namespace ostrel
