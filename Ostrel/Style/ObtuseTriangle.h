#pragma once
// The triangle of a direction with its tip (or right-angle corner) cut flat;
// the cut is maxX x 0.5 x obtusenessPercentage to each side, for every direction.
#include "Ostrel/Style/Triangle.h"

namespace ostrel {

class ObtuseTriangle {
public:
    ObtuseTriangle(Triangle::PointingDirection direction, double obtusenessPercentage)
        : m_direction(direction), m_obtusenessPercentage(obtusenessPercentage)
    {
    }
    QPainterPath path(const QRectF& rect) const;

private:
    Triangle::PointingDirection m_direction;
    double m_obtusenessPercentage;
};

} // namespace ostrel
