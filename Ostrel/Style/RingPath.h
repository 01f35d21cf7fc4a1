#pragma once
// Rings as the progress views draw them: the circle fitted into a rectangle
// (centred, the shorter side as its diameter), trimmed to a part of its
// circumference that starts at three o'clock and runs clockwise, turned by an
// angle in degrees (clockwise, about the centre).
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

QRectF fittedCircle(const QRectF& rect);
// The arc from the fraction `from` to `to` of the circumference (each kept
// within 0...1); empty when nothing is left, the closed circle when it is whole.
QPainterPath trimmedCirclePath(const QRectF& rect, double from, double to, double rotationDegrees = 0);
// The point at a fraction of the circumference of that ring.
QPointF pointOnRing(const QRectF& rect, double fraction, double rotationDegrees = 0);

} // namespace ostrel
