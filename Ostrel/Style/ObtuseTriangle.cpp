/*
 * Builds a closed outline of four straight edges: the switch picks the corners for the direction,
 * two of them being the ends of the cut, and the shared code after it joins them.
 */
#include "Ostrel/Style/ObtuseTriangle.h"

#include <array>

namespace ostrel {

QPainterPath ObtuseTriangle::path(const QRectF& r) const
{
    using D = Triangle::PointingDirection;
    // For a rectangle from 0 to 100 and a percentage of 0.4, d is 20, so the topCenter cut is 40
    // wide. At 0 both ends of the cut meet and the plain triangle remains.
    const double d = r.right() * 0.5 * m_obtusenessPercentage;
    const double minX = r.left(), midX = r.center().x(), maxX = r.right();
    const double minY = r.top(), midY = r.center().y(), maxY = r.bottom();
    std::array<QPointF, 4> p;
    switch (m_direction) {
    case D::topCenter: p = {QPointF(midX - d, minY), QPointF(midX + d, minY), QPointF(maxX, maxY), QPointF(minX, maxY)}; break;
    case D::bottomCenter: p = {QPointF(0, 0), QPointF(maxX, minY), QPointF(midX + d, maxY), QPointF(midX - d, maxY)}; break;
    case D::leftCenter: p = {QPointF(minX, midY + d), QPointF(minX, midY - d), QPointF(maxX, minY), QPointF(maxX, maxY)}; break;
    case D::rightCenter: p = {QPointF(maxX, midY - d), QPointF(maxX, midY + d), QPointF(minX, maxY), QPointF(0, 0)}; break;
    case D::topLeft: p = {QPointF(0, d), QPointF(d, 0), QPointF(maxX, minY), QPointF(minX, maxY)}; break;
    case D::topRight: p = {QPointF(0, 0), QPointF(maxX - d, minY), QPointF(maxX, minY + d), QPointF(maxX, maxY)}; break;
    case D::bottomLeft: p = {QPointF(0, 0), QPointF(maxX, maxY), QPointF(minX + d, maxY), QPointF(minX, maxY - d)}; break;
    case D::bottomRight: p = {QPointF(maxX, minY), QPointF(maxX, maxY - d), QPointF(maxX - d, maxY), QPointF(minX, maxY)}; break;
    }
    QPainterPath path;
    path.moveTo(p[0]);
    // Joining in index order works because each case lists its corners in order around the
    // outline.
    for (int i = 1; i < 4; ++i) path.lineTo(p[i]);
    path.closeSubpath();
    return path;
}

} // namespace ostrel
