/*
 * Builds a closed three-point outline inside a rectangle, picking corners and edge midpoints by
 * the stored direction.
 */
#include "Ostrel/Style/Triangle.h"

#include "Ostrel/Style/RectReferencePoints.h"

#include <array>

namespace ostrel {

QPainterPath Triangle::path(const QRectF& r) const
{
    using D = PointingDirection;
    std::array<QPointF, 3> p;
    switch (m_direction) {
    case D::topCenter: p = {topCenter(r), bottomRight(r), bottomLeft(r)}; break;
    case D::bottomCenter: p = {topLeft(r), topRight(r), bottomCenter(r)}; break;
    case D::leftCenter: p = {leftCenter(r), topRight(r), bottomRight(r)}; break;
    case D::rightCenter: p = {rightCenter(r), bottomLeft(r), topLeft(r)}; break;
    // A corner direction puts the right angle in the named corner: in a 10 by 10 rectangle at the
    // origin, topLeft gives (0, 0), (10, 0) and (0, 10), half the area.
    case D::topLeft: p = {topLeft(r), topRight(r), bottomLeft(r)}; break;
    case D::topRight: p = {topLeft(r), topRight(r), bottomRight(r)}; break;
    case D::bottomLeft: p = {topLeft(r), bottomRight(r), bottomLeft(r)}; break;
    case D::bottomRight: p = {topRight(r), bottomRight(r), bottomLeft(r)}; break;
    }
    QPainterPath path;
    path.moveTo(p[0]);
    path.lineTo(p[1]);
    path.lineTo(p[2]);
    path.closeSubpath();
    return path;
}

} // namespace ostrel
