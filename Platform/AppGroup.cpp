/*
 * Maps an app group identifier to a writable folder under the user's generic data location,
 * provided the group is on a process-wide list. The list starts with the build's own group and is
 * guarded by g_mutex; containerPath() works on a copy, so its file work runs without the lock.
 */
#include "Platform/AppGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#ifndef GLYPHARY_APP_GROUP
#define GLYPHARY_APP_GROUP "io.glyphary.shared"
#endif

namespace platform {
namespace {
QMutex g_mutex;
QStringList& groups()
{
    static QStringList list{sharedAppGroupIdentifier()};
    return list;
}
} // namespace

QString sharedAppGroupIdentifier() { return QStringLiteral(GLYPHARY_APP_GROUP); }

QStringList entitledAppGroups()
{
    QMutexLocker lock(&g_mutex);
    return groups();
}

void setEntitledAppGroups(const QStringList& identifiers)
{
    QMutexLocker lock(&g_mutex);
    groups() = identifiers;
}

std::optional<QString> containerPath(const QString& identifier)
{
    if (!entitledAppGroups().contains(identifier)) return std::nullopt;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return std::nullopt;
    const QString path = base + "/" + identifier;
    // mkpath() also succeeds for a folder that already exists, so write access is checked
    // separately.
    if (!QDir().mkpath(path) || !QFileInfo(path).isWritable()) return std::nullopt;
    return path;
}

} // namespace platform
