#pragma once
// The one table behind an enum with text raw values: each case beside its raw
// value, from which the raw value, the reverse lookup (exact, case-sensitive)
// and the list of all cases come.
#include <QLatin1String>
#include <QList>
#include <QString>
#include <cstddef>
#include <optional>

namespace ostrel {

template <typename E>
struct RawValueRow {
    E value;
    const char* raw;
};

template <typename E, std::size_t N>
QString rawValueIn(const RawValueRow<E> (&rows)[N], E value)
{
    for (const auto& row : rows)
        if (row.value == value) return QString::fromLatin1(row.raw);
    return {};
}

template <typename E, std::size_t N>
std::optional<E> caseIn(const RawValueRow<E> (&rows)[N], const QString& raw)
{
    for (const auto& row : rows)
        if (raw == QLatin1String(row.raw)) return row.value;
    return std::nullopt;
}

template <typename E, std::size_t N>
QList<E> allCasesIn(const RawValueRow<E> (&rows)[N])
{
    QList<E> list;
    for (const auto& row : rows) list << row.value;
    return list;
}

} // namespace ostrel
