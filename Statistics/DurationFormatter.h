#pragma once
// Writes a time interval in at most two units out of day, hour, minute and
// second, in the short English style ("1 day, 2 hr", "5 min, 3 sec", "0 sec").
#include <QString>
#include <optional>

namespace tamsel {

class DurationFormatter {
public:
    // Nothing for an interval that is not finite or too large to count.
    static std::optional<QString> string(double seconds);
};

} // namespace tamsel
