#pragma once
// The names of the usage-analytics signals the application sends (only with
// the user's consent, except the opt-out). Lumbra itself sends nothing.
#include <QList>
#include <QString>
#include <optional>

namespace lumbra {

enum class TelemetrySignal {
    appLaunched,
    appIsRunning,
    appDidBecomeActive,
    appWillResignActive,
    appWillTerminate,
    appReviewRequested,
    userDidOptInToAnalytics,
    userDidOptOutFromAnalytics,
    appDidPresentInAppEvent,
};

QString rawValue(TelemetrySignal signal);
// Exactly the nine raw values give a signal; anything else (other case too) gives nothing.
std::optional<TelemetrySignal> telemetrySignalFromRawValue(const QString& rawValue);
QList<TelemetrySignal> allTelemetrySignals();

} // namespace lumbra
