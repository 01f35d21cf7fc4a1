#include "Ostrel/Windows/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ostrel {
namespace {
QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Asked for each class up the hierarchy: "QWidget" comes only when no subclass had an interface.
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}
} // namespace

void WindowAccessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

} // namespace ostrel
