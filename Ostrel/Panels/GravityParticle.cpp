/*
 * Draws one shape whose place, size and opacity follow a pointer tracker attached to an invisible
 * child widget. Tracker signals and environment changes trigger a repaint and motionChanged(); the
 * look is not stored but worked out from the tracker's current values in currentMotion(), which
 * painting and the property getters share. The tracking child and the shape use the same centre,
 * so the pull is measured around the shape's resting place.
 */
#include "Ostrel/Panels/GravityParticle.h"

#include "Ostrel/Style/AccessibleRole.h"

#include <QPainter>
#include <cmath>

namespace ostrel {

// The initialisers follow the order of the members: the tracker needs the tracking view to exist
// already.
GravityParticle::GravityParticle(QSizeF trackingArea, QSizeF visibleSize, Shape shape, double scaleDamping, double opacityDamping,
    double xAttractionForce, double yAttractionForce, std::optional<MouseCenterProximityTracker::Animation> animation, QWidget* parent)
    : QWidget(parent),
      m_architecture(MacDevice::deviceArchitecture()),
      m_trackingArea(trackingArea),
      m_visibleSize(visibleSize),
      m_shape(std::move(shape)),
      m_scaleDamping(scaleDamping),
      m_opacityDamping(opacityDamping),
      m_trackingView(new QWidget(this)),
      m_tracker(new MouseCenterProximityTracker(m_trackingView, xAttractionForce, yAttractionForce, animation, true)),
      m_watcher(new EnvironmentWatcher(this, [this] {
          update();
          emit motionChanged();
      }))
{
    setObjectName(QStringLiteral("gravityParticle"));
    m_trackingView->setObjectName(QStringLiteral("gravityParticleTrackingArea"));
    // Without mouse tracking, move events arrive only while a button is held.
    m_trackingView->setMouseTracking(true);
    setMouseTracking(true);
    // Decorative: screen readers skip it.
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QString());
    for (auto signal : {&MouseCenterProximityTracker::xOffsetChanged, &MouseCenterProximityTracker::yOffsetChanged,
             &MouseCenterProximityTracker::averageCenterProximityPercentageChanged}) {
        connect(m_tracker, signal, this, [this] {
            // With motion off the shape rests whatever the tracker says, so a repaint would show
            // nothing new; listeners are still told.
            if (isMotionOn()) update();
            emit motionChanged();
        });
    }
}

bool GravityParticle::motionIsOn(bool reduceMotion, MacDevice::DeviceArchitecture architecture)
{
    return !reduceMotion && architecture == MacDevice::DeviceArchitecture::silicon;
}

GravityParticle::Motion GravityParticle::motion(
    const MouseCenterProximityTracker::Values& values, double scaleDamping, double opacityDamping, bool motionOn)
{
    if (!motionOn) return {};
    const double p = values.averageCenterProximityPercentage;
    // Each value runs from 1 at proximity 0 down to its damping at proximity 1: damping 0.6 at
    // proximity 0.5 gives 0.6 + 0.4 * 0.5 = 0.8. The offset is passed on unchanged.
    return {scaleDamping + (1 - scaleDamping) * (1 - p), opacityDamping + (1 - opacityDamping) * (1 - p), {values.xOffset, values.yOffset}};
}

bool GravityParticle::isMotionOn() const { return motionIsOn(m_watcher->environment().reduceMotion, m_architecture); }

GravityParticle::Motion GravityParticle::currentMotion() const
{
    const MouseCenterProximityTracker::Values values{m_tracker->xOffset(), m_tracker->yOffset(), m_tracker->averageCenterProximityPercentage()};
    return motion(values, m_scaleDamping, m_opacityDamping, isMotionOn());
}

QSize GravityParticle::sizeHint() const
{
    // Takes the larger of each dimension: a 200 by 100 area and a 40 by 120 shape ask for 200 by
    // 120.
    return QSizeF(std::max(m_trackingArea.width(), m_visibleSize.width()), std::max(m_trackingArea.height(), m_visibleSize.height()))
        .toSize();
}

void GravityParticle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QPointF centre(width() * 0.5, height() * 0.5);
    // The area keeps its size and only moves: in a 300 by 200 widget, a 200 by 100 area starts at
    // (50, 50).
    m_trackingView->setGeometry(QRectF(centre - QPointF(m_trackingArea.width() * 0.5, m_trackingArea.height() * 0.5), m_trackingArea).toRect());
}

void GravityParticle::paintEvent(QPaintEvent*)
{
    if (!m_shape) return;
    const Motion now = currentMotion();
    if (now.opacity <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(now.opacity);
    const QPointF centre = QPointF(width() * 0.5, height() * 0.5) + now.offset;
    // Moving before scaling keeps the offset at full length and lets the shape shrink about its
    // own centre, which is why the rectangle below is laid around the origin.
    painter.translate(centre);
    painter.scale(now.scale, now.scale);
    const QRectF rect(QPointF(-m_visibleSize.width() * 0.5, -m_visibleSize.height() * 0.5), m_visibleSize);
    painter.fillPath(m_shape(rect), palette().color(QPalette::WindowText));
}

} // namespace ostrel
