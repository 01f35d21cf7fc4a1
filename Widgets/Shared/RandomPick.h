#pragma once
// An index drawn uniformly from 0 up to a count: 32-bit draws below the
// remainder of 2^32 by the count are drawn again, so no index is favoured.
#include <QRandomGenerator>
#include <QtGlobal>
#include <optional>

namespace widgets {

// Nothing for a count of 0 (or less).
std::optional<qsizetype> randomIndex(QRandomGenerator& generator, qsizetype count);

template <typename List>
std::optional<typename List::value_type> randomElement(QRandomGenerator& generator, const List& list)
{
    const auto index = randomIndex(generator, list.size());
    if (!index) return std::nullopt;
    return list.at(*index);
}

} // namespace widgets
