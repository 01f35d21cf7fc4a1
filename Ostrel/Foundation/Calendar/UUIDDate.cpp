/*
 * Gives each calendar record a parsed or random identifier and hashes it by the same two fields
 * that its equality compares.
 */
#include "Ostrel/Foundation/Calendar/UUIDDate.h"

#include <QHashFunctions>
#include <QRandomGenerator>

namespace ostrel {

UUIDDate::UUIDDate(const std::optional<QString>& uuidString, std::optional<QDateTime> date)
    : date(std::move(date))
{
    if (uuidString) id = QUuid::fromString(*uuidString);
    // The id is null here when there was no text, when the text did not parse, or when it spelled
    // the all-zero UUID.
    if (id.isNull()) id = randomUuid();
}

QUuid randomUuid()
{
    quint64 words[2];
    QRandomGenerator::global()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char*>(words), 16);
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // the RFC 4122 variant
    return QUuid::fromRfc4122(bytes);
}

size_t qHash(const UUIDDate& value, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, value.id);
    if (!value.date) return combine(seed, 0);
    // This 1, against the 0 above, separates a date at the epoch from no date.
    seed = combine(seed, 1);
    return combine(seed, value.date->toMSecsSinceEpoch());
}

QList<std::optional<QDateTime>> dates(const QList<UUIDDate>& records)
{
    QList<std::optional<QDateTime>> out;
    out.reserve(records.size());
    for (const UUIDDate& record : records) out << record.date;
    return out;
}

} // namespace ostrel
