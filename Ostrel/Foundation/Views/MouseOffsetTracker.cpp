/*
 * Turns the signals of a tracking area into two properties, the offset from the centre and a
 * mouse-over flag, and announces each only when it changes. Leaving clears the flag but keeps the
 * last offset.
 */
#include "Ostrel/Foundation/Views/MouseOffsetTracker.h"

#include <QWidget>

namespace ostrel {

MouseOffsetTracker::MouseOffsetTracker(QWidget* target, bool trackingAreaIsOval)
    : QObject(target), m_area(new PointerTrackingArea(target, trackingAreaIsOval))
{
    // The area emits entered before the first moved, so mouseOver is already true when the offset
    // changes.
    connect(m_area, &PointerTrackingArea::entered, this, [this] { setMouseOver(true); });
    connect(m_area, &PointerTrackingArea::exited, this, [this] { setMouseOver(false); });
    connect(m_area, &PointerTrackingArea::moved, this, [this](QPointF position) {
        const QWidget* widget = m_area->target();
        const QPointF value = offset(widget ? QSizeF(widget->size()) : QSizeF(), position);
        if (value == m_offset) return;
        // Stored before the signal, so a slot that reads offset() gets the new value.
        m_offset = value;
        emit offsetChanged(m_offset);
    });
}

QPointF MouseOffsetTracker::offset(QSizeF size, QPointF position)
{
    return {position.x() - size.width() / 2, position.y() - size.height() / 2};
}

void MouseOffsetTracker::setMouseOver(bool mouseOver)
{
    if (mouseOver == m_mouseOver) return;
    m_mouseOver = mouseOver;
    emit mouseOverChanged(m_mouseOver);
}

} // namespace ostrel
