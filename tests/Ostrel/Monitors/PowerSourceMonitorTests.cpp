/*
 * Checks how power source descriptions become typed values, how the provider interprets the time
 * estimate, and how the model keeps its list current. The provider reads from a source shared by
 * the whole process, so tests of the provider and the model install a fake one and restore the
 * previous source afterwards. Data flows from the fake through the provider into the model, which
 * reads on construction, on a change notification and on updatePowerSources(). Changing the fake
 * therefore has no effect on the model until one of these happens.
 */
#include "TestSupport.h"

#include "Ostrel/Monitors/PowerSourceInfoProvider.h"
#include "Ostrel/Monitors/PowerSourceMonitorModel.h"
#include "Platform/NotificationCenter.h"

#include <gtest/gtest.h>

using ostrel::PowerSourceInfoProvider;
using ostrel::PowerSourceMonitorModel;
using ostrel::SinglePowerSourceInfo;

namespace {
// Tests edit the fields after installing the fake, and the next read returns the new values. The
// read counter is mutable because descriptions() is const; it shows whether anyone still reads.
class FakePowerSource : public platform::PowerSource {
public:
    QList<QVariantMap> sources;
    double estimate = timeRemainingUnknown;
    mutable int reads = 0;
    QList<QVariantMap> descriptions() const override { ++reads; return sources; }
    double remainingTimeEstimate() const override { return estimate; }
};

// Installs a fake reader for one test and puts the previous one back.
struct ProvidedSource {
    std::shared_ptr<FakePowerSource> fake = std::make_shared<FakePowerSource>();
    // Initialised before the constructor body runs setSource(), so it holds the source that was
    // active before the fake.
    std::shared_ptr<platform::PowerSource> previous = PowerSourceInfoProvider::source();
    ProvidedSource() { PowerSourceInfoProvider::setSource(fake); }
    ~ProvidedSource() { PowerSourceInfoProvider::setSource(previous); }
};
} // namespace

TEST(SinglePowerSourceInfo, ReadsTheDescriptionKeysOfTheirKindsOnly)
{
    const SinglePowerSourceInfo info(QVariantMap{
        {"Name", "BAT0"}, {"Hardware Serial Number", "S1"}, {"Power Source ID", "7"}, {"Transport Type", "Internal"},
        {"Is Present", true}, {"Is Charging", "yes"}, {"Time to Empty", 135}, {"Time to Full Charge", QVariant::fromValue<qint64>(0)},
        {"Voltage", QVariant::fromValue<quint64>(12000)}, {"Max Capacity", 100}, {"Current Capacity", 80.0}});
    EXPECT_EQ(info.name, QString("BAT0"));
    EXPECT_EQ(info.hardwareSerialNumber, QString("S1"));
    EXPECT_FALSE(info.powerSourceID) << "an identifier given as text";
    EXPECT_EQ(info.transportType, QString("Internal"));
    EXPECT_EQ(info.isPresent, true);
    EXPECT_FALSE(info.isCharging) << "a flag given as text";
    EXPECT_EQ(info.timeToEmpty, 135);
    EXPECT_EQ(info.voltage, 12000);
    EXPECT_FALSE(info.currentCapacity) << "a capacity given as a floating-point number";
}

// A missing capacity counts as 1: 80 without a maximum gives 80 / 1 and the text 8000, and a
// maximum of 100 alone gives 1 / 100. A maximum of zero is not caught in the fraction, which
// becomes infinite or NaN, but the text then falls back to 0.
TEST(SinglePowerSourceInfo, CapacityFractionsAndTimeTexts)
{
    struct Case { QVariantMap description; float fraction; const char* text; };
    const Case cases[] = {
        {{{"Current Capacity", 80}, {"Max Capacity", 100}}, 0.8f, "80"},
        {{{"Current Capacity", 80}}, 80.0f, "8000"},
        {{{"Max Capacity", 100}}, 0.01f, "1"},
        {{{"Current Capacity", 80}, {"Max Capacity", 0}}, std::numeric_limits<float>::infinity(), "0"},
        {{{"Current Capacity", 0}, {"Max Capacity", 0}}, std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        const SinglePowerSourceInfo info(c.description);
        // NaN is not equal to itself, so it needs its own check.
        if (std::isnan(c.fraction)) EXPECT_TRUE(std::isnan(info.currentCapacityPercentage()));
        else EXPECT_FLOAT_EQ(info.currentCapacityPercentage(), c.fraction);
        EXPECT_EQ(info.currentCapacityPercentageFormatted(), QString(c.text));
    }
    struct Time { std::optional<qint64> minutes; std::optional<QString> text; };
    // 135 minutes split into 2 * 60 + 15, and a part that is zero is left out, as in 120. Zero,
    // negative and missing minutes give no text at all.
    const Time times[] = {{135, "2h 15m"}, {45, "45m"}, {120, "2h"}, {0, std::nullopt}, {-1, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Time& t : times) {
        SinglePowerSourceInfo info;
        info.timeToEmpty = t.minutes;
        info.timeToFullCharge = t.minutes;
        EXPECT_EQ(info.timeToEmptyFormatted(), t.text);
        EXPECT_EQ(info.timeToFullChargeFormatted(), t.text);
    }
}

// Sources with the same serial number are equal whatever their names, and must then share a hash
// for hashed containers to work. Two sources without a serial number also count as equal, so such
// sources cannot be told apart by comparison.
TEST(SinglePowerSourceInfo, EqualityAndHashFollowTheSerialNumberAlone)
{
    const SinglePowerSourceInfo a({{"Name", "A"}, {"Hardware Serial Number", "S"}});
    const SinglePowerSourceInfo b({{"Name", "B"}, {"Hardware Serial Number", "S"}});
    const SinglePowerSourceInfo c({{"Name", "C"}, {"Hardware Serial Number", "T"}});
    const SinglePowerSourceInfo none1({{"Name", "D"}}), none2({{"Name", "E"}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    EXPECT_EQ(none1, none2);
    EXPECT_NE(a, none1);
    EXPECT_NE(qHash(SinglePowerSourceInfo({{"Hardware Serial Number", ""}})), qHash(none1));
}

TEST(PowerSourceInfoProvider, EstimateMarksGiveZeroAndTellWhetherPlugged)
{
    ProvidedSource provided;
    testsupport::LogCapture log;
    struct Case { double estimate; double seconds; bool plugged; const char* line; };
    // The estimate carries two marks: -2 means plugged and -1 unplugged, and both give 0 seconds.
    // A real estimate such as 5400 passes through unchanged, counts as not plugged and logs
    // nothing.
    const Case cases[] = {{-2.0, 0, true, "plugged"}, {-1.0, 0, false, "unplugged"}, {5400.0, 5400.0, false, nullptr}};
    for (const Case& c : cases) {
        // Drops the lines of the previous case; the two calls below must together log exactly one
        // line for a mark.
        log.clear();
        provided.fake->estimate = c.estimate;
        EXPECT_EQ(PowerSourceInfoProvider::remainingTimeEstimate(), c.seconds);
        EXPECT_EQ(PowerSourceInfoProvider::isPlugged(), c.plugged);
        const QStringList lines = log.lines("io.glyphary.ostrel.PowerSourceInfoProvider", "debug");
        EXPECT_EQ(lines, c.line ? QStringList{c.line} : QStringList{});
    }
}

TEST(PowerSourceMonitorModel, RefreshesOnEveryChangeNotificationWhileItLives)
{
    ProvidedSource provided;
    // Set before the model exists, because its constructor already reads the source.
    provided.fake->sources = {{{"Name", "BAT0"}, {"Current Capacity", 50}, {"Max Capacity", 100}}};
    provided.fake->estimate = 3600;
    // Held by pointer so that the test can destroy the model midway and post again.
    auto monitor = std::make_unique<PowerSourceMonitorModel>();
    ASSERT_EQ(monitor->powerSources().size(), 1);
    EXPECT_EQ(monitor->remainingTimeEstimate(), 3600);

    int listChanges = 0;
    QObject::connect(monitor.get(), &PowerSourceMonitorModel::powerSourcesChanged, [&] { ++listChanges; });
    provided.fake->sources.append({{"Name", "BAT1"}});
    provided.fake->estimate = -2;
    // Observers have run by the time post() returns, so the results can be checked at once. The
    // estimate of -2 is a mark and therefore arrives as 0.
    platform::NotificationCenter::defaultCenter().post("powerSourcesDidChange");
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(monitor->powerSources().size(), 2);
    EXPECT_EQ(monitor->remainingTimeEstimate(), 0);

    // Counted just before the model goes away, so any later read must come from a subscription
    // that outlived it.
    const int reads = provided.fake->reads;
    monitor.reset();
    platform::NotificationCenter::defaultCenter().post("powerSourcesDidChange");
    EXPECT_EQ(provided.fake->reads, reads) << "the subscription ended with the monitor";
}

// With no sources the binding yields an info whose fields are unset, so a view can bind without
// checking for an empty list. Writing through it does not add a source.
TEST(PowerSourceMonitorModel, FirstSourceBindingGivesAnEmptyInfoAndIgnoresWrites)
{
    ProvidedSource provided;
    PowerSourceMonitorModel monitor;
    auto binding = monitor.firstPowerSourceBinding();
    const SinglePowerSourceInfo empty = binding.get();
    EXPECT_FALSE(empty.name);
    EXPECT_FALSE(empty.currentCapacity);
    EXPECT_FALSE(empty.isCharging);
    binding.set(SinglePowerSourceInfo({{"Name", "X"}, {"Hardware Serial Number", "1"}}));
    EXPECT_TRUE(monitor.powerSources().isEmpty());

    provided.fake->sources = {{{"Name", "BAT0"}, {"Hardware Serial Number", "S"}}};
    // Reads the source again without a notification. The binding obtained earlier then returns
    // BAT0, so it looks up the model's current list on each get() and holds no copy.
    monitor.updatePowerSources();
    EXPECT_EQ(binding.get().name, QString("BAT0"));
}
