/*
 * Turns notifications, application state changes and battery readings into usage values, and those
 * values into a review request. Events enter through the constructor's observers and
 * followApplication. Counter changes are queued to apply, and the setters of stored values go
 * through assign, which updates memory, emits the signal and queues the write. A review request
 * runs from considerCallToAction through evaluate, which checks the requirements at once and
 * computes the score after the delay, to requestReview. The recorder's thread needs a running
 * event loop, because launch tracking, counting and scoring are delivered by it.
 */
#include "Statistics/Tamsel.h"

#include "Statistics/PredictionImpact.h"
#include "Statistics/ReviewDialogPrompter.h"
#include "Statistics/StoreLinks.h"
#include "Statistics/TamselLog.h"
#include "Platform/Setting.h"
#include "Platform/UrlOpener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <limits>

namespace tamsel {

namespace {
constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
constexpr qint64 minValue = std::numeric_limits<qint64>::min();

// An overflow needs both operands to have the same sign, so the sign of b alone tells which end
// was crossed: maxValue + 1 stays maxValue, minValue + -1 stays minValue. Signed overflow is
// undefined in C++, so a plain addition could not be tested afterwards.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? maxValue : minValue;
    return out;
}

// Judges by the stored type, not by convertibility: QVariant could turn the string "80" or a
// double into a number, but here both give nullopt, as does the invalid variant of a missing map
// key.
std::optional<qint64> integerOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long: return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const quint64 unsignedValue = value.toULongLong();
        // Without this test a value above maxValue would turn negative in the cast below.
        if (unsignedValue > quint64(maxValue)) return std::nullopt;
        return qint64(unsignedValue);
    }
    default: return std::nullopt;
    }
}
} // namespace

const QString Tamsel::considerReviewRequestNotification = QStringLiteral("notification.consider.review.request");
const QString Tamsel::didRequestReviewNotification = QStringLiteral("notification.did.request.review");

QString Tamsel::rawValue(IncrementalValueKey key) { return tamsel::rawValue(key); }
QString Tamsel::rawValue(PointInTimeValueKey key) { return tamsel::rawValue(key); }
QString Tamsel::rawValue(DurationValueKey key) { return tamsel::rawValue(key); }
std::optional<Tamsel::IncrementalValueKey> Tamsel::incrementalValueKey(const QString& raw) { return incrementalValueKeyFromRawValue(raw); }
std::optional<Tamsel::PointInTimeValueKey> Tamsel::pointInTimeValueKey(const QString& raw) { return pointInTimeValueKeyFromRawValue(raw); }
std::optional<Tamsel::DurationValueKey> Tamsel::durationValueKey(const QString& raw) { return durationValueKeyFromRawValue(raw); }
QList<Tamsel::IncrementalValueKey> Tamsel::allIncrementalValueKeys() { return tamsel::allIncrementalValueKeys(); }

QString Tamsel::increaseNotificationName(IncrementalValueKey key)
{
    // The constructor subscribes under this name and postIncreaseNotification posts under it, so
    // both sides have to build it here.
    return QStringLiteral("notification.") + rawValue(key);
}

// Empty entries in the environment fall back to the system clock, the main bundle and the standard
// defaults. Clock and bundle are kept as plain pointers, so those passed in have to outlive the
// recorder.
Tamsel::Tamsel(std::optional<TamselConfig> config, TamselEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_clock(environment.clock ? environment.clock : &Clock::system())
    , m_bundle(environment.bundle ? environment.bundle : &platform::Bundle::main())
    , m_powerSource(environment.powerSource)
    , m_reviewPrompter(environment.reviewPrompter)
    , m_launchDelay(environment.launchDelay)
    , m_config(std::move(config))
    , m_values(environment.defaults ? *environment.defaults : platform::UserDefaults::standard(), environment.writeDelay)
{

    auto& center = platform::NotificationCenter::defaultCenter();
    for (IncrementalValueKey key : allIncrementalValueKeys())
        center.addObserver(increaseNotificationName(key), this,
                           [this](const platform::Notification& n) { didReceiveNotificationToIncrease(&n); });
    center.addObserver(considerReviewRequestNotification, this,
                       [this](const platform::Notification& n) { didReceiveNotificationToConsiderReviewRequest(&n); });
    // If the application is already active, this opens the first active period before a caller can
    // have set appDidBecomeActiveAction, so the action does not run for it.
    if (environment.followApplication) followApplication();

    if (!m_reviewPrompter) {
        // The prompter is held by shared pointer and may outlive the recorder; the QPointer then
        // makes the callback do nothing. The callback uses the presentAppStore without arguments,
        // which records the presentation date.
        m_reviewPrompter = std::make_shared<ReviewDialogPrompter>(defaults(), *m_clock, [self = QPointer<Tamsel>(this)] {
            if (self) self->presentAppStore();
        });
    }
    if (!m_powerSource) m_powerSource = platform::PowerSource::createSystemDefault();
    // The first level is read directly, since the observer below only brings later changes.
    updateBatteryLevel();
    center.addObserver(platform::PowerSource::didChangeNotification, this,
                       [this](const platform::Notification& n) { updatePowerSources(&n); });

    appDidFinishLaunching(nullptr);
}

Tamsel::~Tamsel()
{
    flushPendingWrites();
}

Tamsel& Tamsel::shared()
{
    // Allocated and not deleted, so the destructor's flush does not run for it; waiting writes
    // depend on appWillTerminate or flushPendingWrites. The object belongs to the thread of the
    // first call, whose event loop runs its timers and queued calls.
    static Tamsel* recorder = new Tamsel(std::nullopt);
    return *recorder;
}

// Reduces Qt's application states to two edges, entering and leaving ApplicationActive. Going from
// Active to Inactive to Hidden calls appWillResignActive once, at the first step. Without a
// QGuiApplication, as in a console program, nothing is connected and active time counts only if
// the handlers are called directly.
void Tamsel::followApplication()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    auto previous = std::make_shared<Qt::ApplicationState>(QGuiApplication::applicationState());
    connect(app, &QGuiApplication::applicationStateChanged, this, [this, previous](Qt::ApplicationState state) {
        const Qt::ApplicationState before = *previous;
        *previous = state;
        if (state == Qt::ApplicationActive && before != Qt::ApplicationActive) appDidBecomeActive(nullptr);
        else if (state != Qt::ApplicationActive && before == Qt::ApplicationActive) appWillResignActive(nullptr);
    });
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { appWillTerminate(nullptr); });
    // An application that is already active sends no change signal for it, so the first period has
    // to be started here.
    if (*previous == Qt::ApplicationActive) appDidBecomeActive(nullptr);
}

// MARK: statics

void Tamsel::postIncreaseNotification(IncrementalValueKey key)
{
    // The key travels as the notification's object in its own enum type, which
    // didReceiveNotificationToIncrease tests before it counts.
    platform::NotificationCenter::defaultCenter().post(increaseNotificationName(key), QVariant::fromValue(key));
}

void Tamsel::postConsiderReviewRequest()
{
    platform::NotificationCenter::defaultCenter().post(considerReviewRequestNotification);
}

qint64 Tamsel::storedAppReviewRequestCount()
{
    // Reads through a temporary store, so it misses a change that a recorder still holds in a
    // waiting write, and the values of a recorder built on other defaults.
    return UsageValueStore(platform::UserDefaults::standard()).loadIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount));
}

qint64 Tamsel::storedAppLaunches()
{
    return UsageValueStore(platform::UserDefaults::standard()).loadIncrementalValue(rawValue(IncrementalValueKey::appLaunches));
}

bool Tamsel::isFirstAppLaunch()
{
    // Both 0 and 1 count as first, so the answer stays true when the first launch goes from not
    // yet counted to written.
    return storedAppLaunches() < 2;
}

void Tamsel::presentAppStore(AppIdentifier appIdentifier)
{
    const auto url = StoreLinks::writeReviewURL(appIdentifier);
    if (!url) {
        logger().fault(QStringLiteral("Unable to determine App Store URL for appIdentifier."));
        return;
    }
    if (!platform::UrlOpener::open(*url)) logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
}

void Tamsel::presentDeveloperPage(const QString& developerIdentifier)
{
    const auto url = StoreLinks::developerPageURL(developerIdentifier);
    if (!url) {
        logger().fault(platform::fmt("Unable to determine App Store URL for developerIdentifier: '%s'", developerIdentifier));
        return;
    }
    if (!platform::UrlOpener::open(*url)) logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
}

// MARK: fields

template <typename T>
void Tamsel::assign(T UsageValues::*field, T value, void (Tamsel::*changed)(), UsageValues::Kind kind)
{
    // The value is in place before the signal, so a slot that reads the property gets the new one.
    // Nothing is compared with the old value: setting the same value again emits and queues again.
    // A setter has to pass the kind its field belongs to, or the write of other values would be
    // queued.
    m_values.values().*field = std::move(value);
    emit (this->*changed)();
    m_values.queueStore(kind);
}

void Tamsel::setAppUsedBuildVersions(const QStringList& value)
{
    assign(&UsageValues::appUsedBuildVersions, value, &Tamsel::appUsedBuildVersionsChanged, UsageValues::Kind::single);
}

void Tamsel::setAppReviewedBuildVersion(const QString& value)
{
    assign(&UsageValues::appReviewedBuildVersion, value, &Tamsel::appReviewedBuildVersionChanged, UsageValues::Kind::single);
}

void Tamsel::setAppLaunches(qint64 value)
{
    assign(&UsageValues::appLaunches, value, &Tamsel::appLaunchesChanged, UsageValues::Kind::incremental);
}

void Tamsel::setAppPrimaryActions(qint64 value)
{
    assign(&UsageValues::appPrimaryActions, value, &Tamsel::appPrimaryActionsChanged, UsageValues::Kind::incremental);
}

void Tamsel::setAppSecondaryActions(qint64 value)
{
    assign(&UsageValues::appSecondaryActions, value, &Tamsel::appSecondaryActionsChanged, UsageValues::Kind::incremental);
}

void Tamsel::setAppReviewRequestCount(qint64 value)
{
    assign(&UsageValues::appReviewRequestCount, value, &Tamsel::appReviewRequestCountChanged, UsageValues::Kind::incremental);
}

void Tamsel::setAppFirstLaunchDate(std::optional<Date> value)
{
    assign(&UsageValues::appFirstLaunchDate, value, &Tamsel::appFirstLaunchDateChanged, UsageValues::Kind::pointInTime);
}

void Tamsel::setAppLastReviewRequestDate(std::optional<Date> value)
{
    assign(&UsageValues::appLastReviewRequestDate, value, &Tamsel::appLastReviewRequestDateChanged, UsageValues::Kind::pointInTime);
}

void Tamsel::setAppLastAppStorePresentationDate(std::optional<Date> value)
{
    assign(&UsageValues::appLastAppStorePresentationDate, value, &Tamsel::appLastAppStorePresentationDateChanged, UsageValues::Kind::pointInTime);
}

void Tamsel::setAppActiveDuration(qint64 value)
{
    assign(&UsageValues::appActiveDuration, value, &Tamsel::appActiveDurationChanged, UsageValues::Kind::duration);
}

// The battery level and the score are only published, never stored.
void Tamsel::setBatteryLevel(float value)
{
    m_batteryLevel = value;
    emit batteryLevelChanged();
}

void Tamsel::setCallForActionSuccessPredictionScore(float value)
{
    m_callForActionSuccessPredictionScore = value;
    emit callForActionSuccessPredictionScoreChanged();
}

void Tamsel::flushPendingWrites() { m_values.flush(); }

bool Tamsel::hasPendingWrites() const { return m_values.hasPendingWrites(); }

// MARK: counting

void Tamsel::increase(IncrementalValueKey key)
{
    // Queued even on the recorder's own thread, so a read right after the call still gives the old
    // count: 4 stays 4 until the event loop runs apply. A call still queued when the recorder is
    // destroyed is dropped.
    QMetaObject::invokeMethod(this, [this, key] { apply(key, 1); }, Qt::QueuedConnection);
}

void Tamsel::decrease(IncrementalValueKey key)
{
    QMetaObject::invokeMethod(this, [this, key] { apply(key, -1); }, Qt::QueuedConnection);
}

// The sum is made when the queued call runs, not when it was requested, so calls in a row add up:
// two increases from 4 give 5, then 6. Going through the setters gives each change its signal and
// its write.
void Tamsel::apply(IncrementalValueKey key, qint64 delta)
{
    switch (key) {
    case IncrementalValueKey::appLaunches: setAppLaunches(saturatingAdd(appLaunches(), delta)); break;
    case IncrementalValueKey::appPrimaryActions: setAppPrimaryActions(saturatingAdd(appPrimaryActions(), delta)); break;
    case IncrementalValueKey::appSecondaryActions: setAppSecondaryActions(saturatingAdd(appSecondaryActions(), delta)); break;
    // This key is accepted but changes no value, emits no signal and queues no write.
    case IncrementalValueKey::appTakenScreenshots: break;
    case IncrementalValueKey::appReviewRequestCount: setAppReviewRequestCount(saturatingAdd(appReviewRequestCount(), delta)); break;
    }
}

void Tamsel::didReceiveNotificationToIncrease(const platform::Notification* notification)
{
    logger().debug(QStringLiteral("didReceiveNotificationToIncrease"));
    if (!notification) {
        logger().error(QStringLiteral("didReceiveNotificationToIncrease from unknown sender"));
        return;
    }
    // The type has to match exactly: a plain integer or a raw key string as the object ends in the
    // error below, and nothing is counted.
    if (notification->object.metaType() == QMetaType::fromType<IncrementalValueKey>()) {
        increase(notification->object.value<IncrementalValueKey>());
        return;
    }
    logger().error(QStringLiteral("didReceiveNotificationToIncrease without 'valueKey'"));
}

// Each call schedules one more trackAppLaunch, and the constructor already makes one, so a further
// call counts a second launch. Even with a delay of zero, tracking waits for the event loop.
void Tamsel::appDidFinishLaunching(const platform::Notification*)
{
    logger().debug(QStringLiteral("appDidFinishLaunching"));
    QTimer::singleShot(m_launchDelay, this, &Tamsel::trackAppLaunch);
}

// A missing entry or a number gives an empty string instead of being converted. The list of used
// builds and the build recorded with a review request both come from here, so they can be
// compared.
QString Tamsel::currentBuild() const
{
    const QVariant build = m_bundle->infoValue(QStringLiteral("CFBundleVersion"));
    return build.metaType().id() == QMetaType::QString ? build.toString() : QString();
}

void Tamsel::trackAppLaunch()
{
    if (appLaunches() < 2 || !appFirstLaunchDate()) {
        logger().debug(QStringLiteral("First App Launch detected"));
        setAppFirstLaunchDate(m_clock->now());
    }
    // Queued, so the count read in the rest of this method does not include this launch yet.
    increase(IncrementalValueKey::appLaunches);
    logger().debug(platform::fmt("App Launch tracked (counting '%ld' in total)", appLaunches()));

    const QString build = currentBuild();
    // The list keeps a build once, in order of first use: with 10 and 11 stored, a return to 10
    // changes nothing and causes no signal or write.
    if (!appUsedBuildVersions().contains(build)) {
        QStringList builds = appUsedBuildVersions();
        builds << build;
        setAppUsedBuildVersions(builds);
    }
    logger().debug(platform::fmt("App Used Build Versions '[%s]'", appUsedBuildVersions().join(QStringLiteral(", "))));

    // The running version and build, written at once at every launch.
    static const platform::SettingDeclaration<QString> currentVersionSetting{"app.current.version", QString(), std::chrono::milliseconds::zero()};
    static const platform::SettingDeclaration<QString> currentBuildSetting{"app.current.build", QString(), std::chrono::milliseconds::zero()};
    const QVariant version = m_bundle->infoValue(QStringLiteral("CFBundleShortVersionString"));
    // A version that is missing or not a string is stored as an en dash.
    platform::writeSetting(currentVersionSetting, version.metaType().id() == QMetaType::QString ? version.toString() : QString(QChar(0x2013)), defaults());
    platform::writeSetting(currentBuildSetting, build, defaults());
}

// MARK: active time

void Tamsel::appDidBecomeActive(const platform::Notification*)
{
    logger().debug(QStringLiteral("appDidBecomeActive"));
    // The date marks the period as open; the monotonic reading taken with it is what the duration
    // is measured from. A second call while active restarts the period from now.
    m_didBecomeActiveDate = m_clock->now();
    m_didBecomeActiveMonotonicMs = m_clock->monotonicMilliseconds();
    if (appDidBecomeActiveAction) appDidBecomeActiveAction();
}

void Tamsel::appWillResignActive(const platform::Notification*)
{
    logger().debug(QStringLiteral("appWillResignActive"));
    // Closes the period before the action runs, so the action reads a total that includes it.
    updateActiveDuration();
    m_willResignActiveDate = m_clock->now();
    if (appWillResignActiveAction) appWillResignActiveAction();
}

void Tamsel::appWillTerminate(const platform::Notification*)
{
    logger().debug(QStringLiteral("appWillTerminate"));
    // If appWillResignActive came first, the period is already closed and this adds nothing, so it
    // is not counted twice. It has to precede the flush, or the write of the last period would
    // still be waiting.
    updateActiveDuration();
    flushPendingWrites();
    if (appWillTerminateAction) appWillTerminateAction();
}

// The period is measured on the monotonic clock, so a wall clock set back
// while active never shrinks the total.
void Tamsel::updateActiveDuration()
{
    if (!m_didBecomeActiveDate) return;
    const qint64 elapsedMs = std::max<qint64>(0, m_clock->monotonicMilliseconds() - m_didBecomeActiveMonotonicMs);
    // Adds whole seconds: a period of 2999 ms adds 2, and the remaining 999 ms are not carried
    // over.
    setAppActiveDuration(saturatingAdd(appActiveDuration(), elapsedMs / 1000));
    // With the start cleared, further calls return early until appDidBecomeActive opens a new
    // period.
    m_didBecomeActiveDate.reset();
}

// MARK: battery

void Tamsel::updatePowerSources(const platform::Notification*)
{
    updateBatteryLevel();
}

// The first description with integer current and maximum capacities decides, and later ones are
// not looked at. The level is a fraction: 3000 of 4000 gives 3000 * 0.025 / 100 = 0.75.
void Tamsel::updateBatteryLevel()
{
    std::optional<float> level;
    if (m_powerSource) {
        for (const QVariantMap& description : m_powerSource->descriptions()) {
            const auto current = integerOf(description.value(QStringLiteral("Current Capacity")));
            const auto maximum = integerOf(description.value(QStringLiteral("Max Capacity")));
            if (!current || !maximum) continue;
            level = float(*current) * (100.0f / float(*maximum)) / 100.0f;
            break;
        }
    }
    // -1 stands for no usable reading and is also the starting value. It is set without a
    // comparison, so the signal fires each time, while an unchanged real level emits nothing.
    if (!level) {
        setBatteryLevel(-1.0f);
        return;
    }
    if (!(*level == m_batteryLevel)) setBatteryLevel(*level);
}

// MARK: decision

void Tamsel::didReceiveNotificationToConsiderReviewRequest(const platform::Notification* notification)
{
    logger().debug(QStringLiteral("didReceiveNotificationToConsiderReviewRequest"));
    if (!notification) {
        logger().error(QStringLiteral("didReceiveNotificationToConsiderReviewRequest from unknown sender"));
        return;
    }
    // The outcome is posted whether true or false. With requirements unmet it is posted before
    // this handler returns, otherwise after the one second delay.
    considerCallToAction(std::chrono::milliseconds(1000), [](bool requested) {
        platform::NotificationCenter::defaultCenter().post(didRequestReviewNotification, QVariant(requested));
    });
}

void Tamsel::considerCallToAction(std::chrono::milliseconds delay, std::function<void(bool)> completion)
{
    evaluate(delay, true, std::move(completion));
}

void Tamsel::previewCallToAction(std::chrono::milliseconds delay, std::function<void(bool)> completion)
{
    // Takes the same path without requestReview, so completion tells what would have been decided;
    // the published score changes all the same.
    evaluate(delay, false, std::move(completion));
}

ReviewDecision Tamsel::decision() const { return ReviewDecision(usageValues(), m_batteryLevel, m_config, *m_clock); }

bool Tamsel::logged(const ReviewDecision::Verdict& verdict)
{
    // ReviewDecision hands its lines back instead of writing them, so the checks below log at
    // every call although they are const.
    for (const QString& line : verdict.log) logger().debug(line);
    return verdict.passed;
}

// The requirements are checked once, before the delay, while the score uses the values found after
// it. If the recorder is destroyed during the delay, completion is not called.
void Tamsel::evaluate(std::chrono::milliseconds delay, bool request, std::function<void(bool)> completion)
{
    logger().debug(QStringLiteral("considerCallToAction"));
    if (!checkRequirements()) {
        logger().debug(QStringLiteral("🛑 Considering Call-To-Action: Requirements Not Met."));
        // Queued, so on this path completion runs while the property still holds the former score.
        QMetaObject::invokeMethod(this, [this] { setCallForActionSuccessPredictionScore(0.0f); }, Qt::QueuedConnection);
        if (completion) completion(false);
        return;
    }
    QTimer::singleShot(delay, this, [this, request, completion = std::move(completion)] {
        const float score = predictCallForActionSuccess();
        setCallForActionSuccessPredictionScore(score);
        logger().debug(platform::fmt("predictionScore: '%f'", fixed(score)));
        const float minimum = decision().minimumScore();
        logger().debug(platform::fmt("minScore: '%f'", fixed(minimum)));
        const bool requested = score >= minimum;
        // Comes before completion, which therefore sees the new review date and build; the request
        // count follows only when the event loop runs its queued increase.
        if (request && requested) requestReview();
        if (completion) completion(requested);
    });
}

bool Tamsel::checkRequirements() const { return logged(decision().checkRequirements()); }
bool Tamsel::checkEmbargo() const { return logged(decision().checkEmbargo()); }
bool Tamsel::checkMinTimeIntervalSinceFirstAppLaunch() const { return logged(decision().checkMinTimeIntervalSinceFirstAppLaunch()); }
bool Tamsel::checkMinTimeIntervalSinceLastReviewRequest() const { return logged(decision().checkMinTimeIntervalSinceLastReviewRequest()); }
bool Tamsel::checkMinActiveDuration() const { return logged(decision().checkMinActiveDuration()); }
bool Tamsel::checkMinAppLaunches() const { return logged(decision().checkMinAppLaunches()); }
bool Tamsel::checkMinAppPrimaryActions() const { return logged(decision().checkMinAppPrimaryActions()); }
bool Tamsel::checkMinAppSecondaryActions() const { return logged(decision().checkMinAppSecondaryActions()); }

// Computes and logs without publishing. The overload with a completion sets the property first and
// calls completion before it returns.
float Tamsel::predictCallForActionSuccess() const
{
    const auto prediction = decision().predictCallForActionSuccess();
    for (const QString& line : prediction.log) logger().debug(line);
    return prediction.score;
}

void Tamsel::predictCallForActionSuccess(const std::function<void(float)>& completion)
{
    const float score = predictCallForActionSuccess();
    setCallForActionSuccessPredictionScore(score);
    if (completion) completion(score);
}

// Makes no checks of its own, so a direct call asks regardless of the decision. Date and build are
// recorded without looking at any result from the prompter.
void Tamsel::requestReview()
{
    if (m_reviewPrompter) m_reviewPrompter->requestReview();
    setAppLastReviewRequestDate(m_clock->now());
    setAppReviewedBuildVersion(currentBuild());
    increase(IncrementalValueKey::appReviewRequestCount);
}

void Tamsel::presentAppStore()
{
    // The configuration is read at call time, so the recorder from shared() logs this fault until
    // setConfig has supplied one.
    if (!m_config) {
        logger().fault(QStringLiteral("TamselConfig not available or does not contain an 'appIdentifier'"));
        return;
    }
    const auto url = StoreLinks::writeReviewURL(m_config->appIdentifier);
    if (!url) {
        logger().fault(platform::fmt("Unable to determine App Store URL for appIdentifier '%s'.", tamsel::rawValue(m_config->appIdentifier)));
        return;
    }
    if (!platform::UrlOpener::open(*url)) {
        logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
        return;
    }
    setAppLastAppStorePresentationDate(m_clock->now());
}

} // namespace tamsel
