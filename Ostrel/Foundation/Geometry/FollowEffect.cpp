/*
 * Samples a short stretch of the path for the position and compares two such positions for the
 * direction; effectValue joins both into one transform.
 */
#include "Ostrel/Foundation/Geometry/FollowEffect.h"

#include <QPolygonF>
#include <cmath>

namespace ostrel {

FollowEffect::FollowEffect(double pct, QPainterPath path, QSizeF objectSize, bool rotate)
    : m_pct(pct), m_path(std::move(path)), m_objectSize(objectSize), m_rotate(rotate)
{
}

QPointF FollowEffect::pointAt(double fraction) const
{
    double f = std::isnan(fraction) ? 0 : fraction;
    if (f > 1) f = 0;
    else if (f < 0) f = 1;
    // The stretch is 0.001 long, 0.5 to 0.501 for example; near the end it stays at 0.999 to 1
    // instead of shrinking to nothing.
    const double from = std::min(f, 0.999);
    const double to = f > 0.999 ? 1 : f + 0.001;
    // The centre of the bounding rectangle of the track's part between the two fractions.
    QPolygonF samples;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) samples << m_path.pointAtPercent(std::clamp(from + (to - from) * i / kSteps, 0.0, 1.0));
    const QPointF centre = m_path.isEmpty() ? QPointF() : samples.boundingRect().center();
    return centre - QPointF(m_objectSize.width() * 0.5, m_objectSize.height() * 0.5);
}

double FollowEffect::angle() const
{
    if (!m_rotate) return 0;
    const QPointF p1 = pointAt(m_pct);
    // The earlier point gives the direction. For fractions below 0.01 pointAt wraps, so this is
    // the track's end.
    const QPointF p0 = pointAt(m_pct - 0.01);
    const double dx = p0.x() - p1.x();
    const double dy = p0.y() - p1.y();
    if (dx == 0 && dy == 0) return 0; // no direction to follow: no turn rather than NaN
    const double a = std::atan(dy / dx);
    // Moving right gives 0; moving left gives -π, the half turn atan cannot tell apart.
    return dx < 0 ? a : a - M_PI;
}

QTransform FollowEffect::effectValue() const
{
    const QPointF p1 = pointAt(m_pct);
    QTransform transform = QTransform::fromTranslate(p1.x(), p1.y());
    if (m_rotate) transform.rotateRadians(angle());
    return transform;
}

} // namespace ostrel
