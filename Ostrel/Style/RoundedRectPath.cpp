#include "Ostrel/Style/RoundedRectPath.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {
// The continuous corner reaches 1.528 radii along each edge; its three cubic
// segments (per quarter) follow the well-known smooth-corner construction.
constexpr qreal kReach = 1.52866483;
constexpr qreal kC1 = 1.08849323, kC2 = 0.86840689, kC3 = 0.63149399, kC4 = 0.07491100, kC5 = 0.37282392, kC6 = 0.16905899;

// One corner in a frame where the corner point is the origin, the incoming
// edge runs along -u and the outgoing one along +v (u, v unit vectors pointing
// from the corner into the edges).
struct Corner {
    QPointF corner;
    QPointF u; // towards the previous edge
    QPointF v; // towards the next edge
    qreal r;
    bool continuous;
};

QPointF at(const Corner& c, qreal along_u, qreal along_v) { return c.corner + c.u * along_u + c.v * along_v; }

void addCorner(QPainterPath& path, const Corner& c)
{
    if (c.r <= 0) {
        path.lineTo(c.corner);
        return;
    }
    if (!c.continuous) {
        constexpr qreal k = 0.5522847498; // circle by four cubics
        path.lineTo(at(c, c.r, 0));
        path.cubicTo(at(c, c.r * (1 - k), 0), at(c, 0, c.r * (1 - k)), at(c, 0, c.r));
        return;
    }
    const qreal r = c.r;
    path.lineTo(at(c, kReach * r, 0));
    path.cubicTo(at(c, kC1 * r, 0), at(c, kC2 * r, 0), at(c, kC3 * r, kC4 * r));
    path.cubicTo(at(c, kC5 * r, kC6 * r), at(c, kC6 * r, kC5 * r), at(c, kC4 * r, kC3 * r));
    path.cubicTo(at(c, 0, kC2 * r), at(c, 0, kC1 * r), at(c, 0, kReach * r));
}
} // namespace

CornerRadii CornerRadii::limitedTo(const QSizeF& size) const
{
    const qreal limit = std::max<qreal>(0, std::min(size.width(), size.height()) / 2);
    auto clamp = [limit](qreal r) { return std::clamp<qreal>(std::isfinite(r) ? r : 0, 0, limit); };
    return {clamp(topLeft), clamp(topRight), clamp(bottomLeft), clamp(bottomRight)};
}

QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii, CornerStyle style)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty()) return path;
    const CornerRadii lim = radii.limitedTo(r.size());
    // A continuous corner needs room for its longer reach; where two corners
    // would overlap on an edge it becomes circular, as a capsule does.
    auto fits = [&](qreal a, qreal b, qreal edge) { return (a + b) * kReach <= edge + 1e-9; };
    const bool continuous = style == CornerStyle::continuous;
    const bool tl = continuous && fits(lim.topLeft, lim.topRight, r.width()) && fits(lim.topLeft, lim.bottomLeft, r.height());
    const bool tr = continuous && fits(lim.topLeft, lim.topRight, r.width()) && fits(lim.topRight, lim.bottomRight, r.height());
    const bool br = continuous && fits(lim.bottomLeft, lim.bottomRight, r.width()) && fits(lim.topRight, lim.bottomRight, r.height());
    const bool bl = continuous && fits(lim.bottomLeft, lim.bottomRight, r.width()) && fits(lim.topLeft, lim.bottomLeft, r.height());
    const QPointF left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
    path.moveTo(r.left() + (tl ? kReach : 1) * lim.topLeft, r.top());
    addCorner(path, {r.topRight(), left, down, lim.topRight, tr});
    addCorner(path, {r.bottomRight(), up, left, lim.bottomRight, br});
    addCorner(path, {r.bottomLeft(), right, up, lim.bottomLeft, bl});
    addCorner(path, {r.topLeft(), down, right, lim.topLeft, tl});
    path.closeSubpath();
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, qreal radius, CornerStyle style)
{
    return roundedRectPath(rect, CornerRadii::all(radius), style);
}

} // namespace ostrel
