#pragma once
// A flip-book of key frames that shows the desktop's accent colour through
// the frames' shapes: only a frame's alpha counts, the accent is taken when the
// sequence is made, and frames change in discrete steps. Without a duration a
// cycle lasts the frame count divided by 60 in whole seconds; without a
// repeat count it runs without end. A sequence that is not removed on
// completion stays on its last frame.
#include "Platform/Bundle.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace lumbra {

class ImageSequence : public QWidget {
    Q_OBJECT
public:
    ImageSequence(QList<QImage> keyFrames, bool mirrored, std::optional<double> duration, std::optional<float> repeatCount,
        bool isRemovedOnCompletion, std::function<void()> completion, QWidget* parent = nullptr);

    // "<prefix>-<i>" for each i from lower to upper inclusive, in order; numbers
    // without an image are skipped. Images are drawn at the size when one is given.
    static QList<QImage> keyFrames(const QString& prefix, int lower, int upper, const platform::Bundle& bundle, const QSize& size = {});
    // The cycle's length in seconds for a frame count and an optional duration.
    static double cycleDuration(qsizetype frameCount, std::optional<double> duration);

    qsizetype frameCount() const { return m_frames.size(); }
    int currentFrame() const { return m_current; }
    QColor tint() const { return m_tint; }
    bool isMirrored() const { return m_mirrored; }
    QVariantAnimation* animation() const { return m_animation; }
    // The frame as drawn: the accent where the key frame is opaque, mirrored when asked.
    QImage renderedFrame(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QImage> m_frames;
    bool m_mirrored;
    bool m_removedOnCompletion;
    bool m_finished = false;
    int m_current = 0;
    QColor m_tint;
    std::function<void()> m_completion;
    QVariantAnimation* m_animation;
};

} // namespace lumbra
