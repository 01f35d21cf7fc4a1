#pragma once
// Path builders for decorative shapes, strokes that stay inside a shape's frame,
// and the default placement and resizing rules of a window. Coordinates grow to
// the right and downward.
#include <QBrush>
#include <QPainterPath>
#include <QRectF>
#include <functional>

class QPainter;
class QWidget;

namespace ostrel {

QPainterPath circle(const QRectF& rect);
QPainterPath rect(const QRectF& rect);
// Continuous corners, the radius limited to half the shorter side.
QPainterPath roundedRect(const QRectF& rect, double cornerRadius);
// Rounded corners of 0.38 times the shorter side.
QPainterPath squircle(const QRectF& rect);
double squircleCornerRadius(const QRectF& rect);
// The rhombus of the edge midpoints' diamond, vertices rounded by 0.256 times the shorter side.
QPainterPath rhombus(const QRectF& rect);
// A regular polygon in the square at the rectangle's top-left corner, vertex 0
// rightmost, then clockwise, each vertex rounded. Fewer than 3 points give the
// rectangle; a radius larger than the sides allow shrinks to what they hold.
QPainterPath polygon(const QRectF& rect, double cornerRadius, int points);

// Line from the current point towards the corner, then an arc of the radius
// tangent to both lines (corner to next point), as drawing kits define arcs
// between tangents. The radius shrinks to what the two segments can hold.
void addTangentArc(QPainterPath& path, const QPointF& corner, const QPointF& next, double radius);

using Shape = std::function<QPainterPath(const QRectF&)>;
// Half the line width rounded to one decimal, halves away from zero (3 -> 1.5, 0.25 -> 0.1).
double innerStrokeInset(double lineWidth);
// The outline of the shape built in the frame inset by innerStrokeInset, stroked with the width.
QPainterPath innerStroke(const Shape& shape, const QRectF& frame, double lineWidth);
void drawInnerStroke(QPainter& painter, const Shape& shape, const QRectF& frame, const QBrush& style, double lineWidth);

// Window defaults: centred on its screen, a default size, no smaller than its
// content's minimum, or sized by its content.
void conditionalDefaultPositionCenter(QWidget* window);
void conditionalDefaultSize(QWidget* window, int width, int height);
void conditionalWindowResizabilityContentMinSize(QWidget* window);
void conditionalWindowResizabilityContentSize(QWidget* window);

} // namespace ostrel
