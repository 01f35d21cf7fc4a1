#pragma once
// A cubic Bézier timing function through (0, 0), two control points and (1, 1),
// as animation curves are given; the output may overshoot 1.
namespace platform {

class TimingCurve {
public:
    constexpr TimingCurve(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    static constexpr TimingCurve linear() { return {0, 0, 1, 1}; }

    // Progress for a fraction of the duration in [0, 1].
    double value(double t) const;

private:
    double m_x1, m_y1, m_x2, m_y2;
};

} // namespace platform
