#pragma once
// The container an application shares with its widgets: $XDG_DATA_HOME/<identifier>/.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The group the application and its widgets share: the build's own.
QString sharedAppGroupIdentifier();

// The app groups this process may use (the build's own group by default).
QStringList entitledAppGroups();
void setEntitledAppGroups(const QStringList& identifiers);

// The container folder, made on first use; nothing when the process is not
// entitled to the group or the folder cannot be made.
std::optional<QString> containerPath(const QString& identifier);

} // namespace platform
