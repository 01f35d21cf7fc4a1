/*
 * Drives a rotation angle from one animation that is set up anew at each switch. While active, the
 * animation delivers linear progress from 0 to 1 and the handler shapes it into a swing; while
 * inactive, it delivers the angle itself on the way to 0.
 */
#include "Ostrel/Foundation/Views/Jiggle.h"

#include <cmath>
#include <numbers>

namespace ostrel {

Jiggle::Jiggle(double impactDegrees, QObject* parent)
    : QObject(parent), m_impact(std::isfinite(impactDegrees) ? impactDegrees : 0)
{
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!m_active) {
            setAngle(value.toDouble());
            return;
        }
        // One loop is a swing out and back, each half eased in and out.
        const double progress = value.toDouble();
        // Progress 0.75 gives half = 0.5, which the curve maps to 0.5: half the impact angle, on
        // the way back.
        const double half = progress < 0.5 ? progress * 2 : (1 - progress) * 2;
        setAngle(m_impact * m_swing.valueForProgress(half));
    });
}

void Jiggle::setActive(bool active)
{
    if (active == m_active) return;
    m_active = active;
    m_animation.stop();
    if (active) {
        m_animation.setEasingCurve(QEasingCurve::Linear);
        m_animation.setDuration(200);
        m_animation.setStartValue(0.0);
        m_animation.setEndValue(1.0);
        m_animation.setLoopCount(-1);
    } else {
        m_animation.setEasingCurve(m_swing);
        m_animation.setDuration(100);
        // Starting from the angle last shown avoids a jump when switched off in mid-swing.
        m_animation.setStartValue(m_angle);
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
