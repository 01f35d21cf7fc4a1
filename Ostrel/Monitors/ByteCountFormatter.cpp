#include "Ostrel/Monitors/ByteCountFormatter.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace ostrel {

namespace {
struct UnitRow { unsigned bit; double size; const char* name; int decimals; };
constexpr std::array<UnitRow, 7> units{{
    {ByteCountFormatter::useBytes, 1.0, "bytes", 0},
    {ByteCountFormatter::useKB, 1e3, "KB", 0},
    {ByteCountFormatter::useMB, 1e6, "MB", 1},
    {ByteCountFormatter::useGB, 1e9, "GB", 2},
    {ByteCountFormatter::useTB, 1e12, "TB", 2},
    {ByteCountFormatter::usePB, 1e15, "PB", 2},
    {ByteCountFormatter::useEB, 1e18, "EB", 2},
}};

QString unitName(const UnitRow& unit, double value)
{
    if (unit.bit == ByteCountFormatter::useBytes && std::fabs(value) == 1.0) return QStringLiteral("byte");
    return QString::fromLatin1(unit.name);
}
} // namespace

QString ByteCountFormatter::stringFromByteCount(qint64 count) const
{
    const unsigned allowed = m_allowedUnits == 0 ? unsigned(useAll) : m_allowedUnits;
    const UnitRow* chosen = nullptr;
    const UnitRow* smallest = nullptr;
    const double magnitude = std::fabs(double(count));
    for (const UnitRow& unit : units) {
        if (!(allowed & unit.bit)) continue;
        if (!smallest) smallest = &unit;
        if (magnitude >= unit.size) chosen = &unit;
    }
    if (!smallest) smallest = &units[1];
    if (!chosen) chosen = smallest;

    if (count == 0 && m_allowsNonnumeric) {
        const UnitRow& zeroUnit = (allowed & useBytes) ? units[0] : *smallest;
        return m_includesUnit ? QStringLiteral("Zero %1").arg(unitName(zeroUnit, 0)) : QStringLiteral("Zero");
    }

    const double scale = std::pow(10.0, chosen->decimals);
    const double value = std::round(double(count) / chosen->size * scale) / scale;
    QString number = QLocale().toString(value, 'f', chosen->decimals);
    if (chosen->decimals > 0) {
        const QString point = QLocale().decimalPoint();
        while (number.endsWith(u'0')) number.chop(1);
        if (number.endsWith(point)) number.chop(point.size());
    }
    if (!m_includesUnit) return number;
    return number + u' ' + unitName(*chosen, value);
}

} // namespace ostrel
