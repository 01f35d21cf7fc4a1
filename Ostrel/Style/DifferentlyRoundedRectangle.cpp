#include "Ostrel/Style/DifferentlyRoundedRectangle.h"

#include <algorithm>

namespace ostrel {
namespace {
// Both halves bound the radius: the height's half first, then the width's.
double clampedRadius(double radius, double halfWidth, double halfHeight)
{
    const double m = std::min(halfHeight, radius);
    return std::max(0.0, halfWidth < m ? halfWidth : m);
}
} // namespace

DifferentlyRoundedRectangle::DifferentlyRoundedRectangle(double topLeft, double topRight, double bottomLeft, double bottomRight)
    : m_topLeft(topLeft), m_topRight(topRight), m_bottomLeft(bottomLeft), m_bottomRight(bottomRight)
{
}

DifferentlyRoundedRectangle DifferentlyRoundedRectangle::inset(double amount) const
{
    auto copy = *this;
    copy.m_insetAmount += amount - 0.5;
    return copy;
}

QPainterPath DifferentlyRoundedRectangle::path(const QRectF& rect) const
{
    const double w = rect.width() - m_insetAmount;
    const double h = rect.height() - m_insetAmount;
    const double a = w / 2;
    const double b = h / 2;
    const double tl = clampedRadius(m_topLeft, a, b);
    const double tr = clampedRadius(m_topRight, a, b);
    const double bl = clampedRadius(m_bottomLeft, a, b);
    const double br = clampedRadius(m_bottomRight, a, b);

    // Angles in Qt's convention (degrees, counter-clockwise on a y-up plane):
    // each corner is a quarter turn clockwise on screen.
    QPainterPath path;
    path.moveTo(a, 0);
    path.lineTo(w - tr, 0);
    if (tr != 0) path.arcTo(QRectF(w - 2 * tr, 0, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(w, h - br);
    if (br != 0) path.arcTo(QRectF(w - 2 * br, h - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(bl, h);
    if (bl != 0) path.arcTo(QRectF(0, h - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(0, tl);
    if (tl != 0) path.arcTo(QRectF(0, 0, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace ostrel
