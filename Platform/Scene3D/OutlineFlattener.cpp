/*
 * Walks the path's elements into raw polygons, splitting curves by recursion, then removes
 * repeated points and drops polygons without area. A second pass probes both sides of an edge with
 * isFilled and reverses the contours whose filled side is on the right. Polygons are implicitly
 * closed: the last point joins the first, so the closing point is not repeated.
 */
#include "Platform/Scene3D/OutlineFlattener.h"

#include <QLineF>
#include <cmath>

namespace platform {
namespace {

constexpr qreal minimumFlatness = 1e-4;
constexpr int maximumDepth = 16;

qreal distanceToChord(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    // When the curve starts and ends at the same point the chord has no direction, so the distance
    // to that point is used and a loop still gets split.
    if (length < 1e-12) return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs((p.x() - a.x()) * d.y() - (p.y() - a.y()) * d.x()) / length;
}

// Appends the curve without its start point p0, which the caller must already have put in the
// polygon. Each call halves the curve at its middle (de Casteljau) and handles the first half
// before the second, so points come out in path order. The depth limit bounds one curve to 65536
// segments.
void flattenCubic(QPolygonF& out, QPointF p0, QPointF p1, QPointF p2, QPointF p3, qreal flatness, int depth)
{
    if (depth >= maximumDepth || std::max(distanceToChord(p1, p0, p3), distanceToChord(p2, p0, p3)) <= flatness) {
        out << p3;
        return;
    }
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF mid = (p012 + p123) / 2;
    flattenCubic(out, p0, p01, p012, mid, flatness, depth + 1);
    flattenCubic(out, mid, p123, p23, p3, flatness, depth + 1);
}

// Shoelace sum, positive for a counter-clockwise contour with y up: (0,0), (2,0), (2,2), (0,2)
// gives 8 / 2 = 4.
qreal signedArea(const QPolygonF& polygon)
{
    qreal area = 0;
    for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// Drops the closing duplicate and consecutive duplicates.
QPolygonF cleaned(const QPolygonF& polygon)
{
    QPolygonF result;
    for (const QPointF& p : polygon)
        if (result.isEmpty() || QLineF(result.last(), p).length() > 1e-9) result << p;
    while (result.size() > 1 && QLineF(result.first(), result.last()).length() <= 1e-9) result.removeLast();
    return result;
}

} // namespace

QList<QPolygonF> OutlineFlattener::contours(const QPainterPath& path, qreal flatness)
{
    // NaN, infinite, zero and negative values also end up at the minimum, so the split test has a
    // usable limit.
    if (!std::isfinite(flatness) || flatness < minimumFlatness) flatness = minimumFlatness;
    QList<QPolygonF> raw;
    QPolygonF current;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, -e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (current.size() > 2) raw << current;
            current = QPolygonF() << point;
            break;
        case QPainterPath::LineToElement:
            current << point;
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            flattenCubic(current, last, point, QPointF(c2.x, -c2.y), QPointF(end.x, -end.y), flatness, 0);
            // A curve takes three elements: this one and two data elements, which the skip passes
            // over. The next segment must start at the curve's end, so the assignment of `last`
            // below the switch, which would store a control point, is bypassed.
            i += 2;
            last = current.last();
            continue;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
        last = point;
    }
    if (current.size() > 2) raw << current;

    QList<QPolygonF> result;
    for (const auto& polygon : raw) {
        QPolygonF c = cleaned(polygon);
        if (c.size() >= 3 && std::abs(signedArea(c)) > 1e-12) result << c;
    }
    // Orient each contour so that the filled region (of the contours as the font
    // gave them) lies on its left.
    const QList<QPolygonF> original = result;
    // The probes use the unchanged copy, because reversing contours during the loop would alter
    // the winding numbers seen by later ones. The area sign decides only if no edge has exactly
    // one filled side, as can happen where contours overlap.
    for (auto& contour : result) {
        const qreal area = signedArea(contour);
        bool leftIsFilled = area > 0;
        for (qsizetype i = 0; i < contour.size(); ++i) {
            const QPointF a = contour[i], b = contour[(i + 1) % contour.size()];
            const QPointF d = b - a;
            const qreal length = std::hypot(d.x(), d.y());
            if (length < 1e-6) continue;
            // The probe stays close to the edge so it does not jump over a thin stroke: an edge
            // 0.05 long is probed at 0.0005, one 10 long at 0.001.
            const qreal eps = std::min(length * 0.01, 1e-3);
            const QPointF mid = (a + b) / 2;
            const QPointF left = mid + QPointF(-d.y(), d.x()) / length * eps;
            const QPointF right = mid - QPointF(-d.y(), d.x()) / length * eps;
            const bool l = isFilled(original, left), r = isFilled(original, right);
            if (l != r) {
                leftIsFilled = l;
                break;
            }
        }
        if (!leftIsFilled) std::reverse(contour.begin(), contour.end());
    }
    return result;
}

bool OutlineFlattener::isFilled(const QList<QPolygonF>& contours, const QPointF& point)
{
    int winding = 0;
    for (const auto& polygon : contours) {
        for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
            const QPointF& a = polygon[i];
            const QPointF& b = polygon[(i + 1) % n];
            const qreal cross = (b.x() - a.x()) * (point.y() - a.y()) - (point.x() - a.x()) * (b.y() - a.y());
            // Counts edges crossing a ray towards +x, up as +1 and down as -1. Including only the
            // lower end of an edge makes a vertex at the ray's height count once. Inside a
            // clockwise hole in a counter-clockwise shape the sum is 1 - 1 = 0, so it is not
            // filled.
            if (a.y() <= point.y()) {
                if (b.y() > point.y() && cross > 0) ++winding;
            } else if (b.y() <= point.y() && cross < 0) {
                --winding;
            }
        }
    }
    return winding != 0;
}

} // namespace platform
