#pragma once
// A view that rocks while a switch is on: its rotation swings between 0 and
// the impact angle, 0.1 s each way, ease in and out, for as long as the switch
// stays on; switched off, it goes back to 0 once. The owner paints with angle().
#include <QObject>
#include <QVariantAnimation>

namespace ostrel {

class Jiggle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
public:
    explicit Jiggle(double impactDegrees, QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    double impact() const { return m_impact; }
    double angle() const { return m_angle; }       // degrees
    double angleRadians() const;                   // for QPainter::rotate after conversion
    QVariantAnimation& animation() { return m_animation; }

signals:
    void activeChanged(bool active);
    void angleChanged(double degrees);

private:
    void setAngle(double degrees);
    double m_impact;
    bool m_active = false;
    double m_angle = 0;
    QEasingCurve m_swing{QEasingCurve::InOutQuad};
    QVariantAnimation m_animation;
};

} // namespace ostrel
