/*
 * Checks how usage values are stored, migrated and written late. The UsageValueStore tests write
 * through the store and compare raw bytes in the defaults, or plant raw values and read them
 * through the store, so both directions are pinned separately. The migration tests start from
 * fixture files holding old keys and follow what a load returns, writes, removes and logs. The
 * PersistedUsageValues tests change values in memory, queue a kind and read the defaults through a
 * second UsageValueStore to see what has really been written.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/PersistedUsageValues.h"
#include "Statistics/UsageValueStore.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>

using tamsel::Date;
using tamsel::UsageValueStore;

namespace {
// LogCapture::lines compares the category for equality, so this has to match the logged one in
// full.
const QString category = QStringLiteral("io.glyphary.tamsel.Tamsel");
}

// Missing counters and durations read as 0, while missing dates read as no value, which keeps
// "never" apart from the reference date.
TEST(UsageValueStore, FreshStoreReadsEmptyValues)
{
    UsageValueStore store(tamseltest::defaultsStore());
    for (const char* key : {"app.launches", "app.primary.actions", "app.secondary.actions", "app.review.requests"})
        EXPECT_EQ(store.loadIncrementalValue(key), 0) << key;
    for (const char* key : {"app.first.launch.date", "app.last.rr.date", "app.last.asp.date"})
        EXPECT_FALSE(store.loadPointInTimeValue(key)) << key;
    EXPECT_EQ(store.loadDurationValue("app.active.duration"), 0);
    EXPECT_TRUE(store.loadUsedBuildVersions().isEmpty());
    EXPECT_EQ(store.loadReviewedBuildVersion(), QString());
}

// Pins the stored bytes, because values written by one build have to be readable by the next.
// Integers take eight bytes, lowest first: 3 is 03 and seven zero bytes, and -2 is fe followed by
// seven ff in two's complement.
TEST(UsageValueStore, ValuesHaveTheirByteLayouts)
{
    auto& defaults = tamseltest::defaultsStore();
    UsageValueStore store(defaults);
    store.storeIncrementalValue("app.launches", 3);
    EXPECT_EQ(defaults.dataValue("app.launches"), QByteArray::fromHex("0300000000000000"));
    store.storeDurationValue("app.active.duration", -2);
    EXPECT_EQ(defaults.dataValue("app.active.duration"), QByteArray::fromHex("feffffffffffffff"));

    // Date zero is a real date: it is stored as eight zero bytes and comes back as a date, not as
    // a missing value.
    store.storePointInTimeValue("app.last.rr.date", Date{0.0});
    EXPECT_EQ(defaults.dataValue("app.last.rr.date"), QByteArray(8, '\0'));
    EXPECT_EQ(store.loadPointInTimeValue("app.last.rr.date"), Date{0.0});
    store.storePointInTimeValue("app.last.rr.date", Date{1.5});
    // As a double 1.5 is 3ff8000000000000; with the lowest byte first, f8 3f comes last.
    EXPECT_EQ(defaults.dataValue("app.last.rr.date"), QByteArray::fromHex("000000000000f83f"));
    store.storePointInTimeValue("app.last.rr.date", std::nullopt);
    EXPECT_EQ(store.loadPointInTimeValue("app.last.rr.date"), Date{1.5}) << "no date writes nothing";

    // Duplicates are dropped and the rest is sorted as text, largest first. "9" precedes "10"
    // because '9' is greater than '1', and "10" precedes "1" because it is the longer of two
    // strings with the same start.
    store.storeUsedBuildVersions({"10", "9", "10", "1"});
    EXPECT_EQ(defaults.dataValue("app.used.build.versions"), QByteArray(R"(["9","10","1"])"));
    EXPECT_EQ(store.loadUsedBuildVersions(), (QStringList{"9", "10", "1"}));
    struct BuildsCase { QStringList builds; QByteArray json; QStringList readBack; };
    // The first case shows that a slash is written escaped and read back plain. The second tells
    // the two orders apart: in UTF-16, U+1F600 begins with the surrogate D83D, which is below
    // FF5E, so comparing code units would reverse the pair.
    const BuildsCase buildCases[] = {
        {{"2024/1", "2024/2"}, R"(["2024\/2","2024\/1"])", {"2024/2", "2024/1"}},
        // Code-point order, not UTF-16 order: U+1F600 sorts above U+FF5E.
        {{QString::fromUtf8("\uff5e"), QString::fromUtf8("\U0001F600")}, QString::fromUtf8("[\"\U0001F600\",\"\uff5e\"]").toUtf8(),
         {QString::fromUtf8("\U0001F600"), QString::fromUtf8("\uff5e")}},
    };
    for (const auto& c : buildCases) {
        store.storeUsedBuildVersions(c.builds);
        EXPECT_EQ(defaults.dataValue("app.used.build.versions"), c.json);
        EXPECT_EQ(store.loadUsedBuildVersions(), c.readBack);
    }
    store.storeReviewedBuildVersion("57");
    EXPECT_EQ(defaults.stringValue("app.reviewed.build"), QString("57"));
}

// Whatever lies under a key, a load gives a value or the empty result; it does not convert from
// another type.
TEST(UsageValueStore, ShortLongAndWronglyTypedBytesRead)
{
    auto& defaults = tamseltest::defaultsStore();
    UsageValueStore store(defaults);
    struct Case { QVariant stored; qint64 expected; };
    // Short bytes are filled up with zeros at the high end, so 02 01 is 2 + 1 * 256 = 258. Of ten
    // bytes the first eight count, which gives 1 and ignores the trailing ffff. A stored number or
    // string is not a byte string and reads as 0, even where it spells 9.
    const Case cases[] = {
        {QByteArray(), 0},
        {QByteArray::fromHex("05"), 5},
        {QByteArray::fromHex("0201"), 258},
        {QByteArray::fromHex("0100000000000000ffff"), 1},
        {QVariant::fromValue<qint64>(9), 0},
        {QString("9"), 0},
    };
    for (const auto& c : cases) {
        defaults.set("app.primary.actions", c.stored);
        EXPECT_EQ(store.loadIncrementalValue("app.primary.actions"), c.expected) << c.stored.toString().toStdString();
    }
    // Empty bytes count as all zeros here too and so give the reference date, whereas a value of
    // another type gives no date.
    defaults.set("app.first.launch.date", QByteArray());
    EXPECT_EQ(store.loadPointInTimeValue("app.first.launch.date"), Date{0.0});
    defaults.set("app.first.launch.date", QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(store.loadPointInTimeValue("app.first.launch.date"));
    // These have the right length and type but name no point in time, so the check must look at
    // the decoded number.
    for (double notADate : {std::nan(""), -double(INFINITY)}) {
        defaults.set("app.first.launch.date", Date{notADate}.data());
        EXPECT_FALSE(store.loadPointInTimeValue("app.first.launch.date")) << notADate;
    }
    // The last input is an array with one string and one number: a single element of the wrong
    // type empties the whole list instead of being skipped.
    for (const QByteArray& json : {QByteArray("not json"), QByteArray(R"({"a":"b"})"), QByteArray(R"(["1",2])")}) {
        defaults.set("app.used.build.versions", json);
        EXPECT_TRUE(store.loadUsedBuildVersions().isEmpty()) << json.constData();
    }
}

// The first load copies an old value to its new key and leaves the old key in place. A later load
// finds both, keeps the new one and removes the old. The second load of app.launches stands for
// the next start.
TEST(UsageValueStore, LegacyValuesMigrateOnceAndAreDroppedAtTheNextStart)
{
    // Has to exist before the first load, since the log lines of each migration are compared
    // below.
    testsupport::LogCapture capture;
    auto& defaults = tamseltest::defaultsStore("legacy-fresh.json");
    UsageValueStore store(defaults);

    EXPECT_EQ(store.loadIncrementalValue("app.launches"), 7);
    EXPECT_EQ(defaults.dataValue("app.launches"), QByteArray::fromHex("0700000000000000"));
    EXPECT_TRUE(defaults.contains("appLaunches")) << "kept until the next start";
    EXPECT_EQ(store.loadIncrementalValue("app.primary.actions"), 8);
    EXPECT_EQ(defaults.dataValue("app.primary.actions"), QByteArray::fromHex("0800000000000000"));
    EXPECT_EQ(store.loadIncrementalValue("app.secondary.actions"), 3);

    // The fixture's date is rewritten in the eight-byte form, so the bytes under the new key equal
    // those of the same date built here.
    const Date first = Date::fromComponents(2022, 5, 1, 10);
    EXPECT_EQ(store.loadPointInTimeValue("app.first.launch.date"), first);
    EXPECT_EQ(defaults.dataValue("app.first.launch.date"), first.data());
    EXPECT_EQ(store.loadPointInTimeValue("app.last.rr.date"), Date::fromComponents(2023, 2, 3, 4, 5, 6));
    EXPECT_EQ(store.loadPointInTimeValue("app.last.asp.date"), Date::fromComponents(2023, 3, 1));
    // The old reviewed version is the exception: it yields no build, and its key goes at the first
    // load.
    EXPECT_EQ(store.loadReviewedBuildVersion(), QString());
    EXPECT_FALSE(defaults.contains("reviewedAppVersion"));

    // The whole list is compared, so the order of the loads above is part of the test, and an
    // additional debug line in this category fails it.
    const QStringList lines = capture.lines(category, "debug");
    const QStringList expected{
        "Legacy Data Found (appLaunches): 7",
        "Legacy Data Found (primaryActions): 8",
        "Legacy Data Found (secondaryActions): 3",
        "Legacy Data Found (firstAppLaunch): 2022-05-01 10:00:00 +0000",
        "Legacy Data Found (lastTryToAskForReview): 2023-02-03 04:05:06 +0000",
        "Legacy Data Found (lastAppStorePresentation): 2023-03-01 00:00:00 +0000",
        "Legacy Data Found (reviewedAppVersion)",
    };
    EXPECT_EQ(lines, expected);

    // Without this the seven earlier lines would still be in the list compared below.
    capture.clear();
    EXPECT_EQ(store.loadIncrementalValue("app.launches"), 7);
    EXPECT_FALSE(defaults.contains("appLaunches"));
    EXPECT_EQ(capture.lines(category, "debug"),
              (QStringList{"Legacy Data Found (appLaunches): 7", "Did not migrate Legacy Data: Newer data already present."}));
}

// Old and new keys are both present, so nothing is copied: the loads return the newer values and
// the old keys go at once, without waiting for another load.
TEST(UsageValueStore, NewerDataWinsOverLegacyData)
{
    auto& defaults = tamseltest::defaultsStore("legacy-with-newer.json");
    UsageValueStore store(defaults);
    EXPECT_EQ(store.loadIncrementalValue("app.launches"), 12);
    EXPECT_EQ(store.loadIncrementalValue("app.primary.actions"), 5);
    EXPECT_EQ(store.loadPointInTimeValue("app.first.launch.date"), Date{0.0}) << "an empty byte string is the reference date";
    EXPECT_EQ(store.loadReviewedBuildVersion(), QString("57"));
    for (const char* legacy : {"appLaunches", "primaryActions", "firstAppLaunchDate", "reviewedAppVersion"})
        EXPECT_FALSE(defaults.contains(legacy)) << legacy;
}

// An old value that cannot be read is neither migrated nor removed, so no data is lost; the loads
// return their empty results.
TEST(UsageValueStore, LegacyValuesOfTheWrongFormStayInPlace)
{
    auto& defaults = tamseltest::defaultsStore("legacy-wrong-forms.json");
    UsageValueStore store(defaults);
    EXPECT_EQ(store.loadIncrementalValue("app.launches"), 0);
    EXPECT_EQ(store.loadIncrementalValue("app.primary.actions"), 0);
    EXPECT_EQ(store.loadIncrementalValue("app.secondary.actions"), 0) << "an integer is not integer bytes";
    EXPECT_FALSE(store.loadPointInTimeValue("app.first.launch.date"));
    EXPECT_TRUE(store.loadUsedBuildVersions().isEmpty());
    EXPECT_EQ(store.loadReviewedBuildVersion(), QString());
    for (const char* legacy : {"appLaunches", "primaryActions", "firstAppLaunchDate", "reviewedAppVersion"})
        EXPECT_TRUE(defaults.contains(legacy)) << legacy;
    // The 0 returned above must not be stored, or it would count as newer data and win over the
    // old value from then on.
    EXPECT_FALSE(defaults.contains("app.launches"));
}

TEST(PersistedUsageValues, AKindWritesAllItsValuesOnceAndNothingOfAnotherKind)
{
    using Kind = tamsel::UsageValues::Kind;
    auto& defaults = tamseltest::defaultsStore();
    // Planted before the values exist, so the 2 expected below can only have come from the
    // defaults.
    defaults.set("app.launches", UsageValueStore::integerBytes(2));
    {
        // A minute's delay keeps the timer out of the test: a write seen here comes from flush()
        // or from the end of the scope.
        tamsel::PersistedUsageValues values(defaults, std::chrono::milliseconds(60000));
        EXPECT_EQ(values.values().appLaunches, 2);
        values.values().appPrimaryActions = 5;
        // Queueing names a kind, not a value. The later write stores the counters as they stand
        // then, so the single flush below yields both the 5 set before this call and the 3 set
        // after it.
        values.queueStore(Kind::incremental);
        values.values().appLaunches = 3;
        values.queueStore(Kind::incremental); // replaces the waiting write, which would have stored the same kind
        EXPECT_TRUE(values.hasPendingWrites());
        // A separate store reads the defaults themselves, where the 5 held in memory has not yet
        // arrived.
        EXPECT_EQ(UsageValueStore(defaults).loadIncrementalValue("app.primary.actions"), 0);
        values.flush();
        EXPECT_FALSE(values.hasPendingWrites());
        EXPECT_EQ(UsageValueStore(defaults).loadIncrementalValue("app.launches"), 3);
        EXPECT_EQ(UsageValueStore(defaults).loadIncrementalValue("app.primary.actions"), 5);
        EXPECT_FALSE(defaults.contains("app.active.duration")) << "another kind is not written";

        values.values().appActiveDuration = 90;
        // Left waiting on purpose: the end of this scope destroys the values, which has to write
        // the 90.
        values.queueStore(Kind::duration);
    }
    EXPECT_EQ(UsageValueStore(defaults).loadDurationValue("app.active.duration"), 90) << "a waiting write is carried out when the values go";
}

// The recorder lives until the process ends: the quit itself writes what waits.
TEST(PersistedUsageValues, AWaitingWriteIsCarriedOutAtQuitWhileTheValuesLive)
{
    using Kind = tamsel::UsageValues::Kind;
    auto& defaults = tamseltest::defaultsStore();
    // Starts without the key, so the 7 read at the end has to come from the waiting write.
    defaults.remove("app.secondary.actions");
    tamsel::PersistedUsageValues values(defaults, std::chrono::milliseconds(60000));
    values.values().appSecondaryActions = 7;
    values.queueStore(Kind::incremental);
    // Emits the signal by name without ending the application. The direct connection runs it
    // before the call returns, so the checks can follow at once. The values are still alive here,
    // which rules out their destructor as the writer.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_FALSE(values.hasPendingWrites());
    EXPECT_EQ(UsageValueStore(defaults).loadIncrementalValue("app.secondary.actions"), 7);
}
