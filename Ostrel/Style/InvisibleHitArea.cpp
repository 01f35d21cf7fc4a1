/*
 * Paints a fill over its whole area and turns mouse input into hover, press, move and release
 * signals, the last three with global positions.
 */
#include "Ostrel/Style/InvisibleHitArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace ostrel {

InvisibleHitArea::InvisibleHitArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Makes Qt deliver moves with no button held as well; mouseMoveEvent accepts those without
    // emitting anything.
    setMouseTracking(true);
}

void InvisibleHitArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Resolved at each paint, so the fill follows the widget's current environment.
    painter.fillRect(rect(), fill().resolve(resolveEnvironment(this)));
}

void InvisibleHitArea::setHovering(bool hovering)
{
    // Emits on real changes only, so a repeated enter or leave stays silent.
    if (m_hovering == hovering) return;
    m_hovering = hovering;
    emit hoverChanged(hovering);
}

void InvisibleHitArea::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void InvisibleHitArea::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

void InvisibleHitArea::mousePressEvent(QMouseEvent* event)
{
    // Other buttons get QWidget's default handling, which ignores the event so that it can reach
    // the parent.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    emit pressed(event->globalPosition());
    event->accept();
}

void InvisibleHitArea::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports no single button, so the held ones are tested through buttons().
    if (event->buttons() & Qt::LeftButton) emit moved(event->globalPosition());
    event->accept();
}

void InvisibleHitArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    emit released(event->globalPosition());
    event->accept();
}

} // namespace ostrel
