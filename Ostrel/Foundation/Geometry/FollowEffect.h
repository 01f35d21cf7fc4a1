#pragma once
// Places a view on a point of a path given as a fraction of the path's length
// and, on request, turns it along the path; animating the fraction moves the
// view along the track. The path is in the coordinates of the view's container;
// half the view's size is taken off so that its centre lies on the track.
#include <QPainterPath>
#include <QSizeF>
#include <QTransform>

namespace ostrel {

class FollowEffect {
public:
    FollowEffect(double pct, QPainterPath path, QSizeF objectSize, bool rotate);

    double animatableData() const { return m_pct; }
    void setAnimatableData(double pct) { m_pct = pct; }
    const QPainterPath& path() const { return m_path; }
    QSizeF objectSize() const { return m_objectSize; }
    bool rotate() const { return m_rotate; }

    // The transform that moves (and turns) the view: a translation to the
    // point at the fraction, then the turn about the moved origin.
    QTransform effectValue() const;
    // The view's top-left corner at a fraction: beyond 1 wraps to the start,
    // below 0 to the end; NaN counts as 0.
    QPointF pointAt(double fraction) const;
    // The turn in radians at the current fraction (0 without rotate, and 0
    // where the track has no direction, such as an empty path).
    double angle() const;

private:
    double m_pct;
    QPainterPath m_path;
    QSizeF m_objectSize;
    bool m_rotate;
};

} // namespace ostrel
