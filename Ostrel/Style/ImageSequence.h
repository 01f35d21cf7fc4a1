#pragma once
// Plays a list of images frame by frame on a key-frame layer (the framework's
// flip-book factory) and tells its owner once when the animation stops,
// finished or not. The layer and its animation are made with the view, not
// when it is first shown; a view already made keeps them. An empty list is
// logged as a fault and shows nothing. Frames are fitted into the view,
// keeping their aspect ratio; with reduced motion the first frame stands still.
#include "Ostrel/Foundation/Animation/AnimationLayer.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace ostrel {

class ImageSequence : public QWidget {
    Q_OBJECT
public:
    // The animation's delegate: runs the completion when the animation stops; once, whatever the finished flag.
    class SequenceDelegate : public AnimationDelegate {
    public:
        explicit SequenceDelegate(std::function<void()> completion) : m_completion(std::move(completion)) {}
        void animationDidStart(const KeyFrameAnimation&) override {}
        void animationDidStop(const KeyFrameAnimation& animation, bool finished) override;
        int stopCount() const { return m_stops; }

    private:
        std::function<void()> m_completion;
        int m_stops = 0;
    };

    ImageSequence(const QList<QImage>& keyFrames, std::optional<double> duration, std::optional<float> repeatCount,
        std::optional<bool> isRemovedOnCompletion, std::function<void()> completion, QWidget* parent = nullptr,
        AnimationLayer::Clock clock = {});
    ~ImageSequence() override;

    AnimationLayer* keyFrameLayer() const { return m_layer.get(); }
    const std::shared_ptr<SequenceDelegate>& sequenceDelegate() const { return m_delegate; }
    // The image drawn now (null when nothing shows).
    QImage shownImage() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QImage> m_frames;
    std::shared_ptr<SequenceDelegate> m_delegate;
    std::unique_ptr<AnimationLayer> m_layer;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
