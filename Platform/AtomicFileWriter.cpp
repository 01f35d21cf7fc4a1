#include "Platform/AtomicFileWriter.h"

#include "Platform/FolderListing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString errnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

std::mutex g_injectionMutex;
std::optional<AtomicFileWriter::InjectedFailure> g_injected;

std::optional<AtomicFileWriter::InjectedFailure> injectedFailure()
{
    const std::lock_guard lock(g_injectionMutex);
    return g_injected;
}

// The temporary copy being filled; offset counts the bytes already in it.
struct Sink {
    int fd = -1;
    qint64 offset = 0;
    std::optional<AtomicFileWriter::InjectedFailure> failure = injectedFailure();

    // ::write, or what the injected failure makes of it.
    ssize_t writeSome(const char* data, size_t size)
    {
        using Kind = AtomicFileWriter::InjectedFailure::Kind;
        if (failure && failure->kind != Kind::noSpaceAtFlush) {
            const qint64 room = failure->afterBytes - offset;
            if (room <= 0) {
                errno = failure->kind == Kind::fileTooLarge ? EFBIG : ENOSPC;
                return -1;
            }
            if (qint64(size) > room) size = size_t(room);
        }
        return ::write(fd, data, size);
    }

    // Writes everything, retrying after interruptions and short writes.
    bool writeAll(const char* data, qsizetype left, int* code)
    {
        while (left > 0) {
            const ssize_t written = writeSome(data, size_t(left));
            if (written < 0) {
                if (errno == EINTR) continue;
                *code = errno;
                return false;
            }
            if (written == 0) {
                *code = ENOSPC;
                return false;
            }
            data += written;
            left -= written;
            offset += written;
        }
        return true;
    }

    bool sync(int* code)
    {
        if (failure && failure->kind == AtomicFileWriter::InjectedFailure::Kind::noSpaceAtFlush) {
            *code = ENOSPC;
            return false;
        }
        if (::fsync(fd) == 0) return true;
        *code = errno;
        return false;
    }
};

// A folder's entry changes reach the disk only when the folder itself is synced.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The process's umask, read without changing it (umask() would, for a moment, for every thread).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return mode_t(mask);
        }
    }
    return 022;
}

QString resolved(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? info.absoluteFilePath() : target;
}

} // namespace

QString AtomicFileWriter::temporaryPrefix(const QString& path) { return QFileInfo(path).fileName() + QStringLiteral(".saving-"); }

namespace {

// Fills a temporary copy beside the file through fill and renames it over the file.
bool replaceFile(const QString& path, const std::function<bool(Sink&, int*)>& fill, QString* error, AtomicFileWriter::Folder makeFolder)
{
    const QString target = resolved(path);
    const QString folder = QFileInfo(target).absolutePath();
    auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (makeFolder == AtomicFileWriter::Folder::make && !QDir().mkpath(folder))
        return fail(QStringLiteral("the folder '%1' cannot be made").arg(folder));

    QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + AtomicFileWriter::temporaryPrefix(target) + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    Sink sink;
    sink.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (sink.fd < 0) return fail(errnoText(errno));

    // A new file gets the usual permissions (what the umask leaves of 0666); a replaced one keeps its own.
    struct stat existing {};
    mode_t mode;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        mode = 0666 & ~currentUmask();
    }

    int code = 0;
    bool ok = ::fchmod(sink.fd, mode) == 0 || (code = errno, false);
    ok = ok && fill(sink, &code);
    ok = ok && sink.sync(&code);
    if (::close(sink.fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    ok = ok && (::rename(name.constData(), QFile::encodeName(target).constData()) == 0 || (code = errno, false));
    if (!ok) {
        ::unlink(name.constData());
        return fail(errnoText(code));
    }
    syncFolder(folder);
    return true;
}

} // namespace

bool AtomicFileWriter::write(const QString& path, const QByteArray& bytes, QString* error, Folder folder)
{
    return replaceFile(path, [&bytes](Sink& sink, int* code) { return sink.writeAll(bytes.constData(), bytes.size(), code); }, error, folder);
}

bool AtomicFileWriter::copy(const QString& source, const QString& path, QString* error, Folder folder)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (error) *error = QStringLiteral("'%1': %2").arg(source, errnoText(errno));
        return false;
    }
    const bool ok = replaceFile(path, [in](Sink& sink, int* code) {
        // 64 KiB at a time: the page cache keeps a written file in pieces the size of each
        // write, and a process that maps the file later (SQLite maps the catalogue copy) is
        // given a whole piece on each touch, so 1 MiB writes made a later start hold 4 MB
        // of the catalogue instead of the few hundred kB its queries read.
        QByteArray buffer(64 << 10, Qt::Uninitialized);
        for (;;) {
            const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
            if (got < 0) {
                if (errno == EINTR) continue;
                *code = errno;
                return false;
            }
            if (got == 0) return true;
            if (!sink.writeAll(buffer.constData(), qsizetype(got), code)) return false;
        }
    }, error, folder);
    ::close(in);
    return ok;
}

void AtomicFileWriter::setInjectedFailure(std::optional<InjectedFailure> failure)
{
    const std::lock_guard lock(g_injectionMutex);
    g_injected = failure;
}

int AtomicFileWriter::removeStaleCopies(const QString& path)
{
    const QString target = resolved(path);
    const QFileInfo info(target);
    const QString prefix = temporaryPrefix(target);
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-600);
    int removed = 0;
    const QDir folder(info.absolutePath());
    for (const QString& name : entryNames(folder, prefix, {}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QFileInfo copy(folder.filePath(name));
        // "<file>.saving-<pid>-XXXXXX"
        const QString rest = copy.fileName().mid(prefix.size());
        bool isNumber = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        const bool writerGone = !isNumber || pid <= 0 || pid == ::getpid() || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        if (!writerGone && copy.lastModified().toUTC() > oldest) continue;
        if (QFile::remove(copy.absoluteFilePath())) ++removed;
    }
    return removed;
}

} // namespace platform
