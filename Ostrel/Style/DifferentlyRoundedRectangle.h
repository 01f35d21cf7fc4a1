#pragma once
// A rectangle whose four corners have their own radii, laid out from (0, 0)
// whatever the given rectangle's origin. Each radius is clamped to half the
// width and half the height; a zero (or negative) radius is a sharp corner.
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

class DifferentlyRoundedRectangle {
public:
    DifferentlyRoundedRectangle(double topLeft, double topRight, double bottomLeft, double bottomRight);

    QPainterPath path(const QRectF& rect) const;
    // A copy inset by the amount less half a point, so that a border of line
    // width L stroked inside sits at L/2 - 0.5.
    DifferentlyRoundedRectangle inset(double amount) const;
    double insetAmount() const { return m_insetAmount; }

private:
    double m_topLeft;
    double m_topRight;
    double m_bottomLeft;
    double m_bottomRight;
    double m_insetAmount = 0;
};

} // namespace ostrel
