/*
 * Builds the settings that make the shared day widget show a symbol, once, on the first call. The
 * entry view keeps only a reference to them, so they have to live as long as the process, which
 * the static ensures.
 */
#include "Widgets/SigilwickExtension/SigilwickValues.h"

#include "Glyphary/Schema/EntityGroupTable.h"

namespace widgets {

const DayWidgetValues& sigilwickValues()
{
    static const DayWidgetValues values = [] {
        using platform::Predicate;
        DayWidgetValues v;
        v.configuration = {QStringLiteral("glyphary.mac.sfsymboloftheday"), QStringLiteral("SF Symbol of the Day"),
                           QStringLiteral("Displays a random SF Symbol every day"), {platform::WidgetFamily::systemSmall}, true};
        v.executableName = QStringLiteral("sigilwick");
        v.conditions = visibleEntityConditions();
        // Narrows the common visibility conditions to one group.
        v.conditions.push_back(Predicate::equal(QStringLiteral("groupRawValue"), platform::entityGroups::rawValueOf::supplementaryPrivateUseAreaB));
        v.propertiesToFetch = {QStringLiteral("sfSymbolName"), QStringLiteral("name")};
        // Has to be among the fetched properties above.
        v.glyphAttribute = QStringLiteral("sfSymbolName");
        v.glyph = DayWidgetValues::Glyph::symbolImage;
        v.glyphPointSize = 76;
        v.shadowOpacity = 0.12;
        // A count of 0 reads "Widget can not be displayed. (0)".
        v.failureText = [](int count) { return QStringLiteral("Widget can not be displayed. (%1)").arg(count); };
        return v;
    }();
    return values;
}

} // namespace widgets
