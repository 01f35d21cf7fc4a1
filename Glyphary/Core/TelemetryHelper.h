#pragma once
// Sends the anonymous usage signals of the application's life (launch, a
// six-hourly heartbeat, activation changes, termination, a requested review,
// the analytics choice) while the user agrees to analytics. Without an
// analytics identifier or an endpoint nothing is sent.
#include "Lumbra/TelemetrySignal.h"
#include "Platform/AnalyticsClient.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace glyphary {

class TelemetryHelper : public QObject {
    Q_OBJECT
public:
    struct Environment {
        std::function<std::optional<QString>()> analyticsIdentifier;
        std::function<QUrl()> endpoint;
        std::function<QDateTime()> now;
    };
    static Environment defaultEnvironment();

    static constexpr int heartbeatSeconds = 21600;
    static constexpr int activityThrottleSeconds = 3600;

    explicit TelemetryHelper(Environment environment = defaultEnvironment(), QObject* parent = nullptr);

    platform::AnalyticsClient* manager() const { return m_manager.get(); }
    std::optional<QDateTime> lastActivityChangeSignalDate() const { return m_lastActivityChangeSignalDate; }
    const QTimer* timer() const { return m_timer.get(); }

    void startTimer();
    void sendSignal(bool allowed, lumbra::TelemetrySignal signal);
    static QMap<QString, QString> payload();

    void appDidBecomeActive();
    void appWillResignActive();
    void appWillTerminate();
    void timerUpdateAction();
    void userDidChangeAgreementToAnalytics(const QVariant& object);
    void didRequestReview(const QVariant& object);

private:
    void considerActivityChange(lumbra::TelemetrySignal signal);

    Environment m_environment;
    std::unique_ptr<platform::AnalyticsClient> m_manager;
    std::optional<QDateTime> m_lastActivityChangeSignalDate;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace glyphary
