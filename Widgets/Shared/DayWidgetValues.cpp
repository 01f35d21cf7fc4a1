/*
 * Supplies the starting conditions and the failure text; each call returns a new vector, which a
 * widget may extend freely.
 */
#include "Widgets/Shared/DayWidgetValues.h"

namespace widgets {

std::vector<platform::Predicate> visibleEntityConditions()
{
    return {platform::Predicate::equal(QStringLiteral("excludedFromSearch"), false),
            platform::Predicate::equal(QStringLiteral("isInvisible"), false)};
}

QString widgetFailureText() { return QStringLiteral("Widget can not be displayed."); }

} // namespace widgets
