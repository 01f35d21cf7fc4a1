#pragma once
// One running Glyphary per user. The first instance listens on a socket in
// $XDG_RUNTIME_DIR (a folder only the user can enter); a later launch hands its URLs to it
// and exits. Messages are small JSON arrays of strings, answered with "ok".
#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace glyphary {

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString socketPath = defaultSocketPath(), QObject* parent = nullptr);
    ~InstanceChannel() override;

    static QString defaultSocketPath();

    // Hands the URLs to a running instance; true when one took them.
    bool sendToRunningInstance(const QStringList& urls, int timeoutMs = 2000) const;
    // Starts listening as the running instance; false when that is not possible.
    bool listen();

    static constexpr qsizetype maximumMessageSize = 64 * 1024;

signals:
    void urlsReceived(const QStringList& urls);

private:
    void accept();
    QString m_socketPath;
    QLocalServer m_server;
};

} // namespace glyphary
