/*
 * Walks the tool buttons that are direct children of the field and names each from its default
 * action, so buttons added later need another call.
 */
#include "Ostrel/Style/LineEditButtonNames.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace ostrel {

void nameLineEditButtons(QLineEdit& field)
{
    for (auto* button : field.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QAction* action = button->defaultAction();
        if (!action) continue;
        // Qt's own clear action is known by its object name and tested before the text.
        if (action->objectName() == QLatin1String("_q_qlineeditclearaction")) button->setAccessibleName(localized(QStringLiteral("clear_search")));
        else if (!action->text().isEmpty()) button->setAccessibleName(action->text());
    }
}

} // namespace ostrel
