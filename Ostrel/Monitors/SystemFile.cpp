/*
 * Reads small kernel text files below a chosen root and parses two simple formats, a number and a
 * processor list. The number reader builds on the file reader, which builds on the path function;
 * the list parser works on bytes the caller already has.
 */
#include "Ostrel/Monitors/SystemFile.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace ostrel {

QString systemPath(const QString& root, const QString& relative)
{
    // An empty root means "/"; cleaning folds the doubled slash that a root of "/" produces.
    return QDir::cleanPath((root.isEmpty() ? QStringLiteral("/") : root) + u'/' + relative);
}

std::optional<QByteArray> readSystemFile(const QString& root, const QString& relative)
{
    QFile file(systemPath(root, relative));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes;
    while (true) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    return bytes;
}

std::optional<quint64> readSystemNumber(const QString& root, const QString& relative)
{
    const auto bytes = readSystemFile(root, relative);
    if (!bytes) return std::nullopt;
    bool ok = false;
    const quint64 value = bytes->split('\n').value(0).trimmed().toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

std::optional<int> cpuListBound(const QByteArray& list)
{
    const QByteArray text = list.trimmed();
    if (text.isEmpty()) return std::nullopt;
    int bound = 0;
    // For "0-3,6" the bound becomes 4, then 7. One bad element, such as "3-1" or an empty one,
    // rejects the whole list.
    for (const QByteArray& range : text.split(',')) {
        const QList<QByteArray> ends = range.split('-');
        if (ends.size() > 2) return std::nullopt;
        bool ok = false;
        const int last = ends.last().toInt(&ok);
        if (!ok || last < 0 || last > 65535) return std::nullopt;
        if (ends.size() == 2) {
            const int first = ends.first().toInt(&ok);
            if (!ok || first > last) return std::nullopt;
        }
        bound = std::max(bound, last + 1);
    }
    return bound;
}

} // namespace ostrel
