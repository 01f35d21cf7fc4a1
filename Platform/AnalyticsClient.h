#pragma once
// The usage-analytics client: posts each signal with its payload as JSON to
// the endpoint named in the settings ("analytics.endpoint", an http or https
// address). No endpoint means nothing leaves the machine, and the network
// module is loaded only once there is a signal to post.
#include "Platform/Setting.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

class AnalyticsClient : public QObject {
    Q_OBJECT
public:
    struct Configuration {
        QString appID;
        QString defaultUser;
        bool sendsNewSessionBeganSignal = true;
        QUrl endpoint;
    };

    // Where signals go; set by hand, never written by the application.
    static const SettingDeclaration<std::optional<QString>> endpointSetting;
    // The endpoint from the standard defaults; empty when missing or not http(s).
    static QUrl endpointFromSettings();

    explicit AnalyticsClient(Configuration configuration, QObject* parent = nullptr);

    const Configuration& configuration() const { return m_configuration; }
    bool canSend() const { return m_configuration.endpoint.isValid() && !m_configuration.appID.isEmpty(); }
    QString sessionID() const { return m_sessionID; }

    // Posts the signal; false when there is nowhere to send it or no network module to send it with.
    bool send(const QString& signalType, const QMap<QString, QString>& payload);

signals:
    void finished(const QString& signalType, bool delivered);

private:
    Configuration m_configuration;
    QString m_sessionID;
};

} // namespace platform
