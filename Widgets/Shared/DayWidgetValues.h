#pragma once
// What sets the three day widgets apart: their names, which entities they may
// show and how they draw the glyph. Everything else is one shared source.
#include "Platform/Store/Predicate.h"
#include "Platform/WidgetHost/WidgetConfiguration.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace widgets {

struct DayWidgetValues {
    enum class Glyph { text, symbolImage };

    platform::WidgetConfiguration configuration;
    QString executableName;
    // The conditions, in order, joined with AND.
    std::vector<platform::Predicate> conditions;
    // The glyph attribute and "name"; the fetch adds joinedUnicodes, which the link needs.
    QStringList propertiesToFetch;
    QString glyphAttribute;
    Glyph glyph = Glyph::text;
    // Only glyphs the installed fonts can draw are picked (an entity without a
    // glyph stays a candidate); otherwise every fetched entity may be.
    bool picksCoveredGlyphsOnly = false;
    double glyphPointSize = 84;
    double shadowOpacity = 0.12;
    // The text shown when nothing can be drawn, given the number of fetched results.
    std::function<QString(int count)> failureText;

    platform::Predicate predicate() const { return platform::Predicate::andPredicate(conditions); }
};

// The conditions every widget starts with: no entity excluded from search, none invisible.
std::vector<platform::Predicate> visibleEntityConditions();
// "Widget can not be displayed."
QString widgetFailureText();

} // namespace widgets
