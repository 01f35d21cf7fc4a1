#include "Ostrel/Foundation/Calendar/UUIDDate.h"

#include <QHashFunctions>

namespace ostrel {

UUIDDate::UUIDDate(const std::optional<QString>& uuidString, std::optional<QDateTime> date)
    : date(std::move(date))
{
    if (uuidString) id = QUuid::fromString(*uuidString);
    if (id.isNull()) id = QUuid::createUuid();
}

size_t qHash(const UUIDDate& value, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, value.id);
    if (!value.date) return combine(seed, 0);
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
