#pragma once
// The root object of the network module: its transfers on one
// QNetworkAccessManager. Nothing outside this module includes Qt Network.
#include "Platform/NetworkModule.h"

#include <QNetworkAccessManager>
#include <QObject>

class QNetworkReply;

namespace platform {

class NetworkPlugin : public QObject, public NetworkModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHARY_NETWORK_MODULE_IID)
    Q_INTERFACES(platform::NetworkModule)
public:
    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, std::chrono::milliseconds timeout, QObject* context,
        Completion completion) override;
    void get(const QUrl& url, qint64 maximumBytes, QObject* context, Completion completion) override;

private:
    // maximumBytes < 0: the whole body.
    void finish(QNetworkReply* reply, qint64 maximumBytes, QObject* context, Completion completion);
    QNetworkAccessManager m_network;
};

} // namespace platform
