#pragma once
// The usage recorder, the package's facade: publishes every change of the usage
// values (kept and written by PersistedUsageValues), counts launches, actions
// and active time, follows the battery, and asks for a review when the
// decision (ReviewDecision) says so. Each published value is a property with
// its own change signal.
#include "Statistics/Date.h"
#include "Statistics/PersistedUsageValues.h"
#include "Statistics/ReviewDecision.h"
#include "Statistics/TamselConfig.h"
#include "Statistics/TamselEnvironment.h"
#include "Statistics/UsageValueKey.h"

#include "Platform/NotificationCenter.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tamsel {

class Tamsel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList appUsedBuildVersions READ appUsedBuildVersions WRITE setAppUsedBuildVersions NOTIFY appUsedBuildVersionsChanged)
    Q_PROPERTY(QString appReviewedBuildVersion READ appReviewedBuildVersion WRITE setAppReviewedBuildVersion NOTIFY appReviewedBuildVersionChanged)
    Q_PROPERTY(qint64 appLaunches READ appLaunches WRITE setAppLaunches NOTIFY appLaunchesChanged)
    Q_PROPERTY(qint64 appPrimaryActions READ appPrimaryActions WRITE setAppPrimaryActions NOTIFY appPrimaryActionsChanged)
    Q_PROPERTY(qint64 appSecondaryActions READ appSecondaryActions WRITE setAppSecondaryActions NOTIFY appSecondaryActionsChanged)
    Q_PROPERTY(qint64 appReviewRequestCount READ appReviewRequestCount WRITE setAppReviewRequestCount NOTIFY appReviewRequestCountChanged)
    Q_PROPERTY(std::optional<tamsel::Date> appFirstLaunchDate READ appFirstLaunchDate WRITE setAppFirstLaunchDate NOTIFY appFirstLaunchDateChanged)
    Q_PROPERTY(std::optional<tamsel::Date> appLastReviewRequestDate READ appLastReviewRequestDate WRITE setAppLastReviewRequestDate NOTIFY appLastReviewRequestDateChanged)
    Q_PROPERTY(std::optional<tamsel::Date> appLastAppStorePresentationDate READ appLastAppStorePresentationDate WRITE setAppLastAppStorePresentationDate NOTIFY appLastAppStorePresentationDateChanged)
    Q_PROPERTY(qint64 appActiveDuration READ appActiveDuration WRITE setAppActiveDuration NOTIFY appActiveDurationChanged)
    Q_PROPERTY(float batteryLevel READ batteryLevel WRITE setBatteryLevel NOTIFY batteryLevelChanged)
    Q_PROPERTY(float callForActionSuccessPredictionScore READ callForActionSuccessPredictionScore WRITE setCallForActionSuccessPredictionScore NOTIFY callForActionSuccessPredictionScoreChanged)

public:
    using IncrementalValueKey = tamsel::IncrementalValueKey;
    using PointInTimeValueKey = tamsel::PointInTimeValueKey;
    using DurationValueKey = tamsel::DurationValueKey;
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
    platform::UserDefaults& defaults() const { return m_values.store().defaults(); }
    // The values the decision reads, as they are now.
    const UsageValues& usageValues() const { return m_values.values(); }
    // The decision over the values and the configuration as they are now.
    ReviewDecision decision() const;

    QStringList appUsedBuildVersions() const { return usageValues().appUsedBuildVersions; }
    void setAppUsedBuildVersions(const QStringList& value);
    QString appReviewedBuildVersion() const { return usageValues().appReviewedBuildVersion; }
    void setAppReviewedBuildVersion(const QString& value);
    qint64 appLaunches() const { return usageValues().appLaunches; }
    void setAppLaunches(qint64 value);
    qint64 appPrimaryActions() const { return usageValues().appPrimaryActions; }
    void setAppPrimaryActions(qint64 value);
    qint64 appSecondaryActions() const { return usageValues().appSecondaryActions; }
    void setAppSecondaryActions(qint64 value);
    qint64 appReviewRequestCount() const { return usageValues().appReviewRequestCount; }
    void setAppReviewRequestCount(qint64 value);
    std::optional<Date> appFirstLaunchDate() const { return usageValues().appFirstLaunchDate; }
    void setAppFirstLaunchDate(std::optional<Date> value);
    std::optional<Date> appLastReviewRequestDate() const { return usageValues().appLastReviewRequestDate; }
    void setAppLastReviewRequestDate(std::optional<Date> value);
    std::optional<Date> appLastAppStorePresentationDate() const { return usageValues().appLastAppStorePresentationDate; }
    void setAppLastAppStorePresentationDate(std::optional<Date> value);
    qint64 appActiveDuration() const { return usageValues().appActiveDuration; }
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
    void appUsedBuildVersionsChanged();
    void appReviewedBuildVersionChanged();
    void appLaunchesChanged();
    void appPrimaryActionsChanged();
    void appSecondaryActionsChanged();
    void appReviewRequestCountChanged();
    void appFirstLaunchDateChanged();
    void appLastReviewRequestDateChanged();
    void appLastAppStorePresentationDateChanged();
    void appActiveDurationChanged();
    void batteryLevelChanged();
    void callForActionSuccessPredictionScoreChanged();

private:
    // Stores the value, publishes it and queues the write of its kind.
    template <typename T>
    void assign(T UsageValues::*field, T value, void (Tamsel::*changed)(), UsageValues::Kind kind);
    void apply(IncrementalValueKey key, qint64 delta);
    void evaluate(std::chrono::milliseconds delay, bool request, std::function<void(bool)> completion);
    // Writes a verdict's lines to the package's logger and gives its answer.
    static bool logged(const ReviewDecision::Verdict& verdict);
    QString currentBuild() const;
    void followApplication();

    const Clock* m_clock;
    const platform::Bundle* m_bundle;
    std::shared_ptr<platform::PowerSource> m_powerSource;
    std::shared_ptr<ReviewPrompter> m_reviewPrompter;
    std::chrono::milliseconds m_launchDelay;

    std::optional<TamselConfig> m_config;
    PersistedUsageValues m_values;
    std::optional<Date> m_didBecomeActiveDate;
    qint64 m_didBecomeActiveMonotonicMs = 0;
    std::optional<Date> m_willResignActiveDate;
    float m_batteryLevel = -1.0f;
    float m_callForActionSuccessPredictionScore = -99.0f;
};

} // namespace tamsel
