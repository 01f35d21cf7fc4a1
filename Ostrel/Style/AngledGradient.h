#pragma once
// A list of colours as a linear gradient across a rectangle along one of the
// eight fixed angles: evenly spaced stops in list order, from the angle's
// start point to its end point. The progress bars, rings and the bordered
// bar all colour their strokes and fills this way. An empty list is no brush
// at all, so nothing is drawn.
#include "Ostrel/Foundation/Geometry/FixedAngle.h"
#include "Ostrel/Style/Color.h"

#include <QBrush>
#include <QList>
#include <QRectF>
#include <optional>

namespace ostrel {

struct AngledGradient {
    QList<Color> colors;
    FixedAngle angle = FixedAngle::degree0;

    // Start and end of the gradient in the rectangle's coordinates.
    static QPointF startPoint(FixedAngle angle, const QRectF& rect);
    static QPointF endPoint(FixedAngle angle, const QRectF& rect);
    // Nothing for an empty colour list; one colour is a plain fill.
    std::optional<QBrush> brush(const QRectF& rect, const ViewEnvironment& environment) const;
    bool operator==(const AngledGradient& other) const = default;
};

} // namespace ostrel
