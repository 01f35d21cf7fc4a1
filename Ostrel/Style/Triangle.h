#pragma once
// A triangle pointing in one of eight directions, built on the rectangle's reference points.
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

class Triangle {
public:
    enum class PointingDirection { topCenter, bottomCenter, leftCenter, rightCenter, topLeft, topRight, bottomLeft, bottomRight };

    explicit Triangle(PointingDirection direction) : m_direction(direction) {}
    PointingDirection direction() const { return m_direction; }
    QPainterPath path(const QRectF& rect) const;

private:
    PointingDirection m_direction;
};

} // namespace ostrel
