#pragma once
// A layer that plays key-frame animations of its "contents": it publishes the
// image showing now, tells each animation's delegate when it starts and stops,
// and drops an animation that ends when it is removed on completion. The clock
// (seconds) can be injected; tick() advances by it, a 60 Hz timer calls it while
// an animation runs.
#include "Ostrel/Foundation/Animation/KeyFrameAnimation.h"

#include <QFlags>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

namespace ostrel {

class AnimationLayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage contents READ contents NOTIFY contentsChanged)
public:
    enum class AutoresizingMask { none = 0, minXMargin = 1, widthSizable = 2, maxXMargin = 4, minYMargin = 8, heightSizable = 16, maxYMargin = 32 };
    Q_DECLARE_FLAGS(AutoresizingMasks, AutoresizingMask)
    using Clock = std::function<double()>;

    explicit AnimationLayer(QObject* parent = nullptr, Clock clock = {});
    ~AnimationLayer() override;

    AutoresizingMasks autoresizingMask;

    // Replaces an animation under the same key (the replaced one stops unfinished).
    void add(const KeyFrameAnimation& animation, const QString& key);
    const KeyFrameAnimation* animation(const QString& key) const;
    void removeAnimation(const QString& key);
    QStringList animationKeys() const;

    QImage contents() const { return m_contents; }
    void tick();

signals:
    void contentsChanged(const QImage& contents);

private:
    struct Running {
        KeyFrameAnimation animation;
        double addedAt = 0;
        bool started = false;
        bool stopped = false;
    };
    void stop(Running& running, bool finished);
    void setContents(const QImage& image);

    Clock m_clock;
    std::map<QString, Running> m_animations;
    QImage m_contents;
    QTimer m_timer;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnimationLayer::AutoresizingMasks)

// A new layer playing the images as a flip-book under "contents": discrete
// images, filling forwards, beginning at 0, not reversing. Without a duration
// it lasts flipBookDuration(count); without a repeat count it repeats for ever;
// without the flag it stays on the layer after the end. Width and height sizable.
std::unique_ptr<AnimationLayer> keyFrameAnimation(const QList<QImage>& keyFrames, std::optional<double> duration = std::nullopt,
    std::optional<float> repeatCount = std::nullopt, std::optional<bool> isRemovedOnCompletion = std::nullopt,
    std::shared_ptr<AnimationDelegate> delegate = {}, AnimationLayer::Clock clock = {});

} // namespace ostrel
