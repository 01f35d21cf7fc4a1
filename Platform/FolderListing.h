#pragma once
// The names in a folder that begin and end with given texts, sorted. A plain
// comparison rather than a wildcard filter: a name holding "[" or "*" matches
// as it stands, and no pattern is compiled (listing at start stays cheap).
#include <QDir>
#include <QStringList>
#include <QStringView>

namespace platform {

QStringList entryNames(const QDir& dir, QStringView prefix, QStringView suffix, QDir::Filters filters = QDir::Files);

} // namespace platform
