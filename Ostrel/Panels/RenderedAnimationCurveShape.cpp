/*
 * Turns (time, value) samples into a line path, scaled afresh to the rectangle of each call.
 */
#include "Ostrel/Panels/RenderedAnimationCurveShape.h"

namespace ostrel {

RenderedAnimationCurveShape::RenderedAnimationCurveShape(QList<QPointF> values) : m_values(std::move(values)) {}

QPainterPath RenderedAnimationCurveShape::path(const QRectF& rect) const
{
    QPainterPath path;
    if (m_values.isEmpty()) return path;
    const double t0 = m_values.first().x();
    const double span = m_values.last().x() - t0;
    path.moveTo(rect.left(), rect.bottom());
    for (const QPointF& sample : m_values) {
        // With times from 2 to 4 and a width of 100, a sample at 2.5 lands 25 from the left; the
        // test avoids dividing by a zero span.
        const double x = span > 0 ? rect.left() + rect.width() * (sample.x() - t0) / span : rect.left();
        path.lineTo(x, rect.bottom() - rect.height() * sample.y());
    }
    return path;
}

} // namespace ostrel
