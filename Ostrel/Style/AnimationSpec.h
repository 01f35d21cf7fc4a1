#pragma once
// An animation as views ask for it: a named curve (linear, the three eases, a
// cubic timing curve with two control points) over a duration, or a spring
// (by response and damping fraction, or by mass, stiffness, damping and
// initial velocity) that runs until it settles. progress() gives the
// animated fraction at a time, so every curve is drawn by one code path and a
// test can read exactly what was asked for.
#include <QPointF>
#include <QString>

namespace ostrel {

struct AnimationSpec {
    enum class Curve { linear, easeIn, easeOut, easeInOut, timingCurve, spring, interpolatingSpring };

    Curve curve = Curve::easeInOut;
    double duration = 0.35; // seconds; for springs the settling time, derived
    QPointF control1;       // timing curve
    QPointF control2;
    double response = 0;        // spring
    double dampingFraction = 0; // spring
    double mass = 1;            // interpolating spring (a spring is converted to one)
    double stiffness = 0;
    double damping = 0;
    double initialVelocity = 0;
    double delay = 0; // seconds before the animation starts

    // The platform's default animation (ease in and out, 0.35 s) and its default ease-out.
    static AnimationSpec defaultAnimation();
    static AnimationSpec linear(double duration = 0.35);
    static AnimationSpec easeIn(double duration = 0.35);
    static AnimationSpec easeOut(double duration = 0.35);
    static AnimationSpec easeInOut(double duration = 0.35);
    static AnimationSpec timingCurve(double x1, double y1, double x2, double y2, double duration);
    static AnimationSpec spring(double response = 0.55, double dampingFraction = 0.825);
    static AnimationSpec interpolatingSpring(double mass, double stiffness, double damping, double initialVelocity = 0);

    AnimationSpec delayed(double seconds) const;

    // The animated fraction (0 at the start, 1 at the end; springs and some
    // timing curves overshoot) at a time in seconds after the delay.
    double progress(double seconds) const;
    int durationMs() const;
    int delayMs() const;
    bool isSpring() const { return curve == Curve::spring || curve == Curve::interpolatingSpring; }

    QString description() const;
    bool operator==(const AnimationSpec& other) const;
};

} // namespace ostrel
