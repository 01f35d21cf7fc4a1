#include "Platform/LocalSocketServer.h"

#include "Platform/LocalSocket.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <utility>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr std::chrono::milliseconds retryAfterRunningOutOfDescriptors{100};
} // namespace

LocalSocketServer::LocalSocketServer(QObject* parent) : QObject(parent) {}

LocalSocketServer::~LocalSocketServer() { close(); }

bool LocalSocketServer::listen(const QString& path)
{
    close();
    const auto address = localsocket::address(path, &m_errorString);
    if (!address) return false;
    const int fd = localsocket::create();
    if (fd < 0) {
        m_errorString = localsocket::errorText(errno);
        return false;
    }
    // The file bind makes takes the socket's mode (less the umask): private from the start,
    // with no moment in which another user could connect. bind never follows a symbolic link
    // and fails on anything already on the path.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        m_errorString = localsocket::errorText(errno);
        ::close(fd);
        return false;
    }
    struct stat status{};
    ::lstat(QFile::encodeName(path).constData(), &status);
    m_socketFile = {status.st_dev, status.st_ino};
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); // accept returns when no connection is waiting
    m_fd = fd;
    m_path = path;
    m_errorString.clear();
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalSocketServer::accept);
    return true;
}

void LocalSocketServer::close()
{
    if (m_fd < 0) return;
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    // Only the file this server made: never one that took its place.
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat status{};
    if (::lstat(encoded.constData(), &status) == 0 && std::pair(status.st_dev, status.st_ino) == m_socketFile) ::unlink(encoded.constData());
    qDeleteAll(m_pending);
    m_pending.clear();
}

bool LocalSocketServer::removeStaleSocket(const QString& path, QString* error)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status{};
    if (::lstat(encoded.constData(), &status) != 0) return errno == ENOENT;
    if (status.st_uid != ::geteuid() || S_ISDIR(status.st_mode)) {
        if (error) *error = QStringLiteral("'%1' is not a file of this user's").arg(path);
        return false;
    }
    if (::unlink(encoded.constData()) == 0 || errno == ENOENT) return true;
    if (error) *error = localsocket::errorText(errno);
    return false;
}

void LocalSocketServer::accept()
{
    const QPointer<LocalSocketServer> alive(this);
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE) {
                // The waiting connection stays queued; trying again at once would spin until a descriptor is free.
                m_notifier->setEnabled(false);
                QTimer::singleShot(retryAfterRunningOutOfDescriptors, m_notifier, [this, notifier = m_notifier] {
                    if (m_notifier == notifier) notifier->setEnabled(true);
                });
            }
            return; // none left (EAGAIN)
        }
        if (!localsocket::peerIsCurrentUser(fd)) {
            ::close(fd);
            continue;
        }
        m_pending.append(new LocalSocketConnection(fd, this));
        emit newConnection();
        if (!alive || m_fd < 0) return;
    }
}

LocalSocketConnection* LocalSocketServer::nextPendingConnection()
{
    return m_pending.isEmpty() ? nullptr : m_pending.takeFirst();
}

} // namespace platform
