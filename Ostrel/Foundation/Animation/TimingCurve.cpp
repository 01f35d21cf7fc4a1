#include "Ostrel/Foundation/Animation/TimingCurve.h"

#include <QPointF>

namespace ostrel {

QList<TimingCurve> allTimingCurves() { return platform::allCasesIn(timingCurveTable); }

const QEasingCurve& timingFunction(TimingCurve curve)
{
    // Made together on first use; a function-local static is initialised once, safely across threads.
    static const std::array<QEasingCurve, 24> curves = [] {
        std::array<QEasingCurve, 24> made;
        for (const auto& entry : timingCurveTable) {
            QEasingCurve easing(QEasingCurve::BezierSpline);
            const ControlPoints& p = entry.raw;
            easing.addCubicBezierSegment(QPointF(p.c1x, p.c1y), QPointF(p.c2x, p.c2y), QPointF(1, 1));
            made[std::size_t(entry.value)] = easing;
        }
        return made;
    }();
    return curves[std::size_t(curve)];
}

} // namespace ostrel
