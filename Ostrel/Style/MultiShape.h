#pragma once
// One of nine outlines chosen by value (a placement button's, a badge's), and
// the same outline inset by an amount on every side.
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

class MultiShape {
public:
    enum class MultiShapeType { ellipse, rectangle, roundedRectangle, heavilyRoundedRectangle, squircle, rhombus, hexagon, octagon, capsule };

    explicit MultiShape(MultiShapeType type = MultiShapeType::roundedRectangle) : m_type(type) {}
    MultiShapeType type() const { return m_type; }
    QPainterPath path(const QRectF& rect) const;
    // The outline drawn in the rectangle shrunk by the amount on every side.
    QPainterPath inset(const QRectF& rect, double amount) const;

private:
    MultiShapeType m_type;
};

} // namespace ostrel
