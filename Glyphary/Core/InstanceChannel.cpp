/*
 * Passes URLs from a later launch to the instance already running, over a local socket with one
 * newline-ended message and one answer per connection. The launching side uses
 * sendToRunningInstance; the running side calls listen, after which accept handles each connection
 * until it is answered, times out or is dropped. m_openConnections counts connections until their
 * destruction, while m_waiting holds just those without a whole message, and the two must be kept
 * in step wherever a connection ends.
 */
#include "Glyphary/Core/InstanceChannel.h"

#include "Glyphary/Core/AppLog.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Bundle.h"
#include "Platform/LocalSocketClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace glyphary {

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent) : QObject(parent), m_socketPath(std::move(socketPath))
{
    connect(&m_server, &platform::LocalSocketServer::newConnection, this, &InstanceChannel::accept);
}

InstanceChannel::~InstanceChannel() { m_server.close(); }

QString InstanceChannel::defaultSocketPath()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    return runtime + "/" + platform::Bundle::main().identifier() + ".instance";
}

bool InstanceChannel::sendToRunningInstance(const QStringList& urls, int timeoutMs) const
{
    const auto message = ostrel::data(urls);
    if (!message) return false;
    // One deadline covers all attempts: with 2000 ms, an attempt that took 1500 leaves 500 for the
    // rest.
    const QDeadlineTimer deadline(timeoutMs);
    for (int attempt = 1;; ++attempt) {
        platform::LocalSocketClient socket;
        // An expired deadline has 0 ms left, so the connection still gets 1 ms. Failing to connect
        // ends the call without another attempt.
        if (!socket.connectToServer(m_socketPath, int(std::max<qint64>(deadline.remainingTime(), 1)))) return false;
        // The newline ends the message; the receiver does not act before it has a whole line.
        if (socket.write(*message + '\n', int(deadline.remainingTime()))) {
            // Any answer is final: after "error" the same message is not sent again.
            if (const auto answer = socket.readLine(int(deadline.remainingTime()))) return answer->trimmed() == "ok";
        }
        // The instance closed the connection before it answered (it makes room for newer
        // connections when it is full): connect again while there is time.
        if (attempt == maximumSendAttempts || deadline.hasExpired()) return false;
    }
}

bool InstanceChannel::listen()
{
    // Never take the socket of an instance that still answers.
    platform::LocalSocketClient probe;
    if (probe.connectToServer(m_socketPath, 300)) return false;
    // What is left is a socket file of an instance that ended without closing it.
    QString error;
    // The order matters: binding a Unix socket fails while a file still exists at its path.
    if (platform::LocalSocketServer::removeStaleSocket(m_socketPath, &error) && m_server.listen(m_socketPath)) return true;
    if (error.isEmpty()) error = m_server.errorString();
    appLogger().error(platform::fmt("Unable to listen on '%s': %s", m_socketPath, error));
    return false;
}

std::optional<QStringList> InstanceChannel::urlsFromMessage(const QByteArray& line)
{
    return ostrel::stringArrayFrom(line.trimmed());
}

// Connections already being answered are not in m_waiting and so are never chosen; null means that
// there is no other kind.
platform::LocalSocketConnection* InstanceChannel::connectionToDrop() const
{
    // The oldest that has sent nothing, else the oldest that has not sent a whole message.
    for (platform::LocalSocketConnection* socket : m_waiting)
        if (socket->bytesAvailable() == 0) return socket;
    return m_waiting.isEmpty() ? nullptr : m_waiting.first();
}

void InstanceChannel::accept()
{
    // One signal may stand for several pending connections, so the queue is emptied.
    while (platform::LocalSocketConnection* socket = m_server.nextPendingConnection()) {
        if (m_openConnections >= maximumOpenConnections) {
            // A later launch always gets through: an idle connection makes room for it.
            platform::LocalSocketConnection* dropped = connectionToDrop();
            if (!std::exchange(m_full, true))
                appLogger().error(platform::fmt("Closed idle connections from other launches to take new ones: %ld are open already",
                    maximumOpenConnections));
            if (dropped) {
                m_waiting.removeOne(dropped);
                --m_openConnections;
                // Without this the destroyed handler below would count the same connection out
                // twice. With 8 open, the drop makes 7 and the new connection 8 again.
                dropped->disconnect(this);
                dropped->abort();
                dropped->deleteLater();
            } else {
                socket->abort(); // every open one is being answered; the launch connects again
                socket->deleteLater();
                continue;
            }
        }
        ++m_openConnections;
        m_waiting.append(socket);
        // By now the socket is only an address to look up, no longer an object to call. An
        // answered connection keeps its place in the count until this point.
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_waiting.removeOne(socket);
            if (--m_openConnections < maximumOpenConnections) m_full = false;
        });
        connect(socket, &platform::LocalSocketConnection::disconnected, socket, &QObject::deleteLater);
        // A child of the socket, so it cannot fire after the socket is gone.
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            appLogger().error(QStringLiteral("Closed a connection from another launch that sent no message in time"));
            socket->abort();
            socket->deleteLater();
        });
        deadline->start(m_idleTimeoutMs);
        connect(socket, &platform::LocalSocketConnection::readyRead, this, [this, socket, deadline] {
            // Tested before looking for a line, so a complete message above 65536 bytes is refused
            // too; exactly 65536 passes.
            if (socket->bytesAvailable() > maximumMessageSize) {
                appLogger().error(QStringLiteral("Dropped an oversized message from another launch"));
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            // One message per connection; the answer closes it.
            disconnect(socket, &platform::LocalSocketConnection::readyRead, this, nullptr);
            // From here on the connection can no longer be dropped to make room, nor closed by the
            // timer.
            m_waiting.removeOne(socket);
            deadline->stop();
            const auto urls = urlsFromMessage(socket->readLine());
            // The answer goes out before urlsReceived is emitted, so "ok" means that the message
            // was readable, not that the URLs have been opened.
            socket->write(urls ? "ok\n" : "error\n");
            socket->disconnectFromPeer();
            if (!urls) {
                appLogger().error(QStringLiteral("Dropped a malformed message from another launch"));
                return;
            }
            emit urlsReceived(*urls);
        });
    }
}

} // namespace glyphary
