#pragma once
// Soft shadows for the day widgets, drawn with a blur of three box passes (close
// to a Gaussian whose standard deviation is half the shadow's radius).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <functional>

namespace widgets {

// Blurs an image's alpha in place (Format_Alpha8).
void blurAlpha(QImage& alpha, qreal radius);

// A shadow of whatever draw() paints (in the painter's coordinates, within bounds):
// its alpha, blurred, in the colour, moved by the offset.
void drawDropShadow(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& draw, const QColor& color,
                    qreal radius, const QPointF& offset);

// A shadow cast inside the shape by its own edge, as if the shape were a hole.
void drawInnerShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, qreal radius, const QPointF& offset);

} // namespace widgets
