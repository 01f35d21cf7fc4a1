#pragma once
// An entity the user copied, by its joinedUnicodes, and how often. The list is
// stored as compact JSON: [{"joinedUnicodes":"U+0041","count":3}].
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glyphary {

struct FrequentlyUsedItem {
    QString joinedUnicodes;
    qint64 count = 0;

    bool operator==(const FrequentlyUsedItem&) const = default;

    // Nothing (after an error line) when a text cannot be encoded.
    static std::optional<QByteArray> encode(const QList<FrequentlyUsedItem>& items);
    // Nothing for no data or data that is no JSON array. A malformed element is
    // logged and left out; the valid ones are kept.
    static std::optional<QList<FrequentlyUsedItem>> decode(const std::optional<QByteArray>& data);
};

} // namespace glyphary
