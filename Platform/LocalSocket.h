#pragma once
// What both ends of a Unix-domain stream socket of ours share: the address of
// a socket file, and the checks that only the user's own sockets and processes
// are trusted, so that a socket another user placed on the path is never
// talked to and another user's process is never listened to.
#include <QString>
#include <optional>
#include <sys/un.h>

namespace platform::localsocket {

// The address of the socket file at path; nothing, with the reason, when the path is too long for one.
std::optional<sockaddr_un> address(const QString& path, QString* error);
// A new stream socket, closed on exec; -1 when the system has none left.
int create();
// Whether the process at the other end of a connected socket runs as this user.
bool peerIsCurrentUser(int fd);
// Whether path is a socket file owned by this user (a symbolic link is not followed).
bool isOwnSocketFile(const QString& path);
// The system's text for errno.
QString errorText(int error);

} // namespace platform::localsocket
