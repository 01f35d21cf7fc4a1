#pragma once
// A blocking client of a LocalSocketServer: connects to the socket file of a
// server run by this user, sends data and reads lines, each step within a
// timeout. Used by one thread at a time; any thread.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

class LocalSocketClient {
public:
    LocalSocketClient() = default;
    ~LocalSocketClient();
    LocalSocketClient(const LocalSocketClient&) = delete;
    LocalSocketClient& operator=(const LocalSocketClient&) = delete;

    // False when no server of this user's listens at path or it does not take the connection in time.
    bool connectToServer(const QString& path, int timeoutMs);
    // Sends all of data; false when the connection ended or the timeout passed first.
    bool write(const QByteArray& data, int timeoutMs);
    // The next line with its '\n'; nothing when the connection ends, the timeout passes or the
    // line grows beyond maximumLength first.
    std::optional<QByteArray> readLine(int timeoutMs, qsizetype maximumLength = 64 * 1024);
    // False once the server has closed the connection. Does not wait.
    bool isConnected() const;
    void close();

private:
    bool waitFor(short events, int remainingMs) const;
    int m_fd = -1;
    QByteArray m_buffer;
};

} // namespace platform
