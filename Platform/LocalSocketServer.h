#pragma once
// Listens on a Unix-domain stream socket file that only this user may use
// (mode 0600, a socket of this user's), driven by the event loop. Connections
// from processes of other users are refused. The socket file is removed when
// the server closes.
#include "Platform/LocalSocketConnection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <sys/types.h>
#include <utility>

class QSocketNotifier;

namespace platform {

class LocalSocketServer : public QObject {
    Q_OBJECT
public:
    explicit LocalSocketServer(QObject* parent = nullptr);
    ~LocalSocketServer() override;

    // False, with errorString(), when anything is on the path already or it cannot be bound.
    bool listen(const QString& path);
    void close();
    bool isListening() const { return m_fd >= 0; }
    QString errorString() const { return m_errorString; }

    // Removes what a server that ended without closing left on the path. Only a file
    // of this user's is removed (a symbolic link itself, never what it points to);
    // false, with the reason, when something else is in the way.
    static bool removeStaleSocket(const QString& path, QString* error);

    // The next accepted connection, a child of the server; nullptr when there is none.
    LocalSocketConnection* nextPendingConnection();

signals:
    void newConnection();

private:
    void accept();
    int m_fd = -1;
    QString m_path;
    std::pair<dev_t, ino_t> m_socketFile{};
    QString m_errorString;
    QSocketNotifier* m_notifier = nullptr;
    QList<LocalSocketConnection*> m_pending;
};

} // namespace platform
