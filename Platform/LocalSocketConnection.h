#pragma once
// One connection a LocalSocketServer accepted, driven by the event loop: what
// arrives is buffered and announced by readyRead, what is written goes out as
// the socket takes it. disconnected is emitted once, when either end closes.
#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace platform {

class LocalSocketConnection : public QObject {
    Q_OBJECT
public:
    // Takes a connected, non-blocking socket.
    explicit LocalSocketConnection(int fd, QObject* parent = nullptr);
    ~LocalSocketConnection() override;

    bool isOpen() const { return m_fd >= 0; }
    qsizetype bytesAvailable() const { return m_input.size(); }
    bool canReadLine() const { return m_input.contains('\n'); }
    // The next line with its '\n', or all that arrived when there is no whole line.
    QByteArray readLine();
    void write(const QByteArray& data);
    // Closes the connection once everything written has gone out.
    void disconnectFromPeer();
    // Closes the connection at once, dropping what was not sent.
    void abort();

signals:
    void readyRead();
    void disconnected();

private:
    void receive();
    void send();
    int m_fd;
    QByteArray m_input;
    QByteArray m_output;
    bool m_closing = false;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
};

} // namespace platform
