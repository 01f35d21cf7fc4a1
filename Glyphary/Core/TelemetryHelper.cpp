/*
 * Turns events of the application's life into analytics signals. The constructor builds the
 * client, starts the heartbeat timer and subscribes to notifications and application state
 * changes. From there the handlers ask for consent and pass the answer to sendSignal, which either
 * sends the signal or logs that it was dropped. Only the opt-out signal goes straight to the
 * client. Activation and deactivation share one throttle date, so they compete for the same hourly
 * slot.
 */
#include "Glyphary/Core/TelemetryHelper.h"

#include "Lumbra/Lumbra.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Statistics/AppIdentifier.h"
#include "Statistics/LanguageName.h"
#include "Statistics/Tamsel.h"

#include <QGuiApplication>

namespace glyphary {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::application, "TelemetryHelper");
    return log;
}
} // namespace

TelemetryHelper::Environment TelemetryHelper::defaultEnvironment()
{
    // The identifier's static keeps its first answer even when that answer is empty, so helpers
    // made later in the process see the same one. The endpoint and the clock are asked anew at
    // each call.
    return {
        [] {
            // Asked once and kept for the process.
            static const std::optional<QString> identifier = tamsel::analyticsIdentifier(tamsel::AppIdentifier::Glyphary);
            return identifier;
        },
        [] { return platform::AnalyticsClient::endpointFromSettings(); },
        [] { return QDateTime::currentDateTimeUtc(); },
    };
}

// An unset analyticsIdentifier function counts as no identifier and leaves m_manager null, and an
// unset endpoint function gives an empty URL. The now function has no such fallback and must be
// set, because considerActivityChange calls it directly.
TelemetryHelper::TelemetryHelper(Environment environment, QObject* parent) : QObject(parent), m_environment(std::move(environment))
{
    const auto identifier = m_environment.analyticsIdentifier ? m_environment.analyticsIdentifier() : std::nullopt;
    if (!identifier) {
        logger().fault(QStringLiteral("Tamsel is not aware of any TelemetryIdentifier for this app."));
    } else {
        platform::AnalyticsClient::Configuration configuration;
        configuration.appID = *identifier;
        configuration.defaultUser = lumbra::Lumbra::storedUserUUID();
        configuration.sendsNewSessionBeganSignal = false;
        configuration.endpoint = m_environment.endpoint ? m_environment.endpoint() : QUrl();
        m_manager = std::make_unique<platform::AnalyticsClient>(configuration, this);
    }

    startTimer();

    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(lumbra::userDidChangeAgreementToAnalytics, this,
        [this](const platform::Notification& n) { userDidChangeAgreementToAnalytics(n.object); });
    center.addObserver(tamsel::Tamsel::didRequestReviewNotification, this, [this](const platform::Notification& n) { didRequestReview(n.object); });
    // The cast gives null when no GUI application exists. The activation and termination signals
    // are then not connected, while the timer and the notifications still work.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) appDidBecomeActive();
            else if (state == Qt::ApplicationInactive) appWillResignActive();
        });
        connect(app, &QCoreApplication::aboutToQuit, this, &TelemetryHelper::appWillTerminate);
    }

    // Comes last because sendSignal needs m_manager. The launch does not touch the throttle date,
    // so an activation right after it is still reported.
    lumbra::Lumbra::checkAnalyticsConsent([this](bool consent) { sendSignal(consent, lumbra::TelemetrySignal::appLaunched); });
}

void TelemetryHelper::startTimer()
{
    logger().debug(QStringLiteral("startTimer"));
    // Calling this again starts a full interval from zero. Replacing the unique_ptr destroys the
    // old timer together with its connection, so two heartbeats never run side by side. The first
    // timeout comes 21600 s (six hours) after the start, not at launch.
    if (m_timer) m_timer->stop();
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(std::chrono::seconds(heartbeatSeconds));
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer.get(), &QTimer::timeout, this, &TelemetryHelper::timerUpdateAction);
    m_timer->start();
}

QMap<QString, QString> TelemetryHelper::payload()
{
    return {
        {QStringLiteral("languageCode"), tamsel::localizedLanguageName(QLocale())},
        {QStringLiteral("reviewRequestCount"), QString::number(tamsel::Tamsel::storedAppReviewRequestCount())},
    };
}

// m_manager is tested before canSend because it is null without an identifier. A false from send
// is logged the same way as a refused consent, so the log does not tell the causes apart.
void TelemetryHelper::sendSignal(bool allowed, lumbra::TelemetrySignal signal)
{
    const QString name = lumbra::rawValue(signal);
    // Without a configured client and an endpoint the signal goes nowhere: say so. The payload
    // is made only for a signal that leaves (naming the language loads the locale data).
    if (!allowed || !m_manager || !m_manager->canSend() || !m_manager->send(name, payload())) {
        logger().debug(platform::fmt("didNotSend signal '%s'", name));
        return;
    }
    logger().debug(platform::fmt("didSend signal '%s'", name));
}

void TelemetryHelper::timerUpdateAction()
{
    logger().debug(QStringLiteral("timerUpdateAction"));
    lumbra::Lumbra::checkAnalyticsConsent([this](bool consent) { sendSignal(consent, lumbra::TelemetrySignal::appIsRunning); });
}

void TelemetryHelper::appWillTerminate()
{
    logger().debug(QStringLiteral("appWillTerminate"));
    lumbra::Lumbra::checkAnalyticsConsent([this](bool consent) { sendSignal(consent, lumbra::TelemetrySignal::appWillTerminate); });
}

void TelemetryHelper::appDidBecomeActive()
{
    logger().debug(QStringLiteral("appDidBecomeActive"));
    considerActivityChange(lumbra::TelemetrySignal::appDidBecomeActive);
}

void TelemetryHelper::appWillResignActive() { considerActivityChange(lumbra::TelemetrySignal::appWillResignActive); }

void TelemetryHelper::considerActivityChange(lumbra::TelemetrySignal signal)
{
    const QDateTime now = m_environment.now();
    // With a signal let through at 12:00:00, one at 12:20:00 (1200 s) is dropped, whichever of the
    // two kinds it is, and one at 13:00:00 passes because 3600 is not below 3600. A dropped signal
    // leaves the date alone, so frequent switching does not extend the wait.
    if (m_lastActivityChangeSignalDate && m_lastActivityChangeSignalDate->secsTo(now) < activityThrottleSeconds) return;
    lumbra::Lumbra::checkAnalyticsConsent([this, signal](bool consent) { sendSignal(consent, signal); });
    // The date moves whatever the consent answer or the result of sending, so a refused signal
    // also uses up the hour.
    m_lastActivityChangeSignalDate = now;
}

void TelemetryHelper::userDidChangeAgreementToAnalytics(const QVariant& object)
{
    logger().debug(QStringLiteral("userDidChangeAgreementToAnalytics"));
    // The type must match exactly, since a QVariant holding another type would yield a
    // default-constructed pair instead of an error.
    if (object.metaType() != QMetaType::fromType<lumbra::AnalyticsAgreementChange>()) {
        logger().fault(QStringLiteral("'userDidChangeAgreementToAnalyticsNotification' did not contain an (Bool, Bool) object"));
        return;
    }
    const auto [previous, current] = object.value<lumbra::AnalyticsAgreementChange>();
    // The current choice decides first: (false, true) and (true, true) both report an opt-in,
    // (true, false) reports the opt-out, and (false, false) sends nothing.
    if (current) {
        lumbra::Lumbra::checkAnalyticsConsent([this](bool consent) { sendSignal(consent, lumbra::TelemetrySignal::userDidOptInToAnalytics); });
        return;
    }
    if (previous) {
        // The withdrawal itself is announced without the consent gate and without a payload.
        const QString name = lumbra::rawValue(lumbra::TelemetrySignal::userDidOptOutFromAnalytics);
        if (m_manager && m_manager->send(name, {})) logger().debug(platform::fmt("didSend signal '%s'", name));
        else logger().debug(platform::fmt("didNotSend signal '%s'", name));
    }
}

void TelemetryHelper::didRequestReview(const QVariant& object)
{
    logger().debug(QStringLiteral("didRequestReview"));
    // Checked before toBool, which would also convert numbers and strings. A false value is
    // accepted but sends nothing.
    if (object.metaType() != QMetaType::fromType<bool>()) {
        logger().error(QStringLiteral("didRequestReview received with unexpected object"));
        return;
    }
    if (object.toBool())
        lumbra::Lumbra::checkAnalyticsConsent([this](bool consent) { sendSignal(consent, lumbra::TelemetrySignal::appReviewRequested); });
}

} // namespace glyphary
