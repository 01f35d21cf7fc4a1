#pragma once
// Turns a painter path into closed polygons: curves are split until no control
// point lies farther than the flatness from its chord. The y axis is flipped so
// that the contours are in scene coordinates (y up). Each contour is oriented
// with the filled side on its left under the non-zero rule, so a wall's outward
// normal and a chamfer's inward direction follow from the edge direction.
#include <QList>
#include <QPainterPath>
#include <QPolygonF>

namespace platform {

class OutlineFlattener {
public:
    static QList<QPolygonF> contours(const QPainterPath& path, qreal flatness);
    // Non-zero winding number test over all contours.
    static bool isFilled(const QList<QPolygonF>& contours, const QPointF& point);
};

} // namespace platform
