/*
 * Maps each telemetry signal to its text and back through one table, so the three functions cannot
 * disagree on a name.
 */
#include "Lumbra/TelemetrySignal.h"

#include "Platform/EnumTable.h"

namespace lumbra {

namespace {
// rawValue() returns these texts and telemetrySignalFromRawValue() looks them up, so an edit here
// changes both directions.
constexpr platform::EnumTable<TelemetrySignal, const char*, 9> signalNames{{
    {TelemetrySignal::appLaunched, "app.launched"},
    {TelemetrySignal::appIsRunning, "app.is.running"},
    {TelemetrySignal::appDidBecomeActive, "app.did.become.active"},
    {TelemetrySignal::appWillResignActive, "app.will.resign.active"},
    {TelemetrySignal::appWillTerminate, "app.will.terminate"},
    {TelemetrySignal::appReviewRequested, "app.review.requested"},
    {TelemetrySignal::userDidOptInToAnalytics, "user.analytics.opt.in"},
    {TelemetrySignal::userDidOptOutFromAnalytics, "user.analytics.opt.out"},
    {TelemetrySignal::appDidPresentInAppEvent, "in.app.event.presented"},
}};
// Stops the build when the table fails the completeness check; a tenth signal needs a row above
// and a size of 10.
static_assert(platform::isComplete(signalNames));
} // namespace

QString rawValue(TelemetrySignal signal) { return platform::rawTextIn(signalNames, signal); }

QList<TelemetrySignal> allTelemetrySignals() { return platform::allCasesIn(signalNames); }

std::optional<TelemetrySignal> telemetrySignalFromRawValue(const QString& value) { return platform::caseWithRawTextIn(signalNames, value); }

} // namespace lumbra
