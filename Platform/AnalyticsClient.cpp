/*
 * Builds one JSON signal per send() and hands it to the network module. endpointFromSettings()
 * turns the configured text into a URL, empty when missing or unusable, and canSend() refuses a
 * configuration whose endpoint is invalid. The return value of send() covers only the handover;
 * the outcome of the post is reported through finished(). The session identifier is made once in
 * the constructor, so signals from the same client share it.
 */
#include "Platform/AnalyticsClient.h"

#include "Platform/Log.h"
#include "Platform/NetworkModule.h"
#include "Platform/UserDefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace platform {
namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "AnalyticsClient");
    return log;
}

// The answer is not read; a server that sends an endless one or stalls is cut off.
constexpr NetworkModule::Limits answerLimits{64 * 1024, std::chrono::seconds(30), std::chrono::seconds(60)};
} // namespace

const SettingDeclaration<std::optional<QString>> AnalyticsClient::endpointSetting{"analytics.endpoint", std::nullopt, std::chrono::milliseconds::zero()};

QUrl AnalyticsClient::endpointFromSettings()
{
    const auto text = endpointSetting.read();
    if (!text) return {};
    const QUrl url(*text, QUrl::StrictMode);
    // Validity alone is not enough: a bare word such as "analytics" parses as a valid relative
    // URL, but has neither scheme nor host and is refused here.
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty()) {
        logger().error(fmt("Ignored the analytics endpoint '%s': not an http or https address", *text));
        return {};
    }
    return url;
}

AnalyticsClient::AnalyticsClient(Configuration configuration, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_sessionID(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

bool AnalyticsClient::send(const QString& signalType, const QMap<QString, QString>& payload)
{
    // This comes before networkModule(), so a client with nowhere to send never asks for the
    // module. The early returns do not emit finished().
    if (!canSend()) return false;
    QJsonObject payloadObject;
    for (auto it = payload.begin(); it != payload.end(); ++it) payloadObject.insert(it.key(), it.value());
    const QJsonObject signal{
        {"appID", m_configuration.appID},
        {"clientUser", m_configuration.defaultUser},
        {"sessionID", m_sessionID},
        {"type", signalType},
        {"payload", payloadObject},
        {"receivedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    NetworkModule* network = networkModule();
    if (!network) {
        logger().error(fmt("Unable to deliver signal '%s': networking is not available", signalType));
        return false;
    }
    // The body is an array even for a single signal.
    network->post(m_configuration.endpoint, "application/json", QJsonDocument(QJsonArray{signal}).toJson(QJsonDocument::Compact),
        answerLimits, this, [this, signalType](const NetworkModule::Outcome& outcome) {
            if (!outcome.succeeded) logger().error(fmt("Unable to deliver signal '%s': %s", signalType, outcome.errorString));
            emit finished(signalType, outcome.succeeded);
        });
    return true;
}

} // namespace platform
