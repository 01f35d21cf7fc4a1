#pragma once
// Replaces a file's contents in one step or not at all. The bytes go to a temporary
// copy beside the file; every write is checked, the copy is synced to the disk,
// renamed over the file and the folder synced after, so that a full disk, a size
// limit, a kill or a power loss leaves either the old file or the new one, whole.
// (QSaveFile of Qt 6.4 can commit a truncated file after a failed write.)
#include <QByteArray>
#include <QString>

namespace platform {

class AtomicFileWriter {
public:
    // True when the file now holds the bytes. Otherwise the old file is as it was and
    // *error says why. A symbolic link is followed; an existing file keeps its permissions.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);

    // Removes the temporary copies of the file that an interrupted write left behind:
    // those of a process that no longer runs, and any older than ten minutes.
    // Returns how many were removed.
    static int removeStaleCopies(const QString& path);

    // The name every temporary copy of the file starts with.
    static QString temporaryPrefix(const QString& path);
};

} // namespace platform
