/*
 * Derives the shown angles from the clock on demand; no step advances the motions. The model
 * angles hold the target, an animation replaces them while it runs, and the spin adds to y on top.
 * Stopping a motion writes its contribution back into the stored angles, so the object does not
 * jump.
 */
#include "Platform/Scene3D/SceneNode.h"

#include <QElapsedTimer>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

qint64 monotonicMilliseconds()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

SceneNode::SceneNode(Clock clock) : m_clock(clock ? std::move(clock) : Clock(&monotonicMilliseconds)) {}

void SceneNode::centerPivot(const QVector3D& lo, const QVector3D& hi)
{
    m_pivot = QVector3D(lo.x() + (hi.x() - lo.x()) * 0.5f, lo.y() + (hi.y() - lo.y()) * 0.5f, 0);
}

void SceneNode::setEulerAngles(const QVector3D& angles)
{
    m_animation.reset();
    m_euler = angles;
}

void SceneNode::animateEulerAngles(const QVector3D& angles, double seconds, const TimingCurve& curve)
{
    // Read before the target and the new animation replace the state it is computed from.
    const QVector3D from = presentedEulerAngles();
    removeAllActions();
    m_euler = angles;
    if (seconds > 0) m_animation = Animation{from, angles, now(), seconds, curve};
    else m_animation.reset();
}

void SceneNode::runSpin(double seconds)
{
    removeAllActions();
    // Zero, negative or NaN periods only stop the current spin.
    if (!(seconds > 0)) return;
    m_spinPeriod = seconds;
    m_spinStart = now();
}

void SceneNode::removeAllActions()
{
    if (!m_spinPeriod) return;
    const qint64 time = now();
    // Must be taken while the spin period is still set. The offset goes to the model angle and to
    // both ends of a running animation, which then continues from where it shows. A 4 s spin
    // stopped after 1 s adds a quarter turn, about 1.571.
    const float offset = presentedEulerAngles().y() - animatedAngles(time).y();
    m_spinPeriod.reset();
    m_euler.setY(m_euler.y() + offset);
    if (m_animation) {
        m_animation->from.setY(m_animation->from.y() + offset);
        m_animation->to.setY(m_animation->to.y() + offset);
    }
}

void SceneNode::removeAllAnimations()
{
    if (!m_animation) return;
    // Read before the reset, since without an animation animatedAngles gives the target.
    const QVector3D shown = animatedAngles(now());
    m_animation.reset();
    m_euler = shown;
}

bool SceneNode::isAnimating() const
{
    return m_spinPeriod || (m_animation && (now() - m_animation->start) < m_animation->seconds * 1000);
}

QVector3D SceneNode::animatedAngles(qint64 time) const
{
    if (!m_animation) return m_euler;
    const double t = (time - m_animation->start) / (m_animation->seconds * 1000);
    if (t >= 1) return m_animation->to;
    const float k = float(m_animation->curve.value(t));
    return m_animation->from + (m_animation->to - m_animation->from) * k;
}

QVector3D SceneNode::presentedEulerAngles() const
{
    const qint64 time = now();
    QVector3D angles = animatedAngles(time);
    if (m_spinPeriod) {
        const double turns = (time - m_spinStart) / (*m_spinPeriod * 1000);
        const double angle = std::fmod(turns, 1.0) * 2 * std::numbers::pi;
        // Wraps the sum into [-pi, pi]: a base of 3 plus a quarter turn is 4.571, shown as -1.712.
        angles.setY(float(std::remainder(angles.y() + angle, 2 * std::numbers::pi)));
    }
    return angles;
}

QMatrix4x4 SceneNode::transform() const
{
    // The stored angles are radians, while QMatrix4x4::rotate takes degrees. Each call multiplies
    // on the right, so a point is moved by the pivot first, then scaled, turned about z, x and y,
    // and placed last.
    const QVector3D angles = presentedEulerAngles() * float(180 / std::numbers::pi);
    QMatrix4x4 m;
    m.translate(m_position);
    m.rotate(angles.y(), 0, 1, 0);
    m.rotate(angles.x(), 1, 0, 0);
    m.rotate(angles.z(), 0, 0, 1);
    m.scale(m_scale);
    m.translate(-m_pivot);
    return m;
}

} // namespace platform
