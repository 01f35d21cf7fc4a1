/*
 * Stateless helpers over the socket calls: they build an address, open a descriptor and compare
 * owners by effective user id.
 */
#include "Platform/LocalSocket.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::localsocket {

std::optional<sockaddr_un> address(const QString& path, QString* error)
{
    sockaddr_un result{};
    result.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // One byte of sun_path is kept for the ending zero: with room for 108 bytes, a path of 107
    // fits and one of 108 is refused.
    if (encoded.isEmpty() || encoded.contains('\0') || size_t(encoded.size()) >= sizeof(result.sun_path)) {
        if (error) *error = QStringLiteral("the socket path is empty or longer than %1 bytes").arg(sizeof(result.sun_path) - 1);
        return std::nullopt;
    }
    // The copy leaves out the ending zero, which is there because result starts zeroed.
    std::memcpy(result.sun_path, encoded.constData(), size_t(encoded.size()));
    return result;
}

int create() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

bool peerIsCurrentUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // The ids come from the kernel, not from anything the peer sends; a failed query counts as
    // another user.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == ::geteuid();
}

bool isOwnSocketFile(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return false;
    return S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid();
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace platform::localsocket
