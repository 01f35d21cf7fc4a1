#pragma once
// Follows the pointer over a widget and publishes how it pulls on the
// widget's content: offsets from the centre scaled by an attraction force per
// axis, and how close to the centre the pointer is (1 at the centre, 0 at the
// edges, in hundredths). Leaving sets all three back to 0. With an animation
// the published values move to each new value along it.
#include "Ostrel/Foundation/Views/PointerTrackingArea.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QVariantAnimation>
#include <optional>

class QWidget;

namespace ostrel {

class MouseCenterProximityTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal xOffset READ xOffset NOTIFY xOffsetChanged)
    Q_PROPERTY(qreal yOffset READ yOffset NOTIFY yOffsetChanged)
    Q_PROPERTY(qreal averageCenterProximityPercentage READ averageCenterProximityPercentage NOTIFY averageCenterProximityPercentageChanged)
public:
    struct Animation {
        int durationMs = 0;
        QEasingCurve curve;
    };
    struct Values {
        qreal xOffset = 0;
        qreal yOffset = 0;
        qreal averageCenterProximityPercentage = 0;
        bool operator==(const Values&) const = default;
    };

    // An absent force counts as 0. Belongs to the target and goes with it.
    MouseCenterProximityTracker(QWidget* target, std::optional<qreal> xAttractionForce, std::optional<qreal> yAttractionForce,
        std::optional<Animation> animation, bool trackingAreaIsOval);

    qreal xOffset() const { return m_values.xOffset; }
    qreal yOffset() const { return m_values.yOffset; }
    qreal averageCenterProximityPercentage() const { return m_values.averageCenterProximityPercentage; }
    // Where the values are going (equal to the published ones without an animation).
    Values targetValues() const { return m_target; }

    // The values for a pointer position (top-left coordinates) over an area of that size.
    static Values values(QSizeF size, QPointF position, qreal xAttractionForce, qreal yAttractionForce);

signals:
    void xOffsetChanged(qreal xOffset);
    void yOffsetChanged(qreal yOffset);
    void averageCenterProximityPercentageChanged(qreal percentage);

private:
    void moveTo(const Values& values);
    void publish(const Values& values);

    PointerTrackingArea* m_area;
    qreal m_xForce;
    qreal m_yForce;
    std::optional<Animation> m_animation;
    QPointer<QVariantAnimation> m_running;
    Values m_values;
    Values m_target;
};

} // namespace ostrel
