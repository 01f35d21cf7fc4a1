#pragma once
// A recording drawn as a curve: time runs left to right over the full width
// from the first sample to the last, value 0 is the bottom edge and 1 the top
// (overshooting values leave the rectangle). The path starts at the bottom-left
// corner. Samples that all share one time stand on the left edge.
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace ostrel {

class RenderedAnimationCurveShape {
public:
    // (time, value) pairs.
    explicit RenderedAnimationCurveShape(QList<QPointF> values);

    QList<QPointF> values() const { return m_values; }
    QPainterPath path(const QRectF& rect) const;

private:
    QList<QPointF> m_values;
};

} // namespace ostrel
