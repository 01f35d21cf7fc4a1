/*
 * Steps an index through a list of icons with one delayed call per step instead of a repeating
 * timer. A start raises the generation, shows frame 0 and schedules update, which advances, shows
 * and reschedules until the last frame. Setting the icon is queued separately from moving the
 * index.
 */
#include "Ostrel/Panels/MacAppIconKeyFrameAnimationHelper.h"

#include "Ostrel/Style/Animator.h"
#include "Platform/Log.h"

#include <QGuiApplication>
#include <cmath>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "MacAppIconKeyFrameAnimationHelper");
    return log;
}
} // namespace

// A negative, infinite or NaN duration becomes 0. Four frames over 2 seconds give an interval of
// 0.5.
MacAppIconKeyFrameAnimationHelper::MacAppIconKeyFrameAnimationHelper(QList<QIcon> keyFrames, double duration, QWindow* window, QObject* parent)
    : QObject(parent),
      m_keyFrameImages(std::move(keyFrames)),
      m_duration(std::isfinite(duration) && duration > 0 ? duration : 0),
      m_timerInterval(m_keyFrameImages.isEmpty() ? 0 : m_duration / m_keyFrameImages.size()),
      m_window(window),
      m_hasWindow(window != nullptr)
{
    if (m_keyFrameImages.isEmpty()) {
        logger().error(QStringLiteral("no key frames: the icon animation does nothing"));
        return;
    }
    Animator::after(this, startDelay, [this] { playAnimation(); });
}

void MacAppIconKeyFrameAnimationHelper::playAnimation()
{
    if (m_keyFrameImages.isEmpty()) return;
    const quint64 generation = ++m_generation;
    setCurrentFrame(0);
    setPlaying(true);
    showCurrentFrame();
    schedule(generation);
    showCurrentFrame();
}

void MacAppIconKeyFrameAnimationHelper::schedule(quint64 generation)
{
    Animator::after(this, m_timerInterval, [this, generation] { update(generation); });
}

void MacAppIconKeyFrameAnimationHelper::update(quint64 generation)
{
    // A step left over from an earlier start carries an older number and ends here, so a restart
    // midway never has two chains advancing one index.
    if (generation != m_generation) return;
    if (m_currentFrame < m_keyFrameImages.size() - 1) {
        setCurrentFrame(m_currentFrame + 1);
        showCurrentFrame();
        schedule(generation);
    } else {
        // The last frame gets its interval too: with four frames at 0.5, playing ends about 2
        // seconds after the start.
        setPlaying(false);
    }
}

void MacAppIconKeyFrameAnimationHelper::showCurrentFrame()
{
    // Set on a later turn of the event loop, with the frame current by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const int frame = m_currentFrame;
            const QIcon& icon = m_keyFrameImages.at(frame);
            if (m_hasWindow) {
                // The window was given but has since been destroyed. Going on to the other branch
                // would change the application's icon instead.
                if (!m_window) return;
                m_window->setIcon(icon);
            } else {
                QGuiApplication::setWindowIcon(icon);
            }
            emit frameShown(frame);
        },
        Qt::QueuedConnection);
}

void MacAppIconKeyFrameAnimationHelper::setCurrentFrame(int frame)
{
    if (frame == m_currentFrame) return;
    m_currentFrame = frame;
    emit currentFrameChanged(frame);
}

void MacAppIconKeyFrameAnimationHelper::setPlaying(bool playing)
{
    if (playing == m_isPlaying) return;
    m_isPlaying = playing;
    emit isPlayingChanged(playing);
}

} // namespace ostrel
