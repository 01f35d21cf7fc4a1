#include "Ostrel/Foundation/Views/Jiggle.h"

#include <cmath>
#include <numbers>

namespace ostrel {

Jiggle::Jiggle(double impactDegrees, QObject* parent)
    : QObject(parent), m_impact(std::isfinite(impactDegrees) ? impactDegrees : 0)
{
    m_animation.setDuration(100);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setAngle(value.toDouble()); });
    // Auto-reverse: each pass turns back the way it came.
    connect(&m_animation, &QVariantAnimation::currentLoopChanged, this, [this] {
        m_animation.setDirection(m_animation.direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    });
}

void Jiggle::setActive(bool active)
{
    if (active == m_active) return;
    m_active = active;
    m_animation.stop();
    m_animation.setDirection(QAbstractAnimation::Forward);
    m_animation.setStartValue(m_angle);
    if (active) {
        m_animation.setStartValue(0.0);
        m_animation.setEndValue(m_impact);
        m_animation.setLoopCount(-1);
    } else {
        m_animation.setEndValue(0.0);
        m_animation.setLoopCount(1);
    }
    m_animation.start();
    emit activeChanged(active);
}

double Jiggle::angleRadians() const { return m_angle * std::numbers::pi / 180.0; }

void Jiggle::setAngle(double degrees)
{
    if (degrees == m_angle) return;
    m_angle = degrees;
    emit angleChanged(degrees);
}

} // namespace ostrel
