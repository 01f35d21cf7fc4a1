#pragma once
// The pointer over one widget, rectangular or oval: entered, moved and exited
// with the position in the widget's own coordinates (top-left origin). Moves
// are seen through one application-wide filter, so the area also follows the
// pointer over child widgets that do not track the mouse themselves.
#include <QObject>
#include <QPointF>
#include <QSizeF>

class QWidget;

namespace ostrel {

class PointerTrackingArea : public QObject {
    Q_OBJECT
public:
    // Belongs to the target and goes with it.
    PointerTrackingArea(QWidget* target, bool isOval);
    ~PointerTrackingArea() override;

    QWidget* target() const;
    bool isOval() const { return m_isOval; }
    bool isInside() const { return m_inside; }

    // Whether a position lies in an area of that size: the whole rectangle, or the ellipse inscribed in it.
    static bool contains(QSizeF size, QPointF position, bool isOval);

    // The pointer's global position (and whether it is over the target or its children) as seen now.
    void pointerAt(QPointF globalPosition, bool overTarget);
    void pointerLeft();

signals:
    void entered(QPointF position);
    void moved(QPointF position);
    void exited();

private:
    bool m_isOval;
    bool m_inside = false;
};

} // namespace ostrel
