/*
 * Picks a unit from an ascending table, scales and rounds the count to that unit's digits, then
 * joins the localized number and unit name. The setters' state steers this one call: the mask
 * limits the units, and the flags decide whether the unit is written and whether zero becomes a
 * word.
 */
#include "Ostrel/Monitors/ByteCountFormatter.h"

#include "Ostrel/Foundation/Corvale.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace ostrel {

namespace {
// Each unit with its size, the key of its name and its fraction digits.
struct UnitRow { unsigned bit; double size; const char* key; int decimals; };
// Must stay in ascending order: the search keeps the last unit that fits and takes the first
// allowed one as the smallest.
constexpr std::array<UnitRow, 7> units{{
    {ByteCountFormatter::useBytes, 1.0, "byte_count_bytes", 0},
    {ByteCountFormatter::useKB, 1e3, "byte_count_kb", 0},
    {ByteCountFormatter::useMB, 1e6, "byte_count_mb", 1},
    {ByteCountFormatter::useGB, 1e9, "byte_count_gb", 2},
    {ByteCountFormatter::useTB, 1e12, "byte_count_tb", 2},
    {ByteCountFormatter::usePB, 1e15, "byte_count_pb", 2},
    {ByteCountFormatter::useEB, 1e18, "byte_count_eb", 2},
}};

QString text(const char* key)
{
    return localized(QString::fromLatin1(key), Corvale::LocalizationTable::monitors);
}

QString unitName(const UnitRow& unit, double value)
{
    if (unit.bit == ByteCountFormatter::useBytes && std::fabs(value) == 1.0) return text("byte_count_byte");
    return text(unit.key);
}
} // namespace

QString ByteCountFormatter::stringFromByteCount(qint64 count) const
{
    const unsigned allowed = m_allowedUnits == 0 ? unsigned(useAll) : m_allowedUnits;
    const UnitRow* chosen = nullptr;
    const UnitRow* smallest = nullptr;
    // Converting before fabs avoids overflow for the lowest qint64, which has no positive
    // counterpart.
    const double magnitude = std::fabs(double(count));
    for (const UnitRow& unit : units) {
        if (!(allowed & unit.bit)) continue;
        if (!smallest) smallest = &unit;
        if (magnitude >= unit.size) chosen = &unit;
    }
    // Reached when the mask holds none of the seven known bits; kilobytes then serve.
    if (!smallest) smallest = &units[1];
    // With only megabytes allowed, 500 bytes reach no unit and come out as "0 MB".
    if (!chosen) chosen = smallest;

    if (count == 0 && m_allowsNonnumeric) {
        const UnitRow& zeroUnit = (allowed & useBytes) ? units[0] : *smallest;
        return m_includesUnit ? text("byte_count_zero") + u' ' + unitName(zeroUnit, 0) : text("byte_count_zero");
    }

    // For 1234567890 the unit is GB and scale is 100: 123.456… rounds to 123, giving 1.23.
    const double scale = std::pow(10.0, chosen->decimals);
    const double value = std::round(double(count) / chosen->size * scale) / scale;
    QString number = QLocale().toString(value, 'f', chosen->decimals);
    // Without this guard, 100 KB would lose its own zeros and read 1 KB.
    if (chosen->decimals > 0) {
        const QString point = QLocale().decimalPoint();
        while (number.endsWith(u'0')) number.chop(1);
        if (number.endsWith(point)) number.chop(point.size());
    }
    if (!m_includesUnit) return number;
    return number + u' ' + unitName(*chosen, value);
}

} // namespace ostrel
