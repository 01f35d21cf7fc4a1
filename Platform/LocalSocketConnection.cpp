/*
 * Moves bytes between a non-blocking socket and two buffers as the notifiers fire. Incoming data
 * goes through receive into m_input and is announced after each chunk, whole line or not. Outgoing
 * data is appended to m_output and sent at once; what the socket does not take waits for the write
 * notifier. A close requested by either end, or a socket error, ends in abort, which emits
 * disconnected.
 */
#include "Platform/LocalSocketConnection.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
// What one wake-up reads: a peer that keeps writing cannot hold the event loop.
constexpr size_t chunkSize = 64 * 1024;
} // namespace

LocalSocketConnection::LocalSocketConnection(int fd, QObject* parent)
    : QObject(parent), m_fd(fd), m_readable(fd, QSocketNotifier::Read), m_writable(fd, QSocketNotifier::Write)
{
    // Off until send finds the socket full: a socket with free space is writable all the time and
    // would wake the event loop without pause.
    m_writable.setEnabled(false);
    connect(&m_readable, &QSocketNotifier::activated, this, &LocalSocketConnection::receive);
    connect(&m_writable, &QSocketNotifier::activated, this, &LocalSocketConnection::send);
}

LocalSocketConnection::~LocalSocketConnection()
{
    m_readable.setEnabled(false);
    m_writable.setEnabled(false);
    if (m_fd >= 0) ::close(m_fd);
}

QByteArray LocalSocketConnection::readLine()
{
    const qsizetype end = m_input.indexOf('\n');
    // With "a\nb" buffered the first call returns "a\n" and the second "b".
    const qsizetype length = end < 0 ? m_input.size() : end + 1;
    const QByteArray line = m_input.left(length);
    m_input.remove(0, length);
    return line;
}

void LocalSocketConnection::write(const QByteArray& data)
{
    if (m_fd < 0 || m_closing) return;
    m_output += data;
    send();
}

void LocalSocketConnection::disconnectFromPeer()
{
    if (m_fd < 0) return;
    m_closing = true;
    m_readable.setEnabled(false); // nothing more is read from a connection that is closing
    // Otherwise send calls abort when the last waiting byte has gone out.
    if (m_output.isEmpty()) abort();
}

void LocalSocketConnection::abort()
{
    if (m_fd < 0) return;
    m_readable.setEnabled(false);
    m_writable.setEnabled(false);
    ::close(m_fd);
    // Cleared before the signal, so a slot that calls abort or write again returns at the guard
    // and disconnected is not repeated. m_input is kept, so lines already received can still be
    // read.
    m_fd = -1;
    m_output.clear();
    emit disconnected();
}

void LocalSocketConnection::receive()
{
    char chunk[chunkSize];
    ssize_t received;
    do {
        received = ::recv(m_fd, chunk, sizeof(chunk), MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (received <= 0) {
        abort(); // the peer closed the connection, or it broke
        return;
    }
    m_input.append(chunk, received);
    emit readyRead();
}

void LocalSocketConnection::send()
{
    while (m_fd >= 0 && !m_output.isEmpty()) {
        const ssize_t sent = ::send(m_fd, m_output.constData(), size_t(m_output.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            m_output.remove(0, sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // If 60 of 100 bytes went out, the other 40 stay in m_output and this notifier calls
            // send again when there is room.
            m_writable.setEnabled(true);
            return;
        } else {
            abort();
            return;
        }
    }
    if (m_fd < 0) return;
    m_writable.setEnabled(false);
    if (m_closing) abort();
}

} // namespace platform
