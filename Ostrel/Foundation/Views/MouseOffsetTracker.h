#pragma once
// Follows the pointer over a widget: mouseOver while the pointer is in the
// tracking area (rectangle or oval), and on every move inside the pointer's
// offset from the widget's centre, x to the right and y downward. Draws nothing.
#include "Ostrel/Foundation/Views/PointerTrackingArea.h"

#include <QObject>
#include <QPointF>

class QWidget;

namespace ostrel {

class MouseOffsetTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool mouseOver READ mouseOver NOTIFY mouseOverChanged)
public:
    // Belongs to the target and goes with it.
    MouseOffsetTracker(QWidget* target, bool trackingAreaIsOval);

    QPointF offset() const { return m_offset; }
    bool mouseOver() const { return m_mouseOver; }

    // The offset of a position (top-left coordinates) from the centre of an area of that size.
    static QPointF offset(QSizeF size, QPointF position);

signals:
    void offsetChanged(QPointF offset);
    void mouseOverChanged(bool mouseOver);

private:
    void setMouseOver(bool mouseOver);
    PointerTrackingArea* m_area;
    QPointF m_offset;
    bool m_mouseOver = false;
};

} // namespace ostrel
