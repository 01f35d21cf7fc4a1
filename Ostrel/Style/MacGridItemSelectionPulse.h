#pragma once
// The pulse of a grid item's selection ring, apart from any widget so that a
// grid that paints its cells can play one per cell: each play() toggles the
// animating state at once along a fast curve that dips and overshoots, and
// toggles it back 0.176 s later along a slower one, so overlapping pulses end
// where they began. progress() is the animated state (0 rest, 1 pulse; the
// curves overshoot both ends). Nothing runs after the pulse is gone.
#include "Ostrel/Style/AnimationSpec.h"

#include <QObject>

namespace ostrel {

class MacGridItemSelectionPulse : public QObject {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    explicit MacGridItemSelectionPulse(QObject* parent = nullptr);

    static AnimationSpec inAnimation() { return AnimationSpec::timingCurve(0.68, -0.6, 0.32, 1.6, 0.16); }
    static AnimationSpec outAnimation() { return AnimationSpec::timingCurve(0.36, 0, 0.66, -0.56, 0.46); }
    static constexpr double returnDelay = 0.16 * 1.1;

    void play();
    bool isAnimating() const { return m_isAnimating; }
    double progress() const { return m_progress; }

signals:
    void progressChanged(double progress);

private:
    void toggle(const AnimationSpec& animation);

    bool m_isAnimating = false;
    double m_progress = 0;
};

} // namespace ostrel
