#pragma once
// Replaces a file's contents in one step or not at all. The bytes go to a temporary
// copy beside the file; every write is checked, the copy is synced to the disk,
// renamed over the file and the folder synced after, so that a full disk, a size
// limit, a kill or a power loss leaves either the old file or the new one, whole.
// (QSaveFile of Qt 6.4 can commit a truncated file after a failed write.)
// Every file the programs write goes through here.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

class AtomicFileWriter {
public:
    // Whether a missing folder of the path is made (the program's own files) or is a
    // failure (a path the user chose).
    enum class Folder { make, mustExist };

    // True when the file now holds the bytes. Otherwise the old file is as it was and
    // *error says why in words ("No space left on device"). A symbolic link is
    // followed; an existing file keeps its permissions.
    static bool write(const QString& path, const QByteArray& bytes, QString* error, Folder folder = Folder::make);

    // The same for a copy of another file, read in pieces (a file too large to hold at once).
    static bool copy(const QString& source, const QString& path, QString* error, Folder folder = Folder::make);

    // Removes the temporary copies of the file that an interrupted write left behind:
    // those of a process that no longer runs, and any older than ten minutes.
    // Returns how many were removed.
    static int removeStaleCopies(const QString& path);

    // The name every temporary copy of the file starts with.
    static QString temporaryPrefix(const QString& path);

    // A failure the writer meets as if the system had reported it, for tests of every
    // caller: a write that stops short after afterBytes bytes of the file (then the
    // disk is full), a size limit at afterBytes (EFBIG), or a full disk when the copy
    // is synced. It applies to every write of the process until it is cleared.
    struct InjectedFailure {
        enum class Kind { shortWrite, fileTooLarge, noSpaceAtFlush };
        Kind kind = Kind::shortWrite;
        qint64 afterBytes = 0;
    };
    static void setInjectedFailure(std::optional<InjectedFailure> failure);

    // Sets a failure for its lifetime.
    class ScopedFailure {
    public:
        explicit ScopedFailure(InjectedFailure failure) { setInjectedFailure(failure); }
        ~ScopedFailure() { setInjectedFailure(std::nullopt); }
        ScopedFailure(const ScopedFailure&) = delete;
        ScopedFailure& operator=(const ScopedFailure&) = delete;
    };
};

} // namespace platform
