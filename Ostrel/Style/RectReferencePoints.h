#pragma once
// Eight named points of a rectangle on which the triangles are defined.
// topLeft is the zero point whatever the rectangle, so it does not move with the origin.
#include <QPointF>
#include <QRectF>

namespace ostrel {

inline QPointF topCenter(const QRectF& r) { return {r.center().x(), r.top()}; }
inline QPointF topRight(const QRectF& r) { return {r.right(), r.top()}; }
inline QPointF topLeft(const QRectF&) { return {0, 0}; }
inline QPointF bottomLeft(const QRectF& r) { return {r.left(), r.bottom()}; }
inline QPointF bottomCenter(const QRectF& r) { return {r.center().x(), r.bottom()}; }
inline QPointF bottomRight(const QRectF& r) { return {r.right(), r.bottom()}; }
inline QPointF leftCenter(const QRectF& r) { return {r.left(), r.center().y()}; }
inline QPointF rightCenter(const QRectF& r) { return {r.right(), r.center().y()}; }

} // namespace ostrel
