#pragma once
// One table per enumeration with raw values: each case and its raw value on one
// line, in declaration order. The raw value, the list of all cases and the
// reverse lookup all come from that table. A table is checked at compile time
// to list every case once, in order (isComplete).
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

namespace platform {

template <typename Enum, typename Raw>
struct EnumCase {
    Enum value;
    Raw raw;
};

template <typename Enum, typename Raw, std::size_t N>
using EnumTable = std::array<EnumCase<Enum, Raw>, N>;

// True when the table lists the cases 0..N-1 in order, each once.
template <typename Enum, typename Raw, std::size_t N>
constexpr bool isComplete(const EnumTable<Enum, Raw, N>& table)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    return true;
}

template <typename Enum, typename Raw, std::size_t N>
constexpr Raw rawValueIn(const EnumTable<Enum, Raw, N>& table, Enum value)
{
    for (const auto& entry : table)
        if (entry.value == value) return entry.raw;
    return Raw{};
}

// Text raw values are Latin-1/UTF-8 literals: read back as a QString.
template <typename Enum, std::size_t N>
QString rawTextIn(const EnumTable<Enum, const char*, N>& table, Enum value)
{
    return QString::fromUtf8(rawValueIn(table, value));
}

template <typename Enum, typename Raw, std::size_t N>
QList<Enum> allCasesIn(const EnumTable<Enum, Raw, N>& table)
{
    QList<Enum> cases;
    cases.reserve(qsizetype(N));
    for (const auto& entry : table) cases.append(entry.value);
    return cases;
}

// The case whose raw value equals the given one exactly (for floats: NaN never matches).
template <typename Enum, typename Raw, std::size_t N>
constexpr std::optional<Enum> caseWithRawValueIn(const EnumTable<Enum, Raw, N>& table, Raw raw)
{
    for (const auto& entry : table)
        if (entry.raw == raw) return entry.value;
    return std::nullopt;
}

// The first case whose raw value (a record of several fields) satisfies the predicate.
template <typename Enum, typename Raw, std::size_t N, typename Predicate>
constexpr std::optional<Enum> caseWhereIn(const EnumTable<Enum, Raw, N>& table, Predicate predicate)
{
    for (const auto& entry : table)
        if (predicate(entry.raw)) return entry.value;
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::optional<Enum> caseWithRawTextIn(const EnumTable<Enum, const char*, N>& table, QStringView raw)
{
    for (const auto& entry : table)
        if (raw == QString::fromUtf8(entry.raw)) return entry.value;
    return std::nullopt;
}

} // namespace platform
