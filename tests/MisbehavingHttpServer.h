#pragma once
// An HTTP server on 127.0.0.1 that answers every request with a body that never ends, or with
// a few bytes and then nothing, or with a byte now and then. What it sends is bounded
// (`maximumBytes`), so that a transfer that is never cut off cannot fill the memory.
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace testsupport {

class MisbehavingHttpServer {
public:
    enum class Kind { endless, endlessChunked, declaredTooLong, stalling, trickling };
    explicit MisbehavingHttpServer(Kind kind) : m_kind(kind)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] {
                m_request += m_socket->readAll();
                // Answers once the whole request is there (a post's body is "[]").
                if (!m_answering && m_request.contains("\r\n\r\n") && (!m_request.startsWith("POST") || m_request.endsWith("[]"))) answer();
            });
            QObject::connect(m_socket, &QTcpSocket::bytesWritten, m_socket, [this] { if (m_socket->bytesToWrite() == 0) more(); });
            QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] { closedByClient = true; });
        });
        QObject::connect(&m_trickle, &QTimer::timeout, [this] { if (m_socket && sent < maximumBytes) send("x"); });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/cover.png").arg(m_server.serverPort())); }
    static constexpr qint64 maximumBytes = 64 * 1024 * 1024;
    qint64 sent = 0;
    bool closedByClient = false;

private:
    void send(const QByteArray& data)
    {
        sent += data.size();
        m_socket->write(data);
    }
    void answer()
    {
        m_answering = true;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        if (m_kind == Kind::endlessChunked) head += "Transfer-Encoding: chunked\r\n";
        if (m_kind == Kind::declaredTooLong) head += "Content-Length: 1000000000\r\n";
        m_socket->write(head + "Connection: close\r\n\r\n");
        if (m_kind == Kind::stalling) send("first bytes, then nothing");
        if (m_kind == Kind::trickling) m_trickle.start(20);
        more();
    }
    // The next piece of an endless body, once the last one has gone out.
    void more()
    {
        if (!m_answering || sent >= maximumBytes || m_socket->state() != QAbstractSocket::ConnectedState) return;
        const QByteArray piece(64 * 1024, 'x');
        if (m_kind == Kind::endless || m_kind == Kind::declaredTooLong) send(piece);
        if (m_kind == Kind::endlessChunked) send(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    }
    Kind m_kind;
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_request;
    bool m_answering = false;
    QTimer m_trickle;
};

} // namespace testsupport
