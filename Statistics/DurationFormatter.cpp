/*
 * Splits whole seconds from the largest unit down and stops after two units or at the first gap,
 * dropping the remainder without rounding.
 */
#include "Statistics/DurationFormatter.h"

#include <QStringList>
#include <cmath>

namespace tamsel {

std::optional<QString> DurationFormatter::string(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15) return std::nullopt;
    const bool negative = seconds < 0;
    qint64 rest = qint64(std::trunc(std::fabs(seconds)));
    struct Unit { qint64 size; const char* singular; const char* plural; };
    const Unit units[] = {{86400, "day", "days"}, {3600, "hr", "hr"}, {60, "min", "min"}, {1, "sec", "sec"}};
    QStringList parts;
    for (const Unit& unit : units) {
        const qint64 count = rest / unit.size;
        rest %= unit.size;
        if (parts.isEmpty() && count == 0) continue;
        if (parts.size() == 2) break;
        if (count != 0 || !parts.isEmpty()) {
            // A zero unit after the first one ends the text: 86460 seconds give "1 day", not "1
            // day, 1 min".
            if (count == 0) break;
            parts << QString::number(count) + u' ' + QString::fromLatin1(count == 1 ? unit.singular : unit.plural);
        }
    }
    // Less than one second lands here, so -0.5 gives "0 sec" without a minus sign.
    if (parts.isEmpty()) return QStringLiteral("0 sec");
    return (negative ? QStringLiteral("-") : QString()) + parts.join(QStringLiteral(", "));
}

} // namespace tamsel
