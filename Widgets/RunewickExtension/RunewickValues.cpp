/*
 * Builds the settings of the Runewick widget once, at the first call, and hands out the same
 * object from then on. The shared widget code keeps a reference to these values instead of a copy,
 * so they have to outlive the widget, which the static guarantees.
 */
#include "Widgets/RunewickExtension/RunewickValues.h"

#include "Glyphary/Schema/EntityGroupTable.h"

namespace widgets {

const DayWidgetValues& runewickValues()
{
    static const DayWidgetValues values = [] {
        namespace group = platform::entityGroups::rawValueOf;
        using platform::Predicate;
        DayWidgetValues v;
        v.configuration = {QStringLiteral("glyphary.mac.glypharyoftheday"), QStringLiteral("Glyphary of the Day"),
                           QStringLiteral("Displays a random code point every day"), {platform::WidgetFamily::systemSmall}, true};
        v.executableName = QStringLiteral("runewick");
        // The shared conditions come first and the widget's own are appended; all are joined with
        // AND. Here that makes seven: two shared, one for a present group and four for excluded
        // groups.
        v.conditions = visibleEntityConditions();
        v.conditions.push_back(Predicate::isNotNil(QStringLiteral("groupRawValue")));
        for (const qint32 excluded : {group::glypharyEmojis, group::supplementaryPrivateUseAreaB, group::cjkUnifiedIdeographs, group::cjkUnifiedIdeographsExtensionA})
            v.conditions.push_back(Predicate::notPredicate(Predicate::equal(QStringLiteral("groupRawValue"), excluded)));
        v.propertiesToFetch = {QStringLiteral("symbol"), QStringLiteral("name")};
        v.glyphAttribute = QStringLiteral("symbol");
        v.glyph = DayWidgetValues::Glyph::text;
        // Many code points of the catalogue have no installed face; their box would be the widget's glyph.
        v.picksCoveredGlyphsOnly = true;
        v.glyphPointSize = 84;
        v.shadowOpacity = 0.12;
        // The count of fetched results is ignored: an empty fetch and a fetch without a drawable
        // glyph show the same text.
        v.failureText = [](int) { return widgetFailureText(); };
        return v;
    }();
    return values;
}

} // namespace widgets
