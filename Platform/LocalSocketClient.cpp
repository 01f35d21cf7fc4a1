/*
 * Opens a connection after checking who owns the other end, then moves bytes over a non-blocking
 * descriptor, turning each would-block into a poll bounded by the caller's deadline.
 * connectToServer has to succeed before write or readLine can do anything. Bytes received past the
 * end of a line stay in m_buffer for the next readLine; close drops them along with the
 * descriptor.
 */
#include "Platform/LocalSocketClient.h"

#include "Platform/LocalSocket.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

LocalSocketClient::~LocalSocketClient() { close(); }

void LocalSocketClient::close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_buffer.clear();
}

bool LocalSocketClient::connectToServer(const QString& path, int timeoutMs)
{
    // This also empties the buffer, so leftover bytes of an earlier connection are not read as the
    // new server's.
    close();
    // A socket of another user's on the path is never talked to.
    if (!localsocket::isOwnSocketFile(path)) return false;
    const auto address = localsocket::address(path, nullptr);
    if (!address) return false;
    m_fd = localsocket::create();
    if (m_fd < 0) return false;
    // A blocking connect waits while the server's backlog is full, for at most the send timeout.
    const int ms = std::max(timeoutMs, 1); // a zero timeout would wait for ever
    // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
    const timeval timeout{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    int result;
    do {
        result = ::connect(m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    } while (result != 0 && errno == EINTR);
    // The file check above looked at the path; this one looks at the process that took the
    // connection.
    if (result != 0 || !localsocket::peerIsCurrentUser(m_fd)) {
        close();
        return false;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    return true;
}

bool LocalSocketClient::waitFor(short events, int remainingMs) const
{
    pollfd entry{m_fd, events, 0};
    int result;
    do {
        result = ::poll(&entry, 1, remainingMs);
    } while (result < 0 && errno == EINTR);
    // A hang-up or socket error also counts as ready; the caller's next send or recv then reports
    // it.
    return result > 0;
}

bool LocalSocketClient::write(const QByteArray& data, int timeoutMs)
{
    if (m_fd < 0) return false;
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype sent = 0;
    while (sent < data.size()) {
        // The socket may take only a part: of 10 bytes, perhaps 6 now and 4 on the next round.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which by default
        // ends the process.
        const ssize_t written = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLOUT, int(deadline.remainingTime()))) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> LocalSocketClient::readLine(int timeoutMs, qsizetype maximumLength)
{
    if (m_fd < 0) return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // With "ab\ncd" buffered, end is 2: "ab\n" is returned and "cd" is kept.
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = m_buffer.left(end + 1);
            m_buffer.remove(0, end + 1);
            return line;
        }
        if (m_buffer.size() > maximumLength) return std::nullopt;
        char chunk[4096];
        const ssize_t received = ::recv(m_fd, chunk, sizeof(chunk), 0);
        if (received > 0) {
            m_buffer.append(chunk, received);
        } else if (received == 0) {
            return std::nullopt;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // After a timeout the partial line remains in m_buffer, so a later call can complete
            // it.
            if (!waitFor(POLLIN, int(deadline.remainingTime()))) return std::nullopt;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool LocalSocketClient::isConnected() const
{
    if (m_fd < 0) return false;
    char byte;
    // MSG_PEEK leaves the byte for readLine. Zero means the stream has ended; unread data still
    // counts as connected.
    const ssize_t received = ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (received > 0) return true;
    return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

} // namespace platform
