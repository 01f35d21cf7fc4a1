/*
 * Provides an empty widget that posts a notification when its parent changes, and builds the
 * onboarding window around it. The window function puts the widget into a layout already attached
 * to the window, so the notification is posted before that function returns. An observer
 * interested in that first post must therefore be registered beforehand.
 */
#include "Ostrel/Onboarding/EmptyOnboardingNSView.h"

#include "Ostrel/Windows/UserInterfaceItemIdentifier.h"
#include "Ostrel/Windows/WindowConfig.h"
#include "Platform/NotificationCenter.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ostrel {

const QString& EmptyOnboardingNSView::identifier() { return UserInterfaceItemIdentifier::emptyOnboardingNSView(); }

const QString& EmptyOnboardingNSView::emptyOnboardingNSViewDidMoveToSuperviewNotification()
{
    static const QString name = QStringLiteral("emptyOnboardingNSViewDidMoveToSuperviewNotification");
    return name;
}

EmptyOnboardingNSView::EmptyOnboardingNSView(QWidget* parent) : QWidget(parent) { setObjectName(identifier()); }

bool EmptyOnboardingNSView::event(QEvent* event)
{
    // Qt sends ParentChange after the switch, so observers already find the new parent in place.
    if (event->type() == QEvent::ParentChange)
        platform::NotificationCenter::defaultCenter().post(emptyOnboardingNSViewDidMoveToSuperviewNotification());
    return QWidget::event(event);
}

QWidget* makeOnboardingWindow(const QString& appName)
{
    // CustomizeWindowHint drops the default title-bar hints, leaving just the title and close
    // button asked for here.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(UserInterfaceItemIdentifier::onboardingWindow());
    window->setWindowTitle(appName);
    window->setAccessibleName(appName);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new EmptyOnboardingNSView;
    layout->addWidget(content);
    windowConfig(content, false, {WindowConfig::WindowButton::close}, {WindowConfig::WindowButton::close}, true, false, false, std::nullopt);
    return window;
}

} // namespace ostrel
