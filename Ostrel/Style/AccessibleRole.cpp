/*
 * Stores the role as a dynamic property on the widget and lets an accessibility factory read it
 * back when Qt asks for an interface.
 */
#include "Ostrel/Style/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace ostrel {
namespace {
constexpr const char* kRoleProperty = "_ostrel_accessible_role";

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    // Null leaves widgets without the property to Qt's other factories.
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}
} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // The static initialiser installs the factory once, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}

} // namespace ostrel
