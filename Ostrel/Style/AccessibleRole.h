#pragma once
// Gives a custom-drawn widget an accessible role: Qt chooses roles only for
// its own widget classes, and a plain QWidget would read as a client area.
// Set the role in the widget's constructor, before anything asks for it.
#include <QAccessible>

class QWidget;

namespace ostrel {

void setAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace ostrel
