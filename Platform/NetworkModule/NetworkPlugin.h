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
    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, const Limits& limits, QObject* context,
        Completion completion) override;
    void get(const QUrl& url, const Limits& limits, QObject* context, Completion completion) override;

private:
    void watch(QNetworkReply* reply, const Limits& limits, QObject* context, Completion completion);
    QNetworkAccessManager m_network;
};

} // namespace platform
