#pragma once
// The usage recorder: holds the usage values in memory, publishes every change,
// writes them to the user defaults through delayed write queues, counts
// launches, actions and active time, and decides when to ask for a review.
#include "Statistics/Date.h"
#include "Statistics/TamselConfig.h"
#include "Statistics/TamselEnvironment.h"
#include "Statistics/UsageValueStore.h"

#include "Platform/NotificationCenter.h"
#include "Platform/Queuer.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class Tamsel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList appUsedBuildVersions READ appUsedBuildVersions WRITE setAppUsedBuildVersions NOTIFY changed)
    Q_PROPERTY(QString appReviewedBuildVersion READ appReviewedBuildVersion WRITE setAppReviewedBuildVersion NOTIFY changed)
    Q_PROPERTY(qint64 appLaunches READ appLaunches WRITE setAppLaunches NOTIFY changed)
    Q_PROPERTY(qint64 appPrimaryActions READ appPrimaryActions WRITE setAppPrimaryActions NOTIFY changed)
    Q_PROPERTY(qint64 appSecondaryActions READ appSecondaryActions WRITE setAppSecondaryActions NOTIFY changed)
    Q_PROPERTY(qint64 appReviewRequestCount READ appReviewRequestCount WRITE setAppReviewRequestCount NOTIFY changed)
    Q_PROPERTY(qint64 appActiveDuration READ appActiveDuration WRITE setAppActiveDuration NOTIFY changed)
    Q_PROPERTY(float batteryLevel READ batteryLevel WRITE setBatteryLevel NOTIFY changed)
    Q_PROPERTY(float callForActionSuccessPredictionScore READ callForActionSuccessPredictionScore WRITE setCallForActionSuccessPredictionScore NOTIFY changed)

public:
    enum class IncrementalValueKey { appLaunches, appPrimaryActions, appSecondaryActions, appTakenScreenshots, appReviewRequestCount };
    Q_ENUM(IncrementalValueKey)
    enum class PointInTimeValueKey { appFirstLaunchDate, appLastReviewRequestDate, appLastAppStorePresentationDate };
    Q_ENUM(PointInTimeValueKey)
    enum class DurationValueKey { appActiveDuration };
    Q_ENUM(DurationValueKey)

    static QString rawValue(IncrementalValueKey key);
    static QString rawValue(PointInTimeValueKey key);
    static QString rawValue(DurationValueKey key);
    static std::optional<IncrementalValueKey> incrementalValueKey(const QString& raw);
    static std::optional<PointInTimeValueKey> pointInTimeValueKey(const QString& raw);
    static std::optional<DurationValueKey> durationValueKey(const QString& raw);
    static QList<IncrementalValueKey> allIncrementalValueKeys();

    static const QString considerReviewRequestNotification; // "notification.consider.review.request"
    static const QString didRequestReviewNotification;      // "notification.did.request.review"
    static QString increaseNotificationName(IncrementalValueKey key);

    explicit Tamsel(std::optional<TamselConfig> config, TamselEnvironment environment = {}, QObject* parent = nullptr);
    // Runs the writes still waiting.
    ~Tamsel() override;

    // A recorder without configuration, made on first use.
    static Tamsel& shared();

    // Static members, read from the standard user defaults at the time of the call.
    static void postIncreaseNotification(IncrementalValueKey key);
    static void postConsiderReviewRequest();
    static qint64 storedAppReviewRequestCount();
    static qint64 storedAppLaunches();
    static bool isFirstAppLaunch();

    // Store pages; the static ones record nothing.
    static void presentAppStore(AppIdentifier appIdentifier);
    static void presentDeveloperPage(const QString& developerIdentifier);

    const std::optional<TamselConfig>& config() const { return m_config; }
    void setConfig(std::optional<TamselConfig> config) { m_config = std::move(config); }
    const Clock& clock() const { return *m_clock; }
    platform::UserDefaults& defaults() const { return m_store.defaults(); }

    QStringList appUsedBuildVersions() const { return m_appUsedBuildVersions; }
    void setAppUsedBuildVersions(const QStringList& value);
    QString appReviewedBuildVersion() const { return m_appReviewedBuildVersion; }
    void setAppReviewedBuildVersion(const QString& value);
    qint64 appLaunches() const { return m_appLaunches; }
    void setAppLaunches(qint64 value);
    qint64 appPrimaryActions() const { return m_appPrimaryActions; }
    void setAppPrimaryActions(qint64 value);
    qint64 appSecondaryActions() const { return m_appSecondaryActions; }
    void setAppSecondaryActions(qint64 value);
    qint64 appReviewRequestCount() const { return m_appReviewRequestCount; }
    void setAppReviewRequestCount(qint64 value);
    std::optional<Date> appFirstLaunchDate() const { return m_appFirstLaunchDate; }
    void setAppFirstLaunchDate(std::optional<Date> value);
    std::optional<Date> appLastReviewRequestDate() const { return m_appLastReviewRequestDate; }
    void setAppLastReviewRequestDate(std::optional<Date> value);
    std::optional<Date> appLastAppStorePresentationDate() const { return m_appLastAppStorePresentationDate; }
    void setAppLastAppStorePresentationDate(std::optional<Date> value);
    qint64 appActiveDuration() const { return m_appActiveDuration; }
    void setAppActiveDuration(qint64 value);
    std::optional<Date> didBecomeActiveDate() const { return m_didBecomeActiveDate; }
    std::optional<Date> willResignActiveDate() const { return m_willResignActiveDate; }
    float batteryLevel() const { return m_batteryLevel; }
    void setBatteryLevel(float value);
    float callForActionSuccessPredictionScore() const { return m_callForActionSuccessPredictionScore; }
    void setCallForActionSuccessPredictionScore(float value);

    std::function<void()> appDidBecomeActiveAction;
    std::function<void()> appWillResignActiveAction;
    std::function<void()> appWillTerminateAction;

    // The counter grows (shrinks) a moment later on the recorder's thread; it
    // stays at the largest (smallest) value instead of wrapping.
    void increase(IncrementalValueKey key);
    void decrease(IncrementalValueKey key);

    // Observer entry points; nullptr stands for a call without a notification.
    void didReceiveNotificationToIncrease(const platform::Notification* notification);
    void didReceiveNotificationToConsiderReviewRequest(const platform::Notification* notification);
    void updatePowerSources(const platform::Notification* notification);
    void appDidFinishLaunching(const platform::Notification* notification = nullptr);
    void appDidBecomeActive(const platform::Notification* notification = nullptr);
    void appWillResignActive(const platform::Notification* notification = nullptr);
    // Counts the last active period and runs every pending write at once.
    void appWillTerminate(const platform::Notification* notification = nullptr);

    void trackAppLaunch();
    void updateActiveDuration();
    void updateBatteryLevel();

    // The review-request decision.
    void considerCallToAction(std::chrono::milliseconds delay, std::function<void(bool)> completion);
    void previewCallToAction(std::chrono::milliseconds delay, std::function<void(bool)> completion);
    bool checkRequirements() const;
    bool checkEmbargo() const;
    bool checkMinTimeIntervalSinceFirstAppLaunch() const;
    bool checkMinTimeIntervalSinceLastReviewRequest() const;
    bool checkMinActiveDuration() const;
    bool checkMinAppLaunches() const;
    bool checkMinAppPrimaryActions() const;
    bool checkMinAppSecondaryActions() const;
    float predictCallForActionSuccess() const;
    void predictCallForActionSuccess(const std::function<void(float)>& completion);
    void requestReview();
    // Opens the configured application's write-review page; records the time only when it opened.
    void presentAppStore();

    // Runs every waiting write now.
    void flushPendingWrites();
    bool hasPendingWrites() const;

signals:
    void changed();

private:
    enum class Kind { single, incremental, pointInTime, duration };

    platform::Queuer& queuer(Kind kind);
    void queueStore(Kind kind);
    void store(Kind kind) const;
    void apply(IncrementalValueKey key, qint64 delta);
    void evaluate(std::chrono::milliseconds delay, bool request, std::function<void(bool)> completion);
    float minimumScore() const;
    QString currentBuild() const;
    void followApplication();

    UsageValueStore m_store;
    const Clock* m_clock;
    const platform::Bundle* m_bundle;
    std::shared_ptr<platform::PowerSource> m_powerSource;
    std::shared_ptr<ReviewPrompter> m_reviewPrompter;
    std::chrono::milliseconds m_writeDelay;
    std::chrono::milliseconds m_launchDelay;

    std::optional<TamselConfig> m_config;
    std::unique_ptr<platform::Queuer> m_singleValueQueuer;
    QStringList m_appUsedBuildVersions;
    QString m_appReviewedBuildVersion;
    std::unique_ptr<platform::Queuer> m_incrementalValueUpdateQueuer;
    qint64 m_appLaunches = 0;
    qint64 m_appPrimaryActions = 0;
    qint64 m_appSecondaryActions = 0;
    qint64 m_appReviewRequestCount = 0;
    std::unique_ptr<platform::Queuer> m_pointInTimeUpdateQueuer;
    std::optional<Date> m_appFirstLaunchDate;
    std::optional<Date> m_appLastReviewRequestDate;
    std::optional<Date> m_appLastAppStorePresentationDate;
    std::unique_ptr<platform::Queuer> m_durationValueUpdateQueuer;
    qint64 m_appActiveDuration = 0;
    std::optional<Date> m_didBecomeActiveDate;
    qint64 m_didBecomeActiveMonotonicMs = 0;
    std::optional<Date> m_willResignActiveDate;
    float m_batteryLevel = -1.0f;
    float m_callForActionSuccessPredictionScore = -99.0f;
};

} // namespace tamsel
