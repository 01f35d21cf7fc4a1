/*
 * Lists the corner positions in declaration order and gives each one its text name.
 */
#include "Ostrel/Style/RoundedCornerPosition.h"

namespace ostrel {

QList<RoundedCornerPosition> allRoundedCornerPositions()
{
    return {RoundedCornerPosition::none, RoundedCornerPosition::leading, RoundedCornerPosition::trailing, RoundedCornerPosition::all};
}

QString name(RoundedCornerPosition position)
{
    switch (position) {
    case RoundedCornerPosition::none: return QStringLiteral("none");
    case RoundedCornerPosition::leading: return QStringLiteral("leading");
    case RoundedCornerPosition::trailing: return QStringLiteral("trailing");
    case RoundedCornerPosition::all: return QStringLiteral("all");
    }
    // Reached only by a value that is none of the cases, which gets a null string.
    return {};
}

} // namespace ostrel
