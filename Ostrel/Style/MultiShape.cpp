#include "Ostrel/Style/MultiShape.h"

#include "Ostrel/Style/PathShapes.h"

#include <algorithm>

namespace ostrel {

QPainterPath MultiShape::path(const QRectF& r) const
{
    const double shorter = std::min(r.width(), r.height());
    switch (m_type) {
    case MultiShapeType::ellipse: return circle(r);
    case MultiShapeType::rectangle: return rect(r);
    case MultiShapeType::roundedRectangle: return roundedRect(r, 0.2 * shorter);
    case MultiShapeType::heavilyRoundedRectangle: return roundedRect(r, 0.36 * shorter);
    case MultiShapeType::squircle: return squircle(r);
    case MultiShapeType::rhombus: return rhombus(r);
    case MultiShapeType::hexagon: return polygon(r, 0.08 * shorter, 6);
    case MultiShapeType::octagon: return polygon(r, 0.06 * shorter, 8);
    case MultiShapeType::capsule: return roundedRect(r, shorter / 2);
    }
    return rect(r);
}

QPainterPath MultiShape::inset(const QRectF& r, double amount) const { return path(r.adjusted(amount, amount, -amount, -amount)); }

} // namespace ostrel
