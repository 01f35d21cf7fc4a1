#pragma once
// A flip-book animation of a layer's "contents": each image shown whole for an
// equal share of the duration, repeated, optionally kept on its layer after the
// end with its last image showing. valueAt() tells which image shows when.
#include <QImage>
#include <QList>
#include <QString>
#include <limits>
#include <memory>
#include <optional>

namespace ostrel {

class KeyFrameAnimation;

// Told when its animation starts playing and when it stops (finished: it ran to its end).
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(const KeyFrameAnimation& animation) = 0;
    virtual void animationDidStop(const KeyFrameAnimation& animation, bool finished) = 0;
};

class KeyFrameAnimation {
public:
    enum class CalculationMode { linear, discrete };
    enum class FillMode { removed, forwards };

    QString keyPath;
    QList<QImage> values;
    CalculationMode calculationMode = CalculationMode::linear;
    FillMode fillMode = FillMode::removed;
    double duration = 0;   // seconds of one pass
    float repeatCount = 1; // passes; infinity repeats for ever
    bool autoreverses = false;
    bool isRemovedOnCompletion = true;
    double beginTime = 0;
    std::shared_ptr<AnimationDelegate> delegate;

    explicit KeyFrameAnimation(QString keyPath = {}) : keyPath(std::move(keyPath)) {}

    // Seconds from the start to the end of the last pass; infinity for ever; 0 without values.
    double activeDuration() const;
    bool isFinished(double elapsed) const { return elapsed >= activeDuration(); }
    // The index of the image showing `elapsed` seconds after the start; nothing
    // before the start, after the end unless the fill mode keeps the last one, or without values.
    std::optional<qsizetype> frameIndexAt(double elapsed) const;
    std::optional<QImage> valueAt(double elapsed) const;
};

// The length of a flip-book of so many images played at 60 images a second:
// whole seconds (the remainder dropped) from 60 images on; a shorter list, which
// would otherwise last 0 s and show only its last image, lasts count / 60 s.
double flipBookDuration(qsizetype imageCount);

} // namespace ostrel
