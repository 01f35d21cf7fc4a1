#pragma once
// Writes byte counts for people, in the user's language, in the file style (decimal units, 1 KB = 1000
// bytes): the largest allowed unit the count reaches, whole kilobytes, one
// decimal for megabytes, two from gigabytes on, trailing zeros dropped.
#include <QString>

namespace ostrel {

class ByteCountFormatter {
public:
    enum Unit : unsigned {
        useBytes = 1u << 0, useKB = 1u << 1, useMB = 1u << 2, useGB = 1u << 3,
        useTB = 1u << 4, usePB = 1u << 5, useEB = 1u << 6, useAll = 0xFFFFu,
    };

    // 0 means every unit.
    void setAllowedUnits(unsigned units) { m_allowedUnits = units; }
    void setIncludesUnit(bool includes) { m_includesUnit = includes; }
    // When on, zero is written as "Zero" and its unit instead of a number.
    void setAllowsNonnumericFormatting(bool allows) { m_allowsNonnumeric = allows; }

    QString stringFromByteCount(qint64 count) const;

private:
    unsigned m_allowedUnits = useAll;
    bool m_includesUnit = true;
    bool m_allowsNonnumeric = true;
};

} // namespace ostrel
