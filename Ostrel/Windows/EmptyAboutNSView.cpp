/*
 * A widget that carries a fixed identifier as its object name and turns Qt's parent change events
 * into a notification.
 */
#include "Ostrel/Windows/EmptyAboutNSView.h"

#include "Ostrel/Windows/UserInterfaceItemIdentifier.h"
#include "Platform/NotificationCenter.h"

#include <QEvent>

namespace ostrel {

const QString& EmptyAboutNSView::identifier() { return UserInterfaceItemIdentifier::emptyAboutNSView(); }

const QString& EmptyAboutNSView::emptyAboutNSViewDidMoveToSuperviewNotification()
{
    static const QString name = QStringLiteral("emptyAboutNSViewDidMoveToSuperviewNotification");
    return name;
}

EmptyAboutNSView::EmptyAboutNSView(QWidget* parent) : QWidget(parent)
{
    setObjectName(identifier());
}

bool EmptyAboutNSView::event(QEvent* event)
{
    // Qt sends this event once the new parent is in place. The post names only the notification,
    // so insertion and removal look alike to receivers.
    if (event->type() == QEvent::ParentChange) platform::NotificationCenter::defaultCenter().post(emptyAboutNSViewDidMoveToSuperviewNotification());
    return QWidget::event(event);
}

} // namespace ostrel
