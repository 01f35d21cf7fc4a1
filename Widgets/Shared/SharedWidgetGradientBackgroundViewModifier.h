#pragma once
// The background of every day widget: a linear gradient of a random colour set
// of the style kit, starting at the bottom edge or a bottom corner, under a
// grain image (multiplied, 0.42, inside a 2-point margin, clipped with corners
// of 26) and a slightly darker inset panel (8-point margin, corners of 14)
// with an inner shadow. Each rendering draws its colours and direction anew.
#include "Ostrel/Style/UUIDGradient.h"
#include "Ostrel/Style/ViewEnvironment.h"

#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QRectF>

namespace widgets {

class SharedWidgetGradientBackgroundViewModifier {
public:
    struct Choice {
        ostrel::UUIDGradient::GradientColorSet colorSet = ostrel::UUIDGradient::GradientColorSet::agate;
        ostrel::UUIDGradient::GradientDirection direction = ostrel::UUIDGradient::GradientDirection::bottom;
    };
    // The directions a background may start from, in this order.
    static QList<ostrel::UUIDGradient::GradientDirection> directions();
    // A colour set and a direction, each drawn uniformly.
    static Choice choose(QRandomGenerator& random);
    // Paints the background over the rectangle.
    static void paint(QPainter& painter, const QRectF& rect, const Choice& choice, const ostrel::ViewEnvironment& environment);
};

} // namespace widgets
