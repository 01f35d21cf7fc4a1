#pragma once
// Rounded rectangles with the continuous corner style: each corner eases from
// the straight edge into the curve instead of meeting a circular arc at a
// kink. One function for every rounded shape of the framework, with one
// radius for all corners or one per corner; each radius is limited to half
// the rectangle's width and half its height.
#include <QPainterPath>
#include <QRectF>

namespace ostrel {

struct CornerRadii {
    qreal topLeft = 0;
    qreal topRight = 0;
    qreal bottomLeft = 0;
    qreal bottomRight = 0;

    static CornerRadii all(qreal radius) { return {radius, radius, radius, radius}; }
    // Limited to half the rectangle's width and height, never negative.
    CornerRadii limitedTo(const QSizeF& size) const;
    bool operator==(const CornerRadii& other) const = default;
};

enum class CornerStyle { continuous, circular };

QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii, CornerStyle style = CornerStyle::continuous);
QPainterPath roundedRectPath(const QRectF& rect, qreal radius, CornerStyle style = CornerStyle::continuous);

} // namespace ostrel
