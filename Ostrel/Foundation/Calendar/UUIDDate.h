#pragma once
// An identified, optional date: one cell of a month grid (no date: a placeholder).
// The identifier keeps list rows stable when a view diffs them.
#include <QDateTime>
#include <QList>
#include <QUuid>
#include <optional>

namespace ostrel {

struct UUIDDate {
    QUuid id;
    std::optional<QDateTime> date;

    // A text that is no UUID (or none) gives a fresh random identifier.
    explicit UUIDDate(const std::optional<QString>& uuidString = std::nullopt, std::optional<QDateTime> date = std::nullopt);

    bool operator==(const UUIDDate& other) const { return id == other.id && date == other.date; }
};

size_t qHash(const UUIDDate& value, size_t seed = 0);

// A random (version 4) UUID from the process's seeded generator: as unique as
// QUuid::createUuid() for identifying rows, without a system call for each of
// the hundred a month grid makes.
QUuid randomUuid();

// [UUIDDate].dates: one entry per record, absent dates kept as absent entries.
QList<std::optional<QDateTime>> dates(const QList<UUIDDate>& records);

} // namespace ostrel
