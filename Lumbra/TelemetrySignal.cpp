#include "Lumbra/TelemetrySignal.h"

namespace lumbra {

QString rawValue(TelemetrySignal signal)
{
    switch (signal) {
    case TelemetrySignal::appLaunched: return QStringLiteral("app.launched");
    case TelemetrySignal::appIsRunning: return QStringLiteral("app.is.running");
    case TelemetrySignal::appDidBecomeActive: return QStringLiteral("app.did.become.active");
    case TelemetrySignal::appWillResignActive: return QStringLiteral("app.will.resign.active");
    case TelemetrySignal::appWillTerminate: return QStringLiteral("app.will.terminate");
    case TelemetrySignal::appReviewRequested: return QStringLiteral("app.review.requested");
    case TelemetrySignal::userDidOptInToAnalytics: return QStringLiteral("user.analytics.opt.in");
    case TelemetrySignal::userDidOptOutFromAnalytics: return QStringLiteral("user.analytics.opt.out");
    case TelemetrySignal::appDidPresentInAppEvent: return QStringLiteral("in.app.event.presented");
    }
    return {};
}

QList<TelemetrySignal> allTelemetrySignals()
{
    return {TelemetrySignal::appLaunched, TelemetrySignal::appIsRunning, TelemetrySignal::appDidBecomeActive,
        TelemetrySignal::appWillResignActive, TelemetrySignal::appWillTerminate, TelemetrySignal::appReviewRequested,
        TelemetrySignal::userDidOptInToAnalytics, TelemetrySignal::userDidOptOutFromAnalytics,
        TelemetrySignal::appDidPresentInAppEvent};
}

std::optional<TelemetrySignal> telemetrySignalFromRawValue(const QString& value)
{
    for (const TelemetrySignal signal : allTelemetrySignals())
        if (rawValue(signal) == value) return signal;
    return std::nullopt;
}

} // namespace lumbra
