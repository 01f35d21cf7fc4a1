#pragma once
// Soft shadows and blurs of a shape, as views cast them: the shape filled in
// the shadow colour, blurred by a radius in points (a Gaussian of about half
// the radius as its deviation), drawn at an offset. Nothing is drawn for a
// transparent colour or an empty shape.
#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace ostrel {

// Fills the shape blurred by the radius (0: unblurred) at the offset.
void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset = {});
// Blurs an image of premultiplied pixels in place by three box passes.
void blurImage(QImage& image, double radius);

} // namespace ostrel
