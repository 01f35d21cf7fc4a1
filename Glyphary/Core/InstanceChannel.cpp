#include "Glyphary/Core/InstanceChannel.h"

#include "Glyphary/Core/AppLog.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Bundle.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace glyphary {

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent) : QObject(parent), m_socketPath(std::move(socketPath))
{
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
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
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs)) return false;
    const auto message = ostrel::data(urls);
    if (!message) return false;
    socket.write(*message + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    }
    return socket.readLine().trimmed() == "ok";
}

bool InstanceChannel::listen()
{
    // Never take the socket of an instance that still answers.
    QLocalSocket probe;
    probe.connectToServer(m_socketPath);
    if (probe.waitForConnected(300)) return false;
    // What is left is a socket file of an instance that ended without closing it.
    QLocalServer::removeServer(m_socketPath);
    if (m_server.listen(m_socketPath)) return true;
    appLogger().error(platform::fmt("Unable to listen on '%s': %s", m_socketPath, m_server.errorString()));
    return false;
}

std::optional<QStringList> InstanceChannel::urlsFromMessage(const QByteArray& line)
{
    return ostrel::stringArrayFrom(line.trimmed());
}

void InstanceChannel::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (m_openConnections >= maximumOpenConnections) {
            if (!std::exchange(m_refusing, true))
                appLogger().error(platform::fmt("Refused connections from other launches: %ld are open already", maximumOpenConnections));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_openConnections;
        connect(socket, &QObject::destroyed, this, [this] {
            if (--m_openConnections < maximumOpenConnections) m_refusing = false;
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            appLogger().error(QStringLiteral("Closed a connection from another launch that sent no message in time"));
            socket->abort();
            socket->deleteLater();
        });
        deadline->start(m_idleTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, deadline] {
            if (socket->bytesAvailable() > maximumMessageSize) {
                appLogger().error(QStringLiteral("Dropped an oversized message from another launch"));
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            // One message per connection; the answer closes it.
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            deadline->stop();
            const auto urls = urlsFromMessage(socket->readLine());
            socket->write(urls ? "ok\n" : "error\n");
            socket->flush();
            socket->disconnectFromServer();
            if (!urls) {
                appLogger().error(QStringLiteral("Dropped a malformed message from another launch"));
                return;
            }
            emit urlsReceived(*urls);
        });
    }
}

} // namespace glyphary
