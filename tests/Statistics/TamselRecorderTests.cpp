/*
 * Exercises the recorder's whole life: launch tracking, counters, active time, notifications and
 * storage. A change first updates the value in memory, often a moment later through the event
 * loop, and then queues a delayed write to the defaults store; quitting flushes what is waiting.
 * The tests rely on this split. They spin or wait for values, and choose a short write delay to
 * watch writes happen or 60 seconds to keep them out of the way. The rig's fake clock has separate
 * wall and monotonic times, so durations are exact.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/Tamsel.h"
#include "Statistics/UsageValueStore.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using tamsel::Date;
using tamsel::Tamsel;
using Key = tamsel::Tamsel::IncrementalValueKey;
using namespace std::chrono_literals;

namespace {
const QString category = QStringLiteral("io.glyphary.tamsel.Tamsel");

qint64 storedInteger(platform::UserDefaults& defaults, const char* key)
{
    // A missing key is decoded as empty bytes, so the helper does not dereference an empty
    // optional.
    return tamsel::UsageValueStore::integerFromBytes(defaults.dataValue(key).value_or(QByteArray()));
}
} // namespace

TEST(TamselKeys, RawValuesAndNotificationNames)
{
    // These strings are also the keys in the defaults store, so changing one would cut users off
    // from the count saved under it.
    const QStringList raw{"app.launches", "app.primary.actions", "app.secondary.actions", "app.taken.screenshots", "app.review.requests"};
    QStringList got;
    for (Key key : Tamsel::allIncrementalValueKeys()) {
        got << Tamsel::rawValue(key);
        EXPECT_EQ(Tamsel::incrementalValueKey(Tamsel::rawValue(key)), key);
        EXPECT_EQ(Tamsel::increaseNotificationName(key), "notification." + Tamsel::rawValue(key));
    }
    EXPECT_EQ(got, raw);
    EXPECT_EQ(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastReviewRequestDate), QString("app.last.rr.date"));
    EXPECT_EQ(Tamsel::rawValue(Tamsel::PointInTimeValueKey::appLastAppStorePresentationDate), QString("app.last.asp.date"));
    EXPECT_EQ(Tamsel::durationValueKey("app.active.duration"), Tamsel::DurationValueKey::appActiveDuration);
    EXPECT_FALSE(Tamsel::incrementalValueKey("app.launches "));
}

TEST(TamselRecorder, FirstLaunchIsCountedAndStoredWithTheBuild)
{
    testsupport::LogCapture capture;
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment());
    // Without a configuration the score is this fixed value, whatever the counters say.
    EXPECT_EQ(tamsel.callForActionSuccessPredictionScore(), -99.0f);
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appLaunches() == 1; }, 2000));
    EXPECT_EQ(tamsel.appFirstLaunchDate(), rig.clock.wallNow);
    const QString build = platform::Bundle::main().infoValue("CFBundleVersion").toString();
    EXPECT_EQ(tamsel.appUsedBuildVersions(), QStringList{build});
    EXPECT_EQ(rig.defaults->stringValue("app.current.build"), build);
    EXPECT_EQ(rig.defaults->stringValue("app.current.version"), platform::Bundle::main().infoValue("CFBundleShortVersionString").toString());

    // Memory is updated before storage, so the stored keys need a wait of their own, and each is
    // awaited separately because they need not be written in the same pass.
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.defaults->contains("app.launches"); }, 2000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.defaults->contains("app.used.build.versions"); }, 2000));
    EXPECT_EQ(storedInteger(*rig.defaults, "app.launches"), 1);
    EXPECT_EQ(rig.defaults->dataValue("app.first.launch.date"), rig.clock.wallNow.data());

    const QStringList lines = capture.lines(category, "debug");
    EXPECT_TRUE(lines.contains("appDidFinishLaunching"));
    EXPECT_TRUE(lines.contains("First App Launch detected"));
    // The logged total is the count before this launch is added, hence 0 on the first one.
    EXPECT_TRUE(lines.contains("App Launch tracked (counting '0' in total)"));
    EXPECT_TRUE(lines.contains("App Used Build Versions '[" + build + "]'"));
}

TEST(TamselRecorder, TheSecondLaunchResetsTheFirstLaunchDateTheThirdKeepsIt)
{
    struct Case { qint64 storedLaunches; bool storedDate; bool dateReset; };
    // A stored count of 1 makes this the second launch, which replaces even an existing date. A
    // count of 2 makes it the third, which keeps the date. With 5 launches but no stored date, the
    // present time is filled in.
    const Case cases[] = {{1, true, true}, {2, true, false}, {5, false, true}};
    for (const auto& c : cases) {
        tamseltest::Rig rig;
        const Date earlier = rig.clock.wallNow.addingTimeInterval(-86400 * 3);
        rig.defaults->set("app.launches", tamsel::UsageValueStore::integerBytes(c.storedLaunches));
        if (c.storedDate) rig.defaults->set("app.first.launch.date", earlier.data());
        Tamsel tamsel(std::nullopt, rig.environment());
        EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appLaunches() == c.storedLaunches + 1; }, 2000));
        EXPECT_EQ(tamsel.appFirstLaunchDate(), c.dateReset ? rig.clock.wallNow : earlier) << c.storedLaunches;
    }
}

TEST(TamselRecorder, EachQueuedWriteStoresEveryValueOfItsKind)
{
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment(30ms));
    // A copy right after launch: the launch count and the action share a queue.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appLaunches() == 1; }, 2000));
    // Both increases fall within the 30 ms delay, and a queue runs just its newest action. If a
    // write stored only its own key, the primary count would be lost here.
    tamsel.increase(Key::appPrimaryActions);
    tamsel.increase(Key::appSecondaryActions);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !tamsel.hasPendingWrites() && rig.defaults->contains("app.primary.actions"); }, 2000));
    EXPECT_EQ(storedInteger(*rig.defaults, "app.launches"), 1);
    EXPECT_EQ(storedInteger(*rig.defaults, "app.primary.actions"), 1);
    EXPECT_EQ(storedInteger(*rig.defaults, "app.secondary.actions"), 1);
    EXPECT_EQ(storedInteger(*rig.defaults, "app.review.requests"), 0);

    // The same rule for dates: the second setter replaces the first one's waiting write, yet both
    // dates must be stored.
    tamsel.setAppLastReviewRequestDate(Date{100});
    tamsel.setAppLastAppStorePresentationDate(Date{200});
    EXPECT_TRUE(testsupport::waitUntil([&] { return !tamsel.hasPendingWrites(); }, 2000));
    EXPECT_EQ(rig.defaults->dataValue("app.last.rr.date"), Date{100}.data());
    EXPECT_EQ(rig.defaults->dataValue("app.last.asp.date"), Date{200}.data());
}

TEST(TamselRecorder, QuitFlushesPendingWritesWithTheLastSessionsActiveTime)
{
    tamseltest::Rig rig;
    // With a 60 second delay, the values found in the store can only come from the flush at
    // termination.
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    tamsel.trackAppLaunch();
    testsupport::spin(5);
    tamsel.appDidBecomeActive();
    rig.clock.advance(59.9);
    // No resign came before this, so termination has to close the open active period itself before
    // it flushes. The 59.9 seconds count as 59, since fractions are cut off.
    tamsel.appWillTerminate();
    EXPECT_EQ(tamsel.appActiveDuration(), 59);
    EXPECT_FALSE(tamsel.hasPendingWrites());
    EXPECT_EQ(storedInteger(*rig.defaults, "app.active.duration"), 59);
    EXPECT_EQ(storedInteger(*rig.defaults, "app.launches"), 1);
    EXPECT_TRUE(rig.defaults->contains("app.used.build.versions"));
    EXPECT_TRUE(rig.defaults->contains("app.first.launch.date"));
}

TEST(TamselRecorder, ActivePeriodsAreMeasuredMonotonically)
{
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment());
    tamsel.appDidBecomeActive();
    // The monotonic clock moves 120.5 seconds forward while the wall clock goes back an hour. The
    // duration must be 120, where wall time would have given a negative one, but the resign date
    // still follows the wall clock.
    rig.clock.monotonicMs += 120500;
    rig.clock.wallNow = rig.clock.wallNow.addingTimeInterval(-3600); // the wall clock was set back
    tamsel.appWillResignActive();
    EXPECT_EQ(tamsel.appActiveDuration(), 120);
    EXPECT_EQ(tamsel.willResignActiveDate(), rig.clock.wallNow);

    rig.clock.advance(30);
    tamsel.appWillResignActive();
    tamsel.appWillTerminate();
    EXPECT_EQ(tamsel.appActiveDuration(), 120) << "no new activation, nothing added";
}

TEST(TamselRecorder, ApplicationStateChangesDriveActiveTime)
{
    tamseltest::Rig rig;
    auto env = rig.environment();
    // Connects the recorder to the application's state signal, which the test then emits by hand.
    env.followApplication = true;
    Tamsel tamsel(std::nullopt, env);
    // Starts from the inactive state, so that the next signal is a real change.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    int activations = 0;
    tamsel.appDidBecomeActiveAction = [&] { ++activations; };
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // A repeated active state must neither call the action again nor restart the period, so the
    // result is one activation and 42 seconds.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    rig.clock.advance(42);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(tamsel.appActiveDuration(), 42);
}

TEST(TamselRecorder, IncreaseByNotificationCountsTheKeyInTheObject)
{
    testsupport::LogCapture capture;
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment());
    Tamsel::postIncreaseNotification(Key::appSecondaryActions);
    EXPECT_EQ(tamsel.appSecondaryActions(), 0) << "applied a moment later";
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appSecondaryActions() == 1; }, 1000));

    // The object is a string and not a key value, so it is rejected although its text is a valid
    // raw value. The direct call with a null pointer is the second rejected form, and each of the
    // two messages must be logged.
    platform::NotificationCenter::defaultCenter().post("notification.app.primary.actions", QString("app.primary.actions"));
    tamsel.didReceiveNotificationToIncrease(nullptr);
    testsupport::spin(20);
    EXPECT_EQ(tamsel.appPrimaryActions(), 0);
    const QStringList errors = capture.lines(category, "error");
    EXPECT_TRUE(errors.contains("didReceiveNotificationToIncrease without 'valueKey'"));
    EXPECT_TRUE(errors.contains("didReceiveNotificationToIncrease from unknown sender"));

    // The key decides the counter, not the name.
    platform::NotificationCenter::defaultCenter().post("notification.app.launches", QVariant::fromValue(Key::appReviewRequestCount));
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appReviewRequestCount() == 1; }, 1000));
}

TEST(TamselRecorder, ScreenshotsCountNothingAndCountersSaturate)
{
    tamseltest::Rig rig;
    // Seeds the counters at both ends of the 64-bit range, where one more step would be signed
    // overflow, which is undefined in C++. They have to stay at the limit.
    rig.defaults->set("app.primary.actions", tamsel::UsageValueStore::integerBytes(std::numeric_limits<qint64>::max()));
    rig.defaults->set("app.secondary.actions", tamsel::UsageValueStore::integerBytes(std::numeric_limits<qint64>::min()));
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    int changes = 0;
    // Every published value has its own change signal; none of them fires.
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(tamsel), QStringList{});
    for (auto signal : {&Tamsel::appUsedBuildVersionsChanged, &Tamsel::appReviewedBuildVersionChanged, &Tamsel::appLaunchesChanged,
                        &Tamsel::appPrimaryActionsChanged, &Tamsel::appSecondaryActionsChanged, &Tamsel::appReviewRequestCountChanged,
                        &Tamsel::appFirstLaunchDateChanged, &Tamsel::appLastReviewRequestDateChanged,
                        &Tamsel::appLastAppStorePresentationDateChanged, &Tamsel::appActiveDurationChanged, &Tamsel::batteryLevelChanged,
                        &Tamsel::callForActionSuccessPredictionScoreChanged})
        QObject::connect(&tamsel, signal, [&] { ++changes; });
    // This key has a name and a notification but no counter behind it, so increasing it changes no
    // value and queues no write.
    tamsel.increase(Key::appTakenScreenshots);
    testsupport::spin(20);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(tamsel.hasPendingWrites());

    tamsel.increase(Key::appPrimaryActions);
    tamsel.decrease(Key::appSecondaryActions);
    testsupport::spin(20);
    EXPECT_EQ(tamsel.appPrimaryActions(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(tamsel.appSecondaryActions(), std::numeric_limits<qint64>::min());

    // One below the maximum plus 10 seconds would overflow, so the duration stops at the maximum
    // as the counters do.
    tamsel.setAppActiveDuration(std::numeric_limits<qint64>::max() - 1);
    tamsel.appDidBecomeActive();
    rig.clock.advance(10);
    tamsel.appWillResignActive();
    EXPECT_EQ(tamsel.appActiveDuration(), std::numeric_limits<qint64>::max());
}

TEST(TamselRecorder, ConcurrentIncreasesFromOtherThreadsAreAllCounted)
{
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) tamsel.increase(Key::appPrimaryActions);
        });
    for (auto& thread : threads) thread.join();
    // Four threads with 50 increases each make 200, and a lost update would leave the count below
    // that. Joining is not enough, because the increases are applied by the test thread's event
    // loop, which runs during this wait.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.appPrimaryActions() == 200; }, 2000));
}
