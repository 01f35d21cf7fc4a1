/*
 * Builds the settings that make the shared day widget show an emoji as text, once, on the first
 * call. The values stay in a static because the entry view holds a reference and not a copy.
 */
#include "Widgets/SmilewickExtension/SmilewickValues.h"

#include "Glyphary/Schema/EntityGroupTable.h"

namespace widgets {

const DayWidgetValues& smilewickValues()
{
    static const DayWidgetValues values = [] {
        using platform::Predicate;
        DayWidgetValues v;
        v.configuration = {QStringLiteral("glyphary.mac.emojioftheday"), QStringLiteral("Emoji of the Day"),
                           QStringLiteral("Displays a random Emoji every day"), {platform::WidgetFamily::systemSmall}, true};
        v.executableName = QStringLiteral("smilewick");
        v.conditions = visibleEntityConditions();
        v.conditions.push_back(Predicate::equal(QStringLiteral("groupRawValue"), platform::entityGroups::rawValueOf::glypharyEmojis));
        // These match parts of words as well: "Crossed Swords" is left out because it contains
        // "Cross".
        v.conditions.push_back(Predicate::notContains(QStringLiteral("name"), QStringLiteral("Flag")));
        v.conditions.push_back(Predicate::notContains(QStringLiteral("name"), QStringLiteral("Cross")));
        // The name is fetched beside the glyph because the view shows it as the tooltip.
        v.propertiesToFetch = {QStringLiteral("symbol"), QStringLiteral("name")};
        v.glyphAttribute = QStringLiteral("symbol");
        v.glyph = DayWidgetValues::Glyph::text;
        v.glyphPointSize = 84;
        v.shadowOpacity = 0.16;
        // The count is ignored here, so the text is the same for any number.
        v.failureText = [](int) { return widgetFailureText(); };
        return v;
    }();
    return values;
}

} // namespace widgets
