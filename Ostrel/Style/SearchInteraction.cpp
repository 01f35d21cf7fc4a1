/*
 * Goes through the window's toolbars in turn and gives the keyboard to the first matching line
 * edit, its text selected so that typing replaces it; toolbars without such a field are passed
 * over.
 */
#include "Ostrel/Style/SearchInteraction.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolBar>

namespace ostrel {

bool beginSearchInteractionInKeyWindow() { return beginSearchInteraction(QApplication::activeWindow()); }

bool beginSearchInteraction(QWidget* window)
{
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
