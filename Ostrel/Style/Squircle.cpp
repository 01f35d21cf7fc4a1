/*
 * Shrinks the rectangle before taking the radius, so an inset tightens the corners too: a 110
 * square has radius 40, and inset by 11 it has 32.
 */
#include "Ostrel/Style/Squircle.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <algorithm>

namespace ostrel {

QPainterPath Squircle::path(const QRectF& rect) const
{
    const QRectF r = rect.adjusted(m_insetAmount, m_insetAmount, -m_insetAmount, -m_insetAmount);
    if (r.width() <= 0 || r.height() <= 0) return {};
    return roundedRectPath(r, cornerRadius(r.size()));
}

Squircle Squircle::inset(double amount) const
{
    Squircle copy = *this;
    copy.m_insetAmount += amount;
    return copy;
}

} // namespace ostrel
