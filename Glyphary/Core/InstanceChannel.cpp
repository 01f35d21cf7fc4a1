#include "Glyphary/Core/InstanceChannel.h"

#include "Glyphary/Core/AppLog.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Platform/Bundle.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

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

void InstanceChannel::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maximumMessageSize) {
                appLogger().error(QStringLiteral("Dropped an oversized message from another launch"));
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            const QByteArray line = socket->readLine().trimmed();
            const auto urls = ostrel::stringArrayFrom(line);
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
