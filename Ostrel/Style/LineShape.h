#pragma once
// One straight line along the top edge of a frame: from (0, 0) to (width, 0),
// whatever the rectangle's origin; nothing is closed or filled.
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

class LineShape {
public:
    QPainterPath path(const QRectF& rect) const
    {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(rect.width(), 0);
        return path;
    }
};

} // namespace ostrel
