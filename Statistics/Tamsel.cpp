#include "Statistics/Tamsel.h"

#include "Statistics/PredictionImpact.h"
#include "Statistics/ReviewDialogPrompter.h"
#include "Statistics/StoreLinks.h"
#include "Statistics/TamselLog.h"
#include "Statistics/UrlOpener.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <limits>

namespace tamsel {

namespace {
constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
constexpr qint64 minValue = std::numeric_limits<qint64>::min();

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? maxValue : minValue;
    return out;
}

qint64 saturatingSubtract(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? maxValue : minValue;
    return out;
}

// Whole seconds toward zero; NaN asks for nothing, the infinities clamp.
qint64 wholeSeconds(double seconds)
{
    if (std::isnan(seconds)) return 0;
    if (seconds >= 9223372036854775807.0) return maxValue;
    if (seconds <= -9223372036854775808.0) return minValue;
    return qint64(std::trunc(seconds));
}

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
        if (unsignedValue > quint64(maxValue)) return std::nullopt;
        return qint64(unsignedValue);
    }
    default: return std::nullopt;
    }
}

const QString incrementalNames[] = {QStringLiteral("app.launches"), QStringLiteral("app.primary.actions"),
                                    QStringLiteral("app.secondary.actions"), QStringLiteral("app.taken.screenshots"),
                                    QStringLiteral("app.review.requests")};
const QString pointInTimeNames[] = {QStringLiteral("app.first.launch.date"), QStringLiteral("app.last.rr.date"),
                                    QStringLiteral("app.last.asp.date")};
const QString durationName = QStringLiteral("app.active.duration");
} // namespace

const QString Tamsel::considerReviewRequestNotification = QStringLiteral("notification.consider.review.request");
const QString Tamsel::didRequestReviewNotification = QStringLiteral("notification.did.request.review");

QString Tamsel::rawValue(IncrementalValueKey key) { return incrementalNames[int(key)]; }
QString Tamsel::rawValue(PointInTimeValueKey key) { return pointInTimeNames[int(key)]; }
QString Tamsel::rawValue(DurationValueKey) { return durationName; }

std::optional<Tamsel::IncrementalValueKey> Tamsel::incrementalValueKey(const QString& raw)
{
    for (IncrementalValueKey key : allIncrementalValueKeys())
        if (rawValue(key) == raw) return key;
    return std::nullopt;
}

std::optional<Tamsel::PointInTimeValueKey> Tamsel::pointInTimeValueKey(const QString& raw)
{
    for (auto key : {PointInTimeValueKey::appFirstLaunchDate, PointInTimeValueKey::appLastReviewRequestDate,
                     PointInTimeValueKey::appLastAppStorePresentationDate})
        if (rawValue(key) == raw) return key;
    return std::nullopt;
}

std::optional<Tamsel::DurationValueKey> Tamsel::durationValueKey(const QString& raw)
{
    if (raw == durationName) return DurationValueKey::appActiveDuration;
    return std::nullopt;
}

QList<Tamsel::IncrementalValueKey> Tamsel::allIncrementalValueKeys()
{
    return {IncrementalValueKey::appLaunches, IncrementalValueKey::appPrimaryActions, IncrementalValueKey::appSecondaryActions,
            IncrementalValueKey::appTakenScreenshots, IncrementalValueKey::appReviewRequestCount};
}

QString Tamsel::increaseNotificationName(IncrementalValueKey key)
{
    return QStringLiteral("notification.") + rawValue(key);
}

Tamsel::Tamsel(std::optional<TamselConfig> config, TamselEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_store(environment.defaults ? *environment.defaults : platform::UserDefaults::standard())
    , m_clock(environment.clock ? environment.clock : &Clock::system())
    , m_bundle(environment.bundle ? environment.bundle : &platform::Bundle::main())
    , m_powerSource(environment.powerSource)
    , m_reviewPrompter(environment.reviewPrompter)
    , m_writeDelay(environment.writeDelay)
    , m_launchDelay(environment.launchDelay)
{
    m_appUsedBuildVersions = m_store.loadUsedBuildVersions();
    m_appReviewedBuildVersion = m_store.loadReviewedBuildVersion();
    m_appLaunches = m_store.loadIncrementalValue(rawValue(IncrementalValueKey::appLaunches));
    m_appPrimaryActions = m_store.loadIncrementalValue(rawValue(IncrementalValueKey::appPrimaryActions));
    m_appSecondaryActions = m_store.loadIncrementalValue(rawValue(IncrementalValueKey::appSecondaryActions));
    m_appReviewRequestCount = m_store.loadIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount));
    m_appFirstLaunchDate = m_store.loadPointInTimeValue(rawValue(PointInTimeValueKey::appFirstLaunchDate));
    m_appLastReviewRequestDate = m_store.loadPointInTimeValue(rawValue(PointInTimeValueKey::appLastReviewRequestDate));
    m_appLastAppStorePresentationDate = m_store.loadPointInTimeValue(rawValue(PointInTimeValueKey::appLastAppStorePresentationDate));
    m_appActiveDuration = m_store.loadDurationValue(rawValue(DurationValueKey::appActiveDuration));

    m_config = std::move(config);
    m_batteryLevel = -1.0f;

    auto& center = platform::NotificationCenter::defaultCenter();
    for (IncrementalValueKey key : allIncrementalValueKeys())
        center.addObserver(increaseNotificationName(key), this,
                           [this](const platform::Notification& n) { didReceiveNotificationToIncrease(&n); });
    center.addObserver(considerReviewRequestNotification, this,
                       [this](const platform::Notification& n) { didReceiveNotificationToConsiderReviewRequest(&n); });
    if (environment.followApplication) followApplication();

    if (!m_reviewPrompter) {
        m_reviewPrompter = std::make_shared<ReviewDialogPrompter>(m_store.defaults(), *m_clock, [self = QPointer<Tamsel>(this)] {
            if (self) self->presentAppStore();
        });
    }
    if (!m_powerSource) m_powerSource = platform::PowerSource::createSystemDefault();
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
    static Tamsel* recorder = new Tamsel(std::nullopt);
    return *recorder;
}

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
    if (*previous == Qt::ApplicationActive) appDidBecomeActive(nullptr);
}

// MARK: statics

void Tamsel::postIncreaseNotification(IncrementalValueKey key)
{
    platform::NotificationCenter::defaultCenter().post(increaseNotificationName(key), QVariant::fromValue(key));
}

void Tamsel::postConsiderReviewRequest()
{
    platform::NotificationCenter::defaultCenter().post(considerReviewRequestNotification);
}

qint64 Tamsel::storedAppReviewRequestCount()
{
    return UsageValueStore(platform::UserDefaults::standard()).loadIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount));
}

qint64 Tamsel::storedAppLaunches()
{
    return UsageValueStore(platform::UserDefaults::standard()).loadIncrementalValue(rawValue(IncrementalValueKey::appLaunches));
}

bool Tamsel::isFirstAppLaunch()
{
    return storedAppLaunches() < 2;
}

void Tamsel::presentAppStore(AppIdentifier appIdentifier)
{
    const auto url = StoreLinks::writeReviewURL(appIdentifier);
    if (!url) {
        logger().fault(QStringLiteral("Unable to determine App Store URL for appIdentifier."));
        return;
    }
    if (!UrlOpener::open(*url)) logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
}

void Tamsel::presentDeveloperPage(const QString& developerIdentifier)
{
    const auto url = StoreLinks::developerPageURL(developerIdentifier);
    if (!url) {
        logger().fault(platform::fmt("Unable to determine App Store URL for developerIdentifier: '%s'", developerIdentifier));
        return;
    }
    if (!UrlOpener::open(*url)) logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
}

// MARK: fields

void Tamsel::setAppUsedBuildVersions(const QStringList& value)
{
    m_appUsedBuildVersions = value;
    emit changed();
    queueStore(Kind::single);
}

void Tamsel::setAppReviewedBuildVersion(const QString& value)
{
    m_appReviewedBuildVersion = value;
    emit changed();
    queueStore(Kind::single);
}

void Tamsel::setAppLaunches(qint64 value)
{
    m_appLaunches = value;
    emit changed();
    queueStore(Kind::incremental);
}

void Tamsel::setAppPrimaryActions(qint64 value)
{
    m_appPrimaryActions = value;
    emit changed();
    queueStore(Kind::incremental);
}

void Tamsel::setAppSecondaryActions(qint64 value)
{
    m_appSecondaryActions = value;
    emit changed();
    queueStore(Kind::incremental);
}

void Tamsel::setAppReviewRequestCount(qint64 value)
{
    m_appReviewRequestCount = value;
    emit changed();
    queueStore(Kind::incremental);
}

void Tamsel::setAppFirstLaunchDate(std::optional<Date> value)
{
    m_appFirstLaunchDate = value;
    emit changed();
    queueStore(Kind::pointInTime);
}

void Tamsel::setAppLastReviewRequestDate(std::optional<Date> value)
{
    m_appLastReviewRequestDate = value;
    emit changed();
    queueStore(Kind::pointInTime);
}

void Tamsel::setAppLastAppStorePresentationDate(std::optional<Date> value)
{
    m_appLastAppStorePresentationDate = value;
    emit changed();
    queueStore(Kind::pointInTime);
}

void Tamsel::setAppActiveDuration(qint64 value)
{
    m_appActiveDuration = value;
    emit changed();
    queueStore(Kind::duration);
}

void Tamsel::setBatteryLevel(float value)
{
    m_batteryLevel = value;
    emit changed();
}

void Tamsel::setCallForActionSuccessPredictionScore(float value)
{
    m_callForActionSuccessPredictionScore = value;
    emit changed();
}

// MARK: writes

platform::Queuer& Tamsel::queuer(Kind kind)
{
    std::unique_ptr<platform::Queuer>* slot = nullptr;
    switch (kind) {
    case Kind::single: slot = &m_singleValueQueuer; break;
    case Kind::incremental: slot = &m_incrementalValueUpdateQueuer; break;
    case Kind::pointInTime: slot = &m_pointInTimeUpdateQueuer; break;
    case Kind::duration: slot = &m_durationValueUpdateQueuer; break;
    }
    // A write already scheduled runs even after its queue is gone (the recorder flushes them first).
    if (!*slot) *slot = std::make_unique<platform::Queuer>(m_writeDelay, nullptr, platform::Queuer::Lifetime::keepsPending);
    return **slot;
}

// Every write of a kind stores all values of that kind, so a newer request
// that replaces a waiting one never drops another value's change.
void Tamsel::queueStore(Kind kind)
{
    queuer(kind).queue([this, kind] { store(kind); });
}

void Tamsel::store(Kind kind) const
{
    switch (kind) {
    case Kind::single:
        m_store.storeUsedBuildVersions(m_appUsedBuildVersions);
        m_store.storeReviewedBuildVersion(m_appReviewedBuildVersion);
        break;
    case Kind::incremental:
        m_store.storeIncrementalValue(rawValue(IncrementalValueKey::appLaunches), m_appLaunches);
        m_store.storeIncrementalValue(rawValue(IncrementalValueKey::appPrimaryActions), m_appPrimaryActions);
        m_store.storeIncrementalValue(rawValue(IncrementalValueKey::appSecondaryActions), m_appSecondaryActions);
        m_store.storeIncrementalValue(rawValue(IncrementalValueKey::appReviewRequestCount), m_appReviewRequestCount);
        break;
    case Kind::pointInTime:
        m_store.storePointInTimeValue(rawValue(PointInTimeValueKey::appFirstLaunchDate), m_appFirstLaunchDate);
        m_store.storePointInTimeValue(rawValue(PointInTimeValueKey::appLastReviewRequestDate), m_appLastReviewRequestDate);
        m_store.storePointInTimeValue(rawValue(PointInTimeValueKey::appLastAppStorePresentationDate), m_appLastAppStorePresentationDate);
        break;
    case Kind::duration:
        m_store.storeDurationValue(rawValue(DurationValueKey::appActiveDuration), m_appActiveDuration);
        break;
    }
}

void Tamsel::flushPendingWrites()
{
    for (auto* queue : {m_singleValueQueuer.get(), m_incrementalValueUpdateQueuer.get(), m_pointInTimeUpdateQueuer.get(),
                        m_durationValueUpdateQueuer.get()})
        if (queue) queue->flush();
}

bool Tamsel::hasPendingWrites() const
{
    for (auto* queue : {m_singleValueQueuer.get(), m_incrementalValueUpdateQueuer.get(), m_pointInTimeUpdateQueuer.get(),
                        m_durationValueUpdateQueuer.get()})
        if (queue && queue->isPending()) return true;
    return false;
}

// MARK: counting

void Tamsel::increase(IncrementalValueKey key)
{
    QMetaObject::invokeMethod(this, [this, key] { apply(key, 1); }, Qt::QueuedConnection);
}

void Tamsel::decrease(IncrementalValueKey key)
{
    QMetaObject::invokeMethod(this, [this, key] { apply(key, -1); }, Qt::QueuedConnection);
}

void Tamsel::apply(IncrementalValueKey key, qint64 delta)
{
    switch (key) {
    case IncrementalValueKey::appLaunches: setAppLaunches(saturatingAdd(m_appLaunches, delta)); break;
    case IncrementalValueKey::appPrimaryActions: setAppPrimaryActions(saturatingAdd(m_appPrimaryActions, delta)); break;
    case IncrementalValueKey::appSecondaryActions: setAppSecondaryActions(saturatingAdd(m_appSecondaryActions, delta)); break;
    case IncrementalValueKey::appTakenScreenshots: break;
    case IncrementalValueKey::appReviewRequestCount: setAppReviewRequestCount(saturatingAdd(m_appReviewRequestCount, delta)); break;
    }
}

void Tamsel::didReceiveNotificationToIncrease(const platform::Notification* notification)
{
    logger().debug(QStringLiteral("didReceiveNotificationToIncrease"));
    if (!notification) {
        logger().error(QStringLiteral("didReceiveNotificationToIncrease from unknown sender"));
        return;
    }
    if (notification->object.metaType() == QMetaType::fromType<IncrementalValueKey>()) {
        increase(notification->object.value<IncrementalValueKey>());
        return;
    }
    logger().error(QStringLiteral("didReceiveNotificationToIncrease without 'valueKey'"));
}

void Tamsel::appDidFinishLaunching(const platform::Notification*)
{
    logger().debug(QStringLiteral("appDidFinishLaunching"));
    QTimer::singleShot(m_launchDelay, this, &Tamsel::trackAppLaunch);
}

QString Tamsel::currentBuild() const
{
    const QVariant build = m_bundle->infoValue(QStringLiteral("CFBundleVersion"));
    return build.metaType().id() == QMetaType::QString ? build.toString() : QString();
}

void Tamsel::trackAppLaunch()
{
    if (m_appLaunches < 2 || !m_appFirstLaunchDate) {
        logger().debug(QStringLiteral("First App Launch detected"));
        setAppFirstLaunchDate(m_clock->now());
    }
    increase(IncrementalValueKey::appLaunches);
    logger().debug(platform::fmt("App Launch tracked (counting '%ld' in total)", m_appLaunches));

    const QString build = currentBuild();
    if (!m_appUsedBuildVersions.contains(build)) {
        QStringList builds = m_appUsedBuildVersions;
        builds << build;
        setAppUsedBuildVersions(builds);
    }
    logger().debug(platform::fmt("App Used Build Versions '[%s]'", m_appUsedBuildVersions.join(QStringLiteral(", "))));

    const QVariant version = m_bundle->infoValue(QStringLiteral("CFBundleShortVersionString"));
    defaults().set(QStringLiteral("app.current.version"),
                   version.metaType().id() == QMetaType::QString ? version.toString() : QString(QChar(0x2013)));
    defaults().set(QStringLiteral("app.current.build"), build);
}

// MARK: active time

void Tamsel::appDidBecomeActive(const platform::Notification*)
{
    logger().debug(QStringLiteral("appDidBecomeActive"));
    m_didBecomeActiveDate = m_clock->now();
    m_didBecomeActiveMonotonicMs = m_clock->monotonicMilliseconds();
    if (appDidBecomeActiveAction) appDidBecomeActiveAction();
}

void Tamsel::appWillResignActive(const platform::Notification*)
{
    logger().debug(QStringLiteral("appWillResignActive"));
    updateActiveDuration();
    m_willResignActiveDate = m_clock->now();
    if (appWillResignActiveAction) appWillResignActiveAction();
}

void Tamsel::appWillTerminate(const platform::Notification*)
{
    logger().debug(QStringLiteral("appWillTerminate"));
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
    setAppActiveDuration(saturatingAdd(m_appActiveDuration, elapsedMs / 1000));
    m_didBecomeActiveDate.reset();
}

// MARK: battery

void Tamsel::updatePowerSources(const platform::Notification*)
{
    updateBatteryLevel();
}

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
    evaluate(delay, false, std::move(completion));
}

float Tamsel::minimumScore() const
{
    return m_config ? tamsel::rawValue(m_config->restrictiveness) : 0.9f;
}

void Tamsel::evaluate(std::chrono::milliseconds delay, bool request, std::function<void(bool)> completion)
{
    logger().debug(QStringLiteral("considerCallToAction"));
    if (!checkRequirements()) {
        logger().debug(QStringLiteral("🛑 Considering Call-To-Action: Requirements Not Met."));
        QMetaObject::invokeMethod(this, [this] { setCallForActionSuccessPredictionScore(0.0f); }, Qt::QueuedConnection);
        if (completion) completion(false);
        return;
    }
    QTimer::singleShot(delay, this, [this, request, completion = std::move(completion)] {
        const float score = predictCallForActionSuccess();
        setCallForActionSuccessPredictionScore(score);
        logger().debug(platform::fmt("predictionScore: '%f'", fixed(score)));
        const float minimum = minimumScore();
        logger().debug(platform::fmt("minScore: '%f'", fixed(minimum)));
        const bool requested = score >= minimum;
        if (request && requested) requestReview();
        if (completion) completion(requested);
    });
}

bool Tamsel::checkRequirements() const
{
    if (!m_config) {
        logger().debug(QStringLiteral("🟢 Config Not Set: No requirements, No restrictions."));
        return true;
    }
    return checkEmbargo() && checkMinTimeIntervalSinceFirstAppLaunch() && checkMinTimeIntervalSinceLastReviewRequest()
        && checkMinActiveDuration() && checkMinAppLaunches() && checkMinAppPrimaryActions() && checkMinAppSecondaryActions();
}

bool Tamsel::checkEmbargo() const
{
    if (!m_config) return true;
    if (!m_config->embargo) {
        logger().debug(QStringLiteral("✅ Not set: 'embargo'"));
        return true;
    }
    const Date embargo = *m_config->embargo;
    if (m_clock->now().timeIntervalSince(embargo) > 0) {
        logger().debug(platform::fmt("✅ Embargo does not apply (it’s reached: '%s')", embargo.description()));
        return true;
    }
    logger().debug(platform::fmt("🔴 Embargo applies (not reached yet: '%s')", embargo.description()));
    return false;
}

bool Tamsel::checkMinTimeIntervalSinceFirstAppLaunch() const
{
    if (!m_appFirstLaunchDate) {
        logger().debug(QStringLiteral("🔴 Not set: 'appFirstLaunchDate'"));
        return false;
    }
    if (!m_config) return true;
    const double elapsed = m_clock->now().timeIntervalSince(*m_appFirstLaunchDate);
    if (elapsed >= m_config->minTimeIntervalSinceFirstAppLaunch) {
        logger().debug(QStringLiteral("✅ Min Time Interval since First App Launch reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 First app launch was not long enough ago ('%f' seconds)", fixed(elapsed)));
    return false;
}

bool Tamsel::checkMinTimeIntervalSinceLastReviewRequest() const
{
    if (!m_appLastReviewRequestDate) {
        logger().debug(QStringLiteral("✅ Not set: 'appLastReviewRequestDate', meaning we never requested it before."));
        return true;
    }
    if (!m_config) return true;
    const double elapsed = m_clock->now().timeIntervalSince(*m_appLastReviewRequestDate);
    if (elapsed >= m_config->minTimeIntervalSinceLastReviewRequest) {
        logger().debug(QStringLiteral("✅ Min Time Interval since Last Review Request reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 Last Review Request was not long enough ago (%fs)", fixed(elapsed)));
    return false;
}

bool Tamsel::checkMinActiveDuration() const
{
    if (!m_config) return true;
    const qint64 minimum = wholeSeconds(m_config->minActiveDuration);
    if (m_appActiveDuration >= minimum) {
        logger().debug(QStringLiteral("✅ Min Active Duration reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 Min Active Duration not reached (%lds left)", saturatingSubtract(minimum, m_appActiveDuration)));
    return false;
}

bool Tamsel::checkMinAppLaunches() const
{
    if (!m_config) return true;
    if (m_appLaunches >= m_config->minAppLaunches) {
        logger().debug(QStringLiteral("✅ Min App Launches reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 Min App Launches not reached (%ld / %ld)", m_appLaunches, m_config->minAppLaunches));
    return false;
}

bool Tamsel::checkMinAppPrimaryActions() const
{
    if (!m_config) return true;
    if (m_appPrimaryActions >= m_config->minAppPrimaryActions) {
        logger().debug(QStringLiteral("✅ Min App Primary Actions reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 Min App Primary Actions not reached (%ld / %ld)", m_appPrimaryActions, m_config->minAppPrimaryActions));
    return false;
}

bool Tamsel::checkMinAppSecondaryActions() const
{
    if (!m_config) return true;
    if (m_appSecondaryActions >= m_config->minAppSecondaryActions) {
        logger().debug(QStringLiteral("✅ Min App Secondary Actions reached"));
        return true;
    }
    logger().debug(platform::fmt("🔴 Min App Secondary Actions not reached (%ld / %ld)", m_appSecondaryActions, m_config->minAppSecondaryActions));
    return false;
}

float Tamsel::predictCallForActionSuccess() const
{
    const Date now = m_clock->now();
    const PredictionImpact impacts[] = {
        batteryImpact(m_batteryLevel),
        hourImpact(m_clock->hour()),
        weekdayImpact(m_clock->weekday()),
        m_appFirstLaunchDate && now.timeIntervalSince(*m_appFirstLaunchDate) > 2592000.0 ? PredictionImpact::positive : PredictionImpact::none,
        m_appActiveDuration >= 3600 ? PredictionImpact::positive : PredictionImpact::none,
    };
    float sum = 0.0f;
    for (PredictionImpact impact : impacts) {
        if (impact == PredictionImpact::disqualified) {
            logger().debug(QStringLiteral("🔴 Success Prediction Detected a disqualifying parameter."));
            return -1.0f;
        }
    }
    for (PredictionImpact impact : impacts) sum += tamsel::rawValue(impact);
    return sum + 1.0f;
}

void Tamsel::predictCallForActionSuccess(const std::function<void(float)>& completion)
{
    const float score = predictCallForActionSuccess();
    setCallForActionSuccessPredictionScore(score);
    if (completion) completion(score);
}

void Tamsel::requestReview()
{
    if (m_reviewPrompter) m_reviewPrompter->requestReview();
    setAppLastReviewRequestDate(m_clock->now());
    setAppReviewedBuildVersion(currentBuild());
    increase(IncrementalValueKey::appReviewRequestCount);
}

void Tamsel::presentAppStore()
{
    if (!m_config) {
        logger().fault(QStringLiteral("TamselConfig not available or does not contain an 'appIdentifier'"));
        return;
    }
    const auto url = StoreLinks::writeReviewURL(m_config->appIdentifier);
    if (!url) {
        logger().fault(platform::fmt("Unable to determine App Store URL for appIdentifier '%s'.", tamsel::rawValue(m_config->appIdentifier)));
        return;
    }
    if (!UrlOpener::open(*url)) {
        logger().error(platform::fmt("Unable to open App Store URL '%s'.", *url));
        return;
    }
    setAppLastAppStorePresentationDate(m_clock->now());
}

} // namespace tamsel
