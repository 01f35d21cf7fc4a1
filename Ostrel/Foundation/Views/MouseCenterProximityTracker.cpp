/*
 * Turns pointer positions from a tracking area into two offsets and a closeness value. Each move
 * or exit computes a target and hands it to moveTo(), which publishes it at once or starts an
 * animation whose frames are published one by one. m_target holds the goal and m_values what was
 * last published, so the two differ while an animation runs.
 */
#include "Ostrel/Foundation/Views/MouseCenterProximityTracker.h"

#include <QVector3D>
#include <QWidget>
#include <cmath>

namespace ostrel {
namespace {
// 1 at the centre coordinate, falling to 0 at 0 and at twice the centre.
qreal closeness(qreal coordinate, qreal centre)
{
    // A size without extent has no centre to measure from, and the division below needs a positive
    // one.
    if (centre <= 0) return 0;
    const qreal ratio = coordinate / centre;
    return coordinate <= centre ? ratio : 2 - ratio;
}
} // namespace

MouseCenterProximityTracker::MouseCenterProximityTracker(QWidget* target, std::optional<qreal> xAttractionForce,
    std::optional<qreal> yAttractionForce, std::optional<Animation> animation, bool trackingAreaIsOval)
    : QObject(target)
    , m_area(new PointerTrackingArea(target, trackingAreaIsOval))
    , m_xForce(xAttractionForce.value_or(0))
    , m_yForce(yAttractionForce.value_or(0))
    , m_animation(std::move(animation))
{
    connect(m_area, &PointerTrackingArea::moved, this, [this](QPointF position) {
        const QWidget* widget = m_area->target();
        moveTo(values(widget ? QSizeF(widget->size()) : QSizeF(), position, m_xForce, m_yForce));
    });
    connect(m_area, &PointerTrackingArea::exited, this, [this] { moveTo({}); });
}

MouseCenterProximityTracker::Values MouseCenterProximityTracker::values(QSizeF size, QPointF position, qreal xAttractionForce, qreal yAttractionForce)
{
    const qreal halfWidth = size.width() / 2;
    const qreal halfHeight = size.height() / 2;
    const qreal mean = (closeness(position.x(), halfWidth) + closeness(position.y(), halfHeight)) / 2;
    // In a 200 x 100 area with both forces 0.1, the position (150, 50) gives the offsets 5 and 0;
    // the closeness is 0.5 across and 1 down, so the mean is 0.75.
    return {(position.x() - halfWidth) * xAttractionForce, (position.y() - halfHeight) * yAttractionForce, std::round(mean * 100) / 100};
}

void MouseCenterProximityTracker::moveTo(const Values& values)
{
    // Compared with the goal, not the published values, so a repeated position does not restart a
    // running animation.
    if (values == m_target) return;
    m_target = values;
    // Stopping early does not emit finished, so the old goal is not published; the stopped
    // animation deletes itself and m_running becomes null.
    if (m_running) m_running->stop();
    if (!m_animation || m_animation->durationMs <= 0) {
        publish(values);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(m_animation->durationMs);
    animation->setEasingCurve(m_animation->curve);
    // Starts from the values published last, so a change of goal in mid-course goes on without a
    // jump.
    animation->setStartValue(QVector3D(m_values.xOffset, m_values.yOffset, m_values.averageCenterProximityPercentage));
    animation->setEndValue(QVector3D(values.xOffset, values.yOffset, values.averageCenterProximityPercentage));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const auto v = value.value<QVector3D>();
        publish({v.x(), v.y(), v.z()});
    });
    // The last frame lands exactly on the value asked for.
    connect(animation, &QVariantAnimation::finished, this, [this, values] { publish(values); });
    m_running = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void MouseCenterProximityTracker::publish(const Values& values)
{
    const Values old = m_values;
    // All three values are stored before the first signal, so a slot reading the other properties
    // sees the new set.
    m_values = values;
    if (old.xOffset != values.xOffset) emit xOffsetChanged(values.xOffset);
    if (old.yOffset != values.yOffset) emit yOffsetChanged(values.yOffset);
    if (old.averageCenterProximityPercentage != values.averageCenterProximityPercentage)
        emit averageCenterProximityPercentageChanged(values.averageCenterProximityPercentage);
}

} // namespace ostrel
