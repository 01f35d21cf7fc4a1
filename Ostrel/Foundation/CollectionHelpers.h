#pragma once
// Small list helpers: the elements that occur more than once, and a collection
// or nothing when it is empty.
#include <QHash>
#include <QList>
#include <optional>

namespace ostrel {

// Each repeated element once, in the order of its first occurrence.
template <typename T>
QList<T> duplicates(const QList<T>& list)
{
    QHash<T, int> counts;
    QList<T> out;
    for (const T& element : list)
        if (++counts[element] == 2) out << element;
    return out;
}

template <typename Collection>
std::optional<Collection> nilIfEmpty(const Collection& collection)
{
    if (collection.isEmpty()) return std::nullopt;
    return collection;
}

} // namespace ostrel
