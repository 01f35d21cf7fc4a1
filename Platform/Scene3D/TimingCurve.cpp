#include "Platform/Scene3D/TimingCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double bezier(double s, double p1, double p2)
{
    const double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

} // namespace

double TimingCurve::value(double t) const
{
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // x(s) is monotonic for control x values in [0, 1]: bisect for s.
    double lo = 0, hi = 1, s = t;
    for (int i = 0; i < 40; ++i) {
        s = (lo + hi) / 2;
        if (bezier(s, m_x1, m_x2) < t) lo = s;
        else hi = s;
    }
    return bezier(s, m_y1, m_y2);
}

} // namespace platform
