#include "Ostrel/Style/SearchInteraction.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolBar>

namespace ostrel {

bool beginSearchInteractionInKeyWindow()
{
    QWidget* window = QApplication::activeWindow();
    if (!window) return false;
    for (QToolBar* toolbar : window->findChildren<QToolBar*>()) {
        auto* field = toolbar->findChild<QLineEdit*>(QString::fromLatin1(toolbarSearchFieldName));
        if (!field) continue;
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
        return true;
    }
    return false;
}

} // namespace ostrel
