#pragma once
// A decorative shape that the pointer pulls on: over an invisible oval area
// the shape is displaced towards the pointer and shrinks and fades as the
// pointer nears the centre (to the two damping values at the centre). The
// shape is drawn in the host's foreground colour. Motion is off under reduced
// motion and where the processor (read once, at creation) is not ARM: then the
// shape stays at full size and opacity, in its place.
#include "Ostrel/Foundation/MacDevice.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Foundation/Views/MouseCenterProximityTracker.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

namespace ostrel {

class GravityParticle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY motionChanged)
    Q_PROPERTY(double particleOpacity READ particleOpacity NOTIFY motionChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY motionChanged)
public:
    // The particle's outline in a rectangle.
    using Shape = std::function<QPainterPath(const QRectF&)>;
    struct Motion {
        double scale = 1;
        double opacity = 1;
        QPointF offset;
        bool operator==(const Motion&) const = default;
    };

    GravityParticle(QSizeF trackingArea, QSizeF visibleSize, Shape shape, double scaleDamping, double opacityDamping,
        double xAttractionForce, double yAttractionForce, std::optional<MouseCenterProximityTracker::Animation> animation,
        QWidget* parent = nullptr);

    // What the particle does for the tracker's values.
    static Motion motion(const MouseCenterProximityTracker::Values& values, double scaleDamping, double opacityDamping, bool motionOn);
    static bool motionIsOn(bool reduceMotion, MacDevice::DeviceArchitecture architecture);

    MacDevice::DeviceArchitecture macDeviceArchitecture() const { return m_architecture; }
    bool isMotionOn() const;
    Motion currentMotion() const;
    double scale() const { return currentMotion().scale; }
    double particleOpacity() const { return currentMotion().opacity; }
    QPointF offset() const { return currentMotion().offset; }
    // The invisible area the pointer is tracked over, centred in the view.
    QWidget* trackingView() const { return m_trackingView; }
    MouseCenterProximityTracker* tracker() const { return m_tracker; }
    QSize sizeHint() const override;

signals:
    void motionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MacDevice::DeviceArchitecture m_architecture;
    QSizeF m_trackingArea;
    QSizeF m_visibleSize;
    Shape m_shape;
    double m_scaleDamping;
    double m_opacityDamping;
    QWidget* m_trackingView;
    MouseCenterProximityTracker* m_tracker;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
