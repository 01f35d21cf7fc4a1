/*
 * Maps each widget family to its raw text and back through one table, and to its frame size.
 */
#include "Platform/WidgetHost/WidgetFamily.h"

#include "Platform/EnumTable.h"

namespace platform {
namespace {
constexpr EnumTable<WidgetFamily, const char*, 3> families{{
    {WidgetFamily::systemSmall, "systemSmall"},
    {WidgetFamily::systemMedium, "systemMedium"},
    {WidgetFamily::systemLarge, "systemLarge"},
}};
static_assert(isComplete(families));
} // namespace

QString rawValue(WidgetFamily family) { return rawTextIn(families, family); }

std::optional<WidgetFamily> widgetFamilyFromRawValue(const QString& rawValue)
{
    return caseWithRawTextIn(families, rawValue);
}

QSize widgetSize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall: return {170, 170};
    case WidgetFamily::systemMedium: return {364, 170};
    case WidgetFamily::systemLarge: return {364, 382};
    }
    // Only a value outside the enumerators, such as a cast integer, gets here; it is given the
    // small size.
    return {170, 170};
}

} // namespace platform
