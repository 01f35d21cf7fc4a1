/*
 * Builds plain and rounded shapes, turns a shape into a stroke lying inside its frame, and applies
 * default placement and sizing to windows. The rhombus and polygon share one method: the path
 * starts in the middle of an edge, then addTangentArc runs once per corner, each call continuing
 * from the point where the previous arc ended. Inner strokes shrink the frame before the shape is
 * built, so a shape function must follow the rectangle it is given.
 */
#include "Ostrel/Style/PathShapes.h"

#include "Ostrel/Style/RoundedRectPath.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace ostrel {
namespace {
double length(const QPointF& p) { return std::hypot(p.x(), p.y()); }
} // namespace

QPainterPath circle(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath rect(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath roundedRect(const QRectF& r, double cornerRadius)
{
    return roundedRectPath(r, std::isfinite(cornerRadius) ? cornerRadius : 0.0, CornerStyle::continuous);
}

double squircleCornerRadius(const QRectF& r) { return 0.38 * std::min(r.width(), r.height()); }
QPainterPath squircle(const QRectF& r) { return roundedRect(r, squircleCornerRadius(r)); }

// Reads the incoming direction from the path's current position, so the path must already stand on
// the line leading to the corner and the corners must be added in order.
void addTangentArc(QPainterPath& path, const QPointF& corner, const QPointF& next, double radius)
{
    const QPointF current = path.currentPosition();
    const QPointF toCurrent = current - corner;
    const QPointF toNext = next - corner;
    const double a = length(toCurrent);
    const double b = length(toNext);
    // The negated comparison also catches a NaN radius. A segment of zero length has no direction
    // to normalize, so the corner stays sharp.
    if (!(radius > 0) || !std::isfinite(radius) || a == 0 || b == 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF u1 = toCurrent / a;
    const QPointF u2 = toNext / b;
    const double cosTheta = std::clamp(QPointF::dotProduct(u1, u2), -1.0, 1.0);
    const double theta = std::acos(cosTheta); // the angle at the corner
    // At an angle near 0 the lines fold back on each other, and near 180 degrees they run straight
    // on; tanHalf would be almost zero or enormous.
    if (theta < 1e-9 || std::numbers::pi - theta < 1e-9) {
        path.lineTo(corner);
        return;
    }
    const double tanHalf = std::tan(theta / 2);
    // The arc touches both lines at radius / tan(theta / 2) from the corner. At a right angle a
    // radius of 10 gives 10; if one segment is only 6 long, the distance becomes 6 and r below
    // drops to 6 with it.
    const double distance = std::min({radius / tanHalf, a, b});
    const double r = distance * tanHalf;
    const QPointF start = corner + u1 * distance;
    const QPointF end = corner + u2 * distance;
    // The circular arc as one cubic: handles along the tangents of 4/3 tan(φ/4) r, φ the arc's sweep.
    const double sweep = std::numbers::pi - theta;
    // For a right angle the factor is 4/3 * tan(22.5°), about 0.552, so a radius of 10 gives
    // handles of about 5.52.
    const double handle = 4.0 / 3.0 * std::tan(sweep / 4) * r;
    path.lineTo(start);
    path.cubicTo(start - u1 * handle, end - u2 * handle, end);
}

QPainterPath rhombus(const QRectF& r)
{
    const double radius = 0.256 * std::min(r.width(), r.height());
    const QPointF right(r.right(), r.center().y());
    const QPointF bottom(r.center().x(), r.bottom());
    const QPointF left(r.left(), r.center().y());
    const QPointF top(r.center().x(), r.top());
    QPainterPath path;
    // The middle of the edge from top to right, which leaves a straight run into the first corner
    // and lets the path close along that same edge after the last arc.
    path.moveTo(r.left() + 0.75 * r.width(), r.top() + 0.25 * r.height());
    addTangentArc(path, right, bottom, radius);
    addTangentArc(path, bottom, left, radius);
    addTangentArc(path, left, top, radius);
    addTangentArc(path, top, right, radius);
    path.closeSubpath();
    return path;
}

QPainterPath polygon(const QRectF& r, double cornerRadius, int points)
{
    if (points <= 2) return rect(r);
    const double half = std::min(r.width(), r.height()) / 2;
    const QPointF centre(r.left() + half, r.top() + half);
    QList<QPointF> vertices;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        vertices << QPointF(centre.x() + half * std::cos(angle), centre.y() + half * std::sin(angle));
    }
    QPainterPath path;
    path.moveTo((vertices.last() + vertices.first()) / 2);
    // The modulo gives the last vertex the first one as its next point. In a 100 x 100 hexagon a
    // radius of 15.67 starts each arc about 9.05 before its vertex, on edges of 50.
    for (int i = 0; i < points; ++i) addTangentArc(path, vertices.at(i), vertices.at((i + 1) % points), cornerRadius);
    path.closeSubpath();
    return path;
}

double innerStrokeInset(double lineWidth)
{
    if (!std::isfinite(lineWidth)) return 0;
    return std::round(lineWidth / 2 * 10) / 10;
}

QPainterPath innerStroke(const Shape& shape, const QRectF& frame, double lineWidth)
{
    // Calling an empty std::function would throw, so a missing shape gives an empty path.
    if (!shape) return {};
    const double inset = innerStrokeInset(lineWidth);
    QPainterPathStroker stroker;
    stroker.setWidth(std::isfinite(lineWidth) && lineWidth > 0 ? lineWidth : 0);
    // The stroke spreads half its width to each side of the outline: with a width of 3 the frame
    // shrinks by 1.5 and the outer edge of the stroke comes back to the original frame.
    return stroker.createStroke(shape(frame.adjusted(inset, inset, -inset, -inset)));
}

void drawInnerStroke(QPainter& painter, const Shape& shape, const QRectF& frame, const QBrush& style, double lineWidth)
{
    painter.save();
    // The path is already the stroke's outline, so it is filled; a pen would widen it past the
    // frame.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style);
    painter.drawPath(innerStroke(shape, frame, lineWidth));
    painter.restore();
}

void conditionalDefaultPositionCenter(QWidget* window)
{
    if (!window) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Uses the geometry with the window decoration, because move places a window by its outer
    // frame.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void conditionalDefaultSize(QWidget* window, int width, int height)
{
    if (window) window->resize(std::max(width, 0), std::max(height, 0));
}

void conditionalWindowResizabilityContentMinSize(QWidget* window)
{
    if (!window) return;
    // A layout keeps the minimum up to date as the content changes; without one it is set once
    // from the hint. An invalid hint of -1 x -1 is raised to 0 x 0.
    if (QLayout* layout = window->layout()) layout->setSizeConstraint(QLayout::SetMinimumSize);
    else window->setMinimumSize(window->minimumSizeHint().expandedTo(QSize(0, 0)));
}

void conditionalWindowResizabilityContentSize(QWidget* window)
{
    if (!window) return;
    if (QLayout* layout = window->layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    else window->setFixedSize(window->sizeHint().expandedTo(QSize(0, 0)));
}

} // namespace ostrel
