#include "Platform/AtomicFileWriter.h"

#include "Platform/FolderListing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString errnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Writes everything, retrying after interruptions and short writes.
bool writeAll(int fd, const QByteArray& bytes, int* code)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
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
    }
    return true;
}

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

bool AtomicFileWriter::write(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString target = resolved(path);
    const QString folder = QFileInfo(target).absolutePath();
    auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("the folder '%1' cannot be made").arg(folder));

    QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + temporaryPrefix(target) + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(errnoText(errno));

    // A new file gets the usual permissions (what the umask leaves of 0666); a replaced one keeps its own.
    struct stat existing {};
    mode_t mode;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        mode = 0666 & ~currentUmask();
    }

    int code = 0;
    bool ok = ::fchmod(fd, mode) == 0 || (code = errno, false);
    ok = ok && writeAll(fd, bytes, &code);
    ok = ok && (::fsync(fd) == 0 || (code = errno, false));
    if (::close(fd) != 0 && ok) {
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
