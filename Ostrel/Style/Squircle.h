#pragma once
// A rectangle with continuous corners of radius min(width, height) / 2.75.
// An inset shrinks the outline by its amount on every side, so a border
// stroked inside the shape stays inside it.
#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace ostrel {

class Squircle {
public:
    static double cornerRadius(const QSizeF& size) { return std::min(size.width(), size.height()) / 2.75; }

    QPainterPath path(const QRectF& rect) const;
    Squircle inset(double amount) const;
    double insetAmount() const { return m_insetAmount; }

private:
    double m_insetAmount = 0;
};

} // namespace ostrel
