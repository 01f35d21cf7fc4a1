/*
 * Turns a description of an animation's timing into the animated fraction at a given second. The
 * factories fill in a curve and its parameters, and the two spring factories also simulate the
 * spring once so that duration holds its settling time. progress() then solves a cubic Bézier over
 * seconds / duration, or evaluates the spring in closed form, and gives exactly 1 from duration
 * onwards. delay takes no part in progress(); the caller has to wait it out.
 */
#include "Ostrel/Style/AnimationSpec.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrel {
namespace {
// The y of a cubic Bézier from (0,0) to (1,1) at a given x, found by Newton
// steps with a bisection fallback.
double bezierAt(QPointF p1, QPointF p2, double x)
{
    // One coordinate of the curve at parameter t. The end points are 0 and 1, so the first term
    // vanishes and the last is plain t³.
    auto coord = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    auto slope = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
    };
    // The curve is a function of t, not of x, so t is first solved for from x and then put into
    // the y coordinate. x itself is the first guess.
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double err = coord(p1.x(), p2.x(), t) - x;
        if (std::abs(err) < 1e-7) return coord(p1.y(), p2.y(), t);
        const double d = slope(p1.x(), p2.x(), t);
        // A nearly flat x would throw the next step far away. With control x values 1 and 0, the
        // slope at t = 0.5 is 0.75 - 1.5 + 0.75 = 0.
        if (std::abs(d) < 1e-6) break;
        t -= err / d;
    }
    // Bisection starts afresh from x because Newton may have left 0 to 1. It needs an x that never
    // falls as t grows, which control x values within 0 to 1 guarantee.
    double lo = 0, hi = 1;
    t = x;
    for (int i = 0; i < 60; ++i) {
        const double v = coord(p1.x(), p2.x(), t);
        if (std::abs(v - x) < 1e-7) break;
        (v < x ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return coord(p1.y(), p2.y(), t);
}

// Displacement towards 1 of a damped spring released at 0 with the initial velocity.
double springAt(double m, double k, double c, double v0, double t)
{
    // Without mass or stiffness the formulas below would divide by zero or take a bad root, so
    // such a spring counts as already at its target and its settling time becomes 0.
    if (m <= 0 || k <= 0) return 1;
    const double w0 = std::sqrt(k / m);
    // The damping ratio picks the solution: below 1 the spring oscillates, at 1 it returns without
    // oscillating, above 1 it is a sum of two exponentials.
    const double zeta = c / (2 * std::sqrt(k * m));
    const double x0 = -1; // offset from the target
    double x;
    if (zeta < 1) {
        const double wd = w0 * std::sqrt(1 - zeta * zeta);
        // a and b follow from the offset -1 and the velocity v0 at t = 0.
        const double a = x0, b = (v0 + zeta * w0 * x0) / wd;
        x = std::exp(-zeta * w0 * t) * (a * std::cos(wd * t) + b * std::sin(wd * t));
    } else if (zeta == 1) {
        // The critical case needs its own formula, since wd and s would be 0 here and the other
        // two branches divide by them.
        x = std::exp(-w0 * t) * (x0 + (v0 + w0 * x0) * t);
    } else {
        const double s = w0 * std::sqrt(zeta * zeta - 1);
        const double r1 = -zeta * w0 + s, r2 = -zeta * w0 - s;
        const double c2 = (v0 - r1 * x0) / (r2 - r1), c1 = x0 - c2;
        x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return 1 + x;
}

// The time after which the spring stays within a thousandth of its target.
double settlingTime(double m, double k, double c, double v0)
{
    // Samples 240 times a second for 10 seconds and remembers the last sample outside the band. It
    // can't stop at the first one inside, because an oscillating spring crosses its target and
    // leaves again. An undamped spring gets the limit of 10. Response 0.5 with damping fraction 1
    // gives about 0.74 s.
    constexpr double step = 1.0 / 240, limit = 10;
    double last = 0;
    for (double t = 0; t <= limit; t += step)
        if (std::abs(springAt(m, k, c, v0, t) - 1) > 1e-3) last = t + step;
    return std::min(last, limit);
}

AnimationSpec withCurve(AnimationSpec::Curve curve, double duration)
{
    AnimationSpec motion;
    motion.curve = curve;
    motion.duration = duration;
    return motion;
}
} // namespace

AnimationSpec AnimationSpec::defaultAnimation() { return easeInOut(0.35); }
AnimationSpec AnimationSpec::linear(double duration) { return withCurve(Curve::linear, duration); }
AnimationSpec AnimationSpec::easeIn(double duration) { return withCurve(Curve::easeIn, duration); }
AnimationSpec AnimationSpec::easeOut(double duration) { return withCurve(Curve::easeOut, duration); }
AnimationSpec AnimationSpec::easeInOut(double duration) { return withCurve(Curve::easeInOut, duration); }

AnimationSpec AnimationSpec::timingCurve(double x1, double y1, double x2, double y2, double duration)
{
    AnimationSpec motion = withCurve(Curve::timingCurve, duration);
    // x must stay in 0 to 1 for the curve to be a function of time.
    motion.control1 = QPointF(std::clamp(x1, 0.0, 1.0), y1);
    motion.control2 = QPointF(std::clamp(x2, 0.0, 1.0), y2);
    return motion;
}

AnimationSpec AnimationSpec::spring(double response, double dampingFraction)
{
    AnimationSpec motion;
    motion.curve = Curve::spring;
    motion.response = response;
    motion.dampingFraction = dampingFraction;
    // Keeps a zero or negative response from dividing by zero; the response field still holds the
    // value as given.
    const double r = std::max(response, 1e-3);
    motion.mass = 1;
    // With mass 1 these two give back the requested damping fraction: (4πf / r) / (2 · 2π / r) =
    // f.
    motion.stiffness = std::pow(2 * std::numbers::pi / r, 2);
    motion.damping = 4 * std::numbers::pi * dampingFraction / r;
    // Must come after mass, stiffness and damping are set. Changing those fields later does not
    // update duration.
    motion.duration = settlingTime(motion.mass, motion.stiffness, motion.damping, 0);
    return motion;
}

AnimationSpec AnimationSpec::interpolatingSpring(double mass, double stiffness, double damping, double initialVelocity)
{
    AnimationSpec motion;
    motion.curve = Curve::interpolatingSpring;
    motion.mass = mass;
    motion.stiffness = stiffness;
    motion.damping = damping;
    motion.initialVelocity = initialVelocity;
    motion.duration = settlingTime(mass, stiffness, damping, initialVelocity);
    return motion;
}

AnimationSpec AnimationSpec::delayed(double seconds) const
{
    // The delay is replaced, not added to: delayed(1).delayed(2) waits 2 seconds.
    AnimationSpec motion = *this;
    motion.delay = seconds;
    return motion;
}

double AnimationSpec::progress(double seconds) const
{
    // At the settling time the spring may still be up to a thousandth off, so the result snaps to
    // 1. Negative times count as the start.
    if (isSpring()) return seconds >= duration ? 1.0 : springAt(mass, stiffness, damping, initialVelocity, std::max(0.0, seconds));
    // Also keeps a zero duration out of the division below.
    if (duration <= 0 || seconds >= duration) return 1.0;
    const double x = std::clamp(seconds / duration, 0.0, 1.0);
    switch (curve) {
    case Curve::linear: return x;
    case Curve::easeIn: return bezierAt({0.42, 0}, {1, 1}, x);
    case Curve::easeOut: return bezierAt({0, 0}, {0.58, 1}, x);
    // The control points mirror each other, so half the time gives half the way: x = 0.5 yields
    // 0.5.
    case Curve::easeInOut: return bezierAt({0.42, 0}, {0.58, 1}, x);
    case Curve::timingCurve: return bezierAt(control1, control2, x);
    case Curve::spring:
    case Curve::interpolatingSpring: break;
    }
    return x;
}

int AnimationSpec::durationMs() const { return int(std::lround(std::max(0.0, duration) * 1000)); }
int AnimationSpec::delayMs() const { return int(std::lround(std::max(0.0, delay) * 1000)); }

QString AnimationSpec::description() const
{
    // Four significant digits, so 12.3456 reads 12.35 and specs that differ slightly can share a
    // description.
    auto n = [](double v) { return QString::number(v, 'g', 4); };
    QString text;
    switch (curve) {
    case Curve::linear: text = QStringLiteral("linear(%1)").arg(n(duration)); break;
    case Curve::easeIn: text = QStringLiteral("easeIn(%1)").arg(n(duration)); break;
    case Curve::easeOut: text = QStringLiteral("easeOut(%1)").arg(n(duration)); break;
    case Curve::easeInOut: text = QStringLiteral("easeInOut(%1)").arg(n(duration)); break;
    case Curve::timingCurve:
        text = QStringLiteral("timingCurve(%1, %2, %3, %4, %5)")
                   .arg(n(control1.x()), n(control1.y()), n(control2.x()), n(control2.y()), n(duration));
        break;
    case Curve::spring: text = QStringLiteral("spring(%1, %2)").arg(n(response), n(dampingFraction)); break;
    case Curve::interpolatingSpring:
        text = QStringLiteral("interpolatingSpring(%1, %2, %3, %4)").arg(n(mass), n(stiffness), n(damping), n(initialVelocity));
        break;
    }
    if (delay > 0) text += QStringLiteral(".delay(%1)").arg(n(delay));
    return text;
}

bool AnimationSpec::operator==(const AnimationSpec& o) const
{
    auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    if (curve != o.curve || !same(delay, o.delay)) return false;
    // Only the parameters that define the curve are compared. A spring's stiffness, damping and
    // duration are derived from its response and damping fraction, so they are left out.
    switch (curve) {
    case Curve::timingCurve: return same(duration, o.duration) && control1 == o.control1 && control2 == o.control2;
    case Curve::spring: return same(response, o.response) && same(dampingFraction, o.dampingFraction);
    case Curve::interpolatingSpring:
        return same(mass, o.mass) && same(stiffness, o.stiffness) && same(damping, o.damping) && same(initialVelocity, o.initialVelocity);
    default: return same(duration, o.duration);
    }
}

} // namespace ostrel
