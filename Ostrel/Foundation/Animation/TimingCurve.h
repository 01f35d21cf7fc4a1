/*
 * Keeps the control points in one compile-time table that serves two readers. controlPoints()
 * looks a row up and returns the raw floats by value, while timingFunction() turns the same rows
 * into QEasingCurve objects and returns a reference to one of them. An edit to a row therefore
 * reaches both.
 */
#pragma once
// The 24 named timing curves: cubic Béziers from (0, 0) to (1, 1) given by their
// two inner control points (single precision). Each curve is made once, on first
// use from any thread, and the same object is handed out afterwards.
#include "Platform/EnumTable.h"

#include <QEasingCurve>
#include <array>

namespace ostrel {

// The enumerator's number is the array index in timingFunction(), so the values must stay
// contiguous from 0 (now 0 to 23). A new curve needs a table row here and a larger size both in
// the table type and in the arrays of timingFunction().
enum class TimingCurve {
    easeInSine, easeOutSine, easeInOutSine, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuint, easeOutQuint, easeInOutQuint, easeInCirc, easeOutCirc, easeInOutCirc,
    easeInQuad, easeOutQuad, easeInOutQuad, easeInQuart, easeOutQuart, easeInOutQuart,
    easeInExpo, easeOutExpo, easeInOutExpo, easeInBack, easeOutBack, easeInOutBack,
};

// The x values in the table stay within 0 to 1, but y may leave that range: easeOutBack has c1y
// 1.56, which carries the curve past its end value before it settles at 1.
struct ControlPoints {
    float c1x, c1y, c2x, c2y;
};

inline constexpr platform::EnumTable<TimingCurve, ControlPoints, 24> timingCurveTable{{
    {TimingCurve::easeInSine, {0.12f, 0, 0.39f, 0}},
    {TimingCurve::easeOutSine, {0.61f, 1, 0.88f, 1}},
    {TimingCurve::easeInOutSine, {0.37f, 0, 0.63f, 1}},
    {TimingCurve::easeInCubic, {0.32f, 0, 0.67f, 0}},
    {TimingCurve::easeOutCubic, {0.33f, 1, 0.68f, 1}},
    {TimingCurve::easeInOutCubic, {0.65f, 0, 0.35f, 1}},
    {TimingCurve::easeInQuint, {0.64f, 0, 0.78f, 0}},
    {TimingCurve::easeOutQuint, {0.22f, 1, 0.36f, 1}},
    {TimingCurve::easeInOutQuint, {0.83f, 0, 0.17f, 1}},
    {TimingCurve::easeInCirc, {0.55f, 0, 1, 0.45f}},
    {TimingCurve::easeOutCirc, {0, 0.55f, 0.45f, 1}},
    {TimingCurve::easeInOutCirc, {0.85f, 0, 0.15f, 1}},
    {TimingCurve::easeInQuad, {0.11f, 0, 0.5f, 0}},
    {TimingCurve::easeOutQuad, {0.5f, 1, 0.89f, 1}},
    {TimingCurve::easeInOutQuad, {0.45f, 0, 0.55f, 1}},
    {TimingCurve::easeInQuart, {0.5f, 0, 0.75f, 0}},
    {TimingCurve::easeOutQuart, {0.25f, 1, 0.5f, 1}},
    {TimingCurve::easeInOutQuart, {0.76f, 0, 0.24f, 1}},
    {TimingCurve::easeInExpo, {0.7f, 0, 0.84f, 0}},
    {TimingCurve::easeOutExpo, {0.16f, 1, 0.3f, 1}},
    {TimingCurve::easeInOutExpo, {0.87f, 0, 0.13f, 1}},
    {TimingCurve::easeInBack, {0.36f, 0, 0.66f, -0.56f}},
    {TimingCurve::easeOutBack, {0.34f, 1.56f, 0.64f, 1}},
    {TimingCurve::easeInOutBack, {0.68f, -0.6f, 0.32f, 1.6f}},
}};
// Stops the build when the table fails the completeness check, so the lookups below need no path
// for a missing row.
static_assert(platform::isComplete(timingCurveTable));

inline ControlPoints controlPoints(TimingCurve curve) { return platform::rawValueIn(timingCurveTable, curve); }
QList<TimingCurve> allTimingCurves();
// The shared curve object.
const QEasingCurve& timingFunction(TimingCurve curve);

} // namespace ostrel
