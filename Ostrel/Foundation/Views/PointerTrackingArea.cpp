/*
 * Reports when the pointer enters, moves within and leaves a widget or the ellipse inside it. A
 * single event filter on the application sees the mouse events of all widgets and passes the
 * global position to every registered area, which maps it to its target and decides between inside
 * and outside. Areas register on construction and unregister on destruction. The m_inside flag
 * pairs the signals, so exited follows only after entered.
 */
#include "Ostrel/Foundation/Views/PointerTrackingArea.h"

#include <QApplication>
#include <QEnterEvent>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace ostrel {
namespace {
// One filter on the application for every area: a mouse move reaches the
// filters even when the widget under the pointer throws it away.
class PointerDispatcher : public QObject {
public:
    explicit PointerDispatcher(QObject* application) : QObject(application) { application->installEventFilter(this); }

    // The dispatcher, made on first use while an application runs.
    static PointerDispatcher* shared()
    {
        // Not created without an application or during its shutdown; an area made then is not
        // registered and gets no events from here.
        if (!instance() && QCoreApplication::instance() && !QCoreApplication::closingDown())
            instance() = new PointerDispatcher(QCoreApplication::instance());
        return instance();
    }
    static QPointer<PointerDispatcher>& instance()
    {
        // The application owns the dispatcher and deletes it, after which this pointer reads as
        // null.
        static QPointer<PointerDispatcher> dispatcher;
        return dispatcher;
    }

    void add(PointerTrackingArea* area) { m_areas.append(area); }
    void remove(PointerTrackingArea* area) { m_areas.removeAll(area); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::Enter && type != QEvent::Leave) return false;
        if (!watched->isWidgetType() || m_areas.isEmpty()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::Leave) {
            // The pointer left a widget; when that widget holds an area's target, the pointer left the target too.
            for (const QPointer<PointerTrackingArea>& area : QList(m_areas))
                if (area && area->target() && (area->target() == widget || widget->isAncestorOf(area->target()))) area->pointerLeft();
            return false;
        }
        const QPointF global = type == QEvent::Enter ? static_cast<QEnterEvent*>(event)->globalPosition()
                                                     : static_cast<QMouseEvent*>(event)->globalPosition();
        const quint64 timestamp = static_cast<QInputEvent*>(event)->timestamp();
        // A move travels up the parents as copies: handle it once.
        if (type == QEvent::MouseMove && timestamp == m_lastTimestamp && global == m_lastGlobal && m_lastTimestamp != 0) return false;
        // Only moves are remembered, so an Enter at the same place and time does not suppress the
        // move after it.
        if (type == QEvent::MouseMove) {
            m_lastTimestamp = timestamp;
            m_lastGlobal = global;
        }
        for (const QPointer<PointerTrackingArea>& area : QList(m_areas)) {
            if (!area || !area->target()) continue;
            QWidget* target = area->target();
            // Areas are told about moves over other widgets too, with false as the flag; this ends
            // the stay even when no Leave event came.
            area->pointerAt(global, target->isVisible() && (target == widget || target->isAncestorOf(widget)));
        }
        // Returning false lets the event go on to its receiver.
        return false;
    }

private:
    QList<QPointer<PointerTrackingArea>> m_areas;
    quint64 m_lastTimestamp = 0;
    QPointF m_lastGlobal;
};
} // namespace

PointerTrackingArea::PointerTrackingArea(QWidget* target, bool isOval) : QObject(target), m_isOval(isOval)
{
    if (auto* dispatcher = PointerDispatcher::shared()) dispatcher->add(this);
}

PointerTrackingArea::~PointerTrackingArea()
{
    // Uses instance() rather than shared(), so that destroying an area never creates a dispatcher.
    if (PointerDispatcher* dispatcher = PointerDispatcher::instance()) dispatcher->remove(this);
}

QWidget* PointerTrackingArea::target() const { return qobject_cast<QWidget*>(parent()); }

bool PointerTrackingArea::contains(QSizeF size, QPointF position, bool isOval)
{
    if (size.width() <= 0 || size.height() <= 0) return false;
    // The right and bottom edges are outside: in a width of 100, x = 99.5 is inside and x = 100 is
    // not.
    if (position.x() < 0 || position.y() < 0 || position.x() >= size.width() || position.y() >= size.height()) return false;
    if (!isOval) return true;
    const qreal rx = size.width() / 2;
    const qreal ry = size.height() / 2;
    const qreal dx = (position.x() - rx) / rx;
    const qreal dy = (position.y() - ry) / ry;
    // Distances are scaled by the radii, so the ellipse becomes a unit circle: a corner has dx =
    // dy = -1, sum 2, and is outside.
    return dx * dx + dy * dy <= 1.0;
}

void PointerTrackingArea::pointerAt(QPointF globalPosition, bool overTarget)
{
    QWidget* widget = target();
    if (!widget) return;
    const QPointF position = widget->mapFromGlobal(globalPosition);
    if (!overTarget || !contains(widget->size(), position, m_isOval)) {
        pointerLeft();
        return;
    }
    if (!m_inside) {
        // Set before the signal, so a slot that leads back here does not cause a second entered.
        m_inside = true;
        emit entered(position);
    }
    emit moved(position);
}

void PointerTrackingArea::pointerLeft()
{
    if (!m_inside) return;
    m_inside = false;
    emit exited();
}

} // namespace ostrel
