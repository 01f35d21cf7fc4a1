#pragma once
// Triangulates a glyph's front and back faces with the GLU tessellator, which
// handles holes, overlapping contours and self-intersections under the
// non-zero winding rule. Output is a flat list of triangle corners.
#include <QList>
#include <QPolygonF>
#include <vector>

namespace platform {

class CapTessellator {
public:
    // Three points per triangle, counter-clockwise seen from +z.
    static std::vector<QPointF> triangles(const QList<QPolygonF>& contours);
};

} // namespace platform
