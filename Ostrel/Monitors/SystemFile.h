#pragma once
// Reading the kernel's text files (/proc, /sys) below a root folder, so that a
// fixture tree can stand in for the machine. "/" is the machine itself.
#include <QByteArray>
#include <QString>
#include <optional>

namespace ostrel {

// <root>/<relative>, cleaned.
QString systemPath(const QString& root, const QString& relative);
// The whole file, or nothing when it cannot be opened (read until its end: /proc files report size 0).
std::optional<QByteArray> readSystemFile(const QString& root, const QString& relative);
// The file's first line as an unsigned decimal number; nothing when missing or not a number.
std::optional<quint64> readSystemNumber(const QString& root, const QString& relative);
// Processor indices of a kernel CPU list ("0-3,6"); the highest index + 1, nothing when malformed.
std::optional<int> cpuListBound(const QByteArray& list);

} // namespace ostrel
