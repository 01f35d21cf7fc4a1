#pragma once
// One running Glyphary per user. The first instance listens on a socket in
// $XDG_RUNTIME_DIR (a folder only the user can enter; the socket file itself is the user's
// alone and only the user's processes are answered); a later launch hands its URLs to it
// and exits. Messages are small JSON arrays of strings, answered with "ok". A connection
// that has not sent its message within the idle timeout is closed, and only a few are
// open at once, so that idle connections cannot use up the process's file descriptors:
// when that many are open, the oldest that has sent nothing makes room for a new one,
// and a launch whose connection was closed before its answer connects again.
#include "Platform/LocalSocketServer.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace glyphary {

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);
    ~InstanceChannel() override;

    static QString defaultSocketPath();

    // Hands the URLs to a running instance within the timeout; true when one took them.
    bool sendToRunningInstance(const QStringList& urls, int timeoutMs = 2000) const;
    // Starts listening as the running instance; false when that is not possible.
    bool listen();

    static constexpr qsizetype maximumMessageSize = 64 * 1024;
    static constexpr int maximumOpenConnections = 8;
    static constexpr int defaultIdleTimeoutMs = 2000;
    static constexpr int maximumSendAttempts = 5;
    // How long a connection may take to send its message.
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }
    int openConnections() const { return m_openConnections; }

    // The URLs of one message line; nothing when it is not a JSON array of strings.
    static std::optional<QStringList> urlsFromMessage(const QByteArray& line);

signals:
    void urlsReceived(const QStringList& urls);

private:
    void accept();
    platform::LocalSocketConnection* connectionToDrop() const;
    QString m_socketPath;
    int m_idleTimeoutMs = defaultIdleTimeoutMs;
    int m_openConnections = 0;
    QList<platform::LocalSocketConnection*> m_waiting; // open, no whole message yet; oldest first
    bool m_full = false; // logs a burst of connections beyond the bound once
    platform::LocalSocketServer m_server;
};

} // namespace glyphary
