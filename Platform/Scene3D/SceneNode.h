#pragma once
// The placement of the one object of a scene: position, scale, a pivot
// translation and Euler angles, with the two motions the views use: an
// animated change of the angles along a timing curve, and an endless turn
// about the vertical axis. Time comes from an injectable millisecond clock,
// so the motions can be checked without waiting.
#include "Platform/Scene3D/TimingCurve.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <functional>
#include <optional>

namespace platform {

class SceneNode {
public:
    using Clock = std::function<qint64()>; // monotonic milliseconds

    explicit SceneNode(Clock clock = {});

    QVector3D position() const { return m_position; }
    void setPosition(const QVector3D& position) { m_position = position; }
    QVector3D scale() const { return m_scale; }
    void setScale(const QVector3D& scale) { m_scale = scale; }
    QVector3D pivot() const { return m_pivot; }
    void setPivot(const QVector3D& pivot) { m_pivot = pivot; }
    // The pivot at the centre of a bounding box in x and y (depth is not centred),
    // so the object turns about the middle of its outline.
    void centerPivot(const QVector3D& boundsMin, const QVector3D& boundsMax);

    // The model angles (the end of a running animation).
    QVector3D eulerAngles() const { return m_euler; }
    void setEulerAngles(const QVector3D& angles);
    // Animates from the presented angles to these.
    void animateEulerAngles(const QVector3D& angles, double seconds, const TimingCurve& curve);

    // One full turn about y every `seconds`, forever, from the current angle.
    void runSpin(double seconds);
    bool isSpinning() const { return m_spinPeriod.has_value(); }
    double spinPeriod() const { return m_spinPeriod.value_or(0); }
    // Stops the spin where it is: its angle so far is kept in the model angles.
    void removeAllActions();
    // Ends a running animation at its presented value.
    void removeAllAnimations();
    bool isAnimating() const;

    // The angles as they show now: animation progress plus the spin so far.
    QVector3D presentedEulerAngles() const;
    // translate(position) * rotation * scale * translate(-pivot)
    QMatrix4x4 transform() const;

    qint64 now() const { return m_clock(); }

private:
    struct Animation {
        QVector3D from, to;
        qint64 start;
        double seconds;
        TimingCurve curve;
    };
    QVector3D animatedAngles(qint64 time) const;

    Clock m_clock;
    QVector3D m_position;
    QVector3D m_scale{1, 1, 1};
    QVector3D m_pivot;
    QVector3D m_euler;
    std::optional<Animation> m_animation;
    std::optional<double> m_spinPeriod;
    qint64 m_spinStart = 0;
};

} // namespace platform
