/*
 * Plays animations held in a map by key, driven by tick(). add() records the time and ticks at
 * once; a tick publishes the image due under "contents", tells delegates of start and end, and
 * drops ended animations that are removed on completion. One that stays on the layer is marked
 * stopped, so later ticks leave the contents alone. The timer runs until a tick finds nothing
 * still playing.
 */
#include "Ostrel/Foundation/Animation/AnimationLayer.h"

#include <QElapsedTimer>

namespace ostrel {

AnimationLayer::AnimationLayer(QObject* parent, Clock clock)
    : QObject(parent), m_clock(std::move(clock))
{
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // 1,500,000,000 ns reads as 1.5 s. The timer is held by a shared pointer because
        // std::function needs a copyable callable.
        m_clock = [timer] { return double(timer->nsecsElapsed()) / 1e9; };
    }
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &AnimationLayer::tick);
}

AnimationLayer::~AnimationLayer()
{
    for (auto& [key, running] : m_animations) stop(running, false);
}

void AnimationLayer::add(const KeyFrameAnimation& animation, const QString& key)
{
    removeAnimation(key);
    m_animations.insert_or_assign(key, Running{animation, m_clock()});
    // Shows the first image without waiting for the timer. An animation of duration 0 already ends
    // in this tick and may be removed, hence the test before the timer starts.
    tick();
    if (!m_animations.empty()) m_timer.start();
}

const KeyFrameAnimation* AnimationLayer::animation(const QString& key) const
{
    const auto it = m_animations.find(key);
    return it == m_animations.end() ? nullptr : &it->second.animation;
}

void AnimationLayer::removeAnimation(const QString& key)
{
    const auto it = m_animations.find(key);
    if (it == m_animations.end()) return;
    // Taken out of the map before stop() calls the delegate, which then finds the key already
    // gone.
    Running running = std::move(it->second);
    m_animations.erase(it);
    stop(running, false);
    if (key == u"contents") setContents({});
}

QStringList AnimationLayer::animationKeys() const
{
    QStringList keys;
    for (const auto& [key, running] : m_animations) keys << key;
    return keys;
}

void AnimationLayer::tick()
{
    const double now = m_clock();
    QStringList ended;
    for (auto& [key, running] : m_animations) {
        const double elapsed = now - running.addedAt;
        if (!running.started) {
            running.started = true;
            if (running.animation.delegate) running.animation.delegate->animationDidStart(running.animation);
        }
        // Comes before the end test: once stopped, an animation no longer sets the contents, so
        // its final image must be published in this tick.
        if (key == u"contents" && !running.stopped) setContents(running.animation.valueAt(elapsed).value_or(QImage()));
        if (!running.stopped && running.animation.isFinished(elapsed)) {
            stop(running, true);
            if (running.animation.isRemovedOnCompletion) ended << key;
        }
    }
    // Erased after the loop, since erasing the current entry inside it would invalidate the
    // iterator.
    for (const QString& key : ended) {
        m_animations.erase(key);
        if (key == u"contents") setContents({});
    }
    bool playing = false;
    for (const auto& [key, running] : m_animations) playing = playing || !running.stopped;
    if (!playing) m_timer.stop();
}

void AnimationLayer::stop(Running& running, bool finished)
{
    if (running.stopped) return;
    running.stopped = true;
    // An animation whose start was not reported gets no stop either.
    if (running.started && running.animation.delegate) running.animation.delegate->animationDidStop(running.animation, finished);
}

void AnimationLayer::setContents(const QImage& image)
{
    // Copies of a QImage share their cache key, so an image that stays due over several ticks
    // emits the signal once.
    if (image.cacheKey() == m_contents.cacheKey() && image.isNull() == m_contents.isNull()) return;
    m_contents = image;
    emit contentsChanged(m_contents);
}

std::unique_ptr<AnimationLayer> keyFrameAnimation(const QList<QImage>& keyFrames, std::optional<double> duration,
    std::optional<float> repeatCount, std::optional<bool> isRemovedOnCompletion, std::shared_ptr<AnimationDelegate> delegate,
    AnimationLayer::Clock clock)
{
    KeyFrameAnimation animation(QStringLiteral("contents"));
    animation.values = keyFrames;
    animation.calculationMode = KeyFrameAnimation::CalculationMode::discrete;
    animation.fillMode = KeyFrameAnimation::FillMode::forwards;
    animation.duration = duration.value_or(flipBookDuration(keyFrames.size()));
    animation.repeatCount = repeatCount.value_or(std::numeric_limits<float>::infinity());
    animation.autoreverses = false;
    animation.isRemovedOnCompletion = isRemovedOnCompletion.value_or(false);
    animation.beginTime = 0;
    animation.delegate = std::move(delegate);

    auto layer = std::make_unique<AnimationLayer>(nullptr, std::move(clock));
    layer->autoresizingMask = AnimationLayer::AutoresizingMask::widthSizable | AnimationLayer::AutoresizingMask::heightSizable;
    // add() ticks, so the first image is already in contents() on return, before a caller can
    // connect to contentsChanged.
    layer->add(animation, QStringLiteral("contents"));
    return layer;
}

} // namespace ostrel
