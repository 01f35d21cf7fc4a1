/*
 * Feeds the processor and memory monitors with text files laid out like proc and sys under a
 * chosen root directory, and compares what they report with figures worked out by hand. A monitor
 * takes its first reading when constructed; after that a test rewrites or removes a file and calls
 * updateTimer() itself, so file contents must be in place before either step. The table-driven
 * tests skip the files and hand samples or raw text straight to the static functions. The last
 * test looks at the timer itself.
 */
#include "MonitorFixtures.h"
#include "TestSupport.h"

#include "Ostrel/Monitors/CPUUsageMonitorModel.h"
#include "Ostrel/Monitors/RAMUsageMonitorModel.h"

#include <gtest/gtest.h>

using ostrel::CPUUsageMonitorModel;
using ostrel::CPUsUsageDescription;
using ostrel::RAMUsageMonitorModel;

namespace {
constexpr double aDay = 86400.0; // the timer never fires during a test

// Builds one per-core line of proc/stat. The trailing zeros fill the remaining columns, so iowait
// and softirq add nothing and the fraction follows from the four arguments alone: statLine(0, 100,
// 0, 100, 200) gives "cpu0 100 0 100 200 0 0 0 0 0 0".
QByteArray statLine(int core, quint64 user, quint64 nice, quint64 system, quint64 idle)
{
    return QStringLiteral("cpu%1 %2 %3 %4 %5 0 0 0 0 0 0\n").arg(core).arg(user).arg(nice).arg(system).arg(idle).toUtf8();
}
} // namespace

TEST(CPUUsageMonitorModel, ReadsTheFixtureSkippingUnknownAndTruncatedLines)
{
    testsupport::LogCapture log;
    CPUUsageMonitorModel monitor(aDay, monitorfixtures::committed("machine"));
    EXPECT_EQ(monitor.numCPUs(), 4);
    const auto description = monitor.cpusUsageDescription();
    ASSERT_TRUE(description);
    ASSERT_EQ(description->cores.size(), 4) << "the aggregate line, cpufreq and the truncated cpu4 line are no cores";
    // cpu0: busy 1393 + 280 + 283 + 5 softirq = 1961, idle 1000 + 11 iowait.
    EXPECT_FLOAT_EQ(description->cores[0].usagePercentage, 1961.0f / (1961.0f + 1011.0f));
    EXPECT_EQ(description->cores[3].core, 3);
    EXPECT_TRUE(log.lines("io.glyphary.ostrel.CPUUsageMonitorModel", "error").isEmpty());
}

// The first sample has no predecessor and is judged on its totals; later ones are judged on the
// ticks gained since the last good sample. The steps build on each other, so their order matters.
TEST(CPUUsageMonitorModel, LaterSamplesDescribeTheDifferenceAndAFailedSampleKeepsTheLast)
{
    QTemporaryDir root;
    monitorfixtures::write(root.path(), "sys/devices/system/cpu/present", "0-1\n");
    // cpu0 is busy for 100 + 100 of 400 ticks, which is 0.5, and cpu1 for 10 of 40, which is 0.25.
    // The line starting with plain "cpu" must not turn up as a core.
    monitorfixtures::write(root.path(), "proc/stat", "cpu 0 0 0 0\n" + statLine(0, 100, 0, 100, 200) + statLine(1, 10, 0, 0, 30));
    CPUUsageMonitorModel monitor(aDay, root.path());
    ASSERT_TRUE(monitor.cpusUsageDescription());
    EXPECT_FLOAT_EQ(monitor.cpusUsageDescription()->cores[0].usagePercentage, 0.5f) << "first sample: since boot";
    EXPECT_FLOAT_EQ(monitor.cpusUsageDescription()->cores[1].usagePercentage, 0.25f);

    // cpu0: user, system and nice rose by 30, idle by 90; cpu1 did not advance.
    monitorfixtures::write(root.path(), "proc/stat", statLine(0, 110, 10, 110, 290) + statLine(1, 10, 0, 0, 30));
    // Stands in for the timer. cpu0 gained 30 busy ticks out of 30 + 90 = 120, hence 0.25.
    monitor.updateTimer();
    EXPECT_FLOAT_EQ(monitor.cpusUsageDescription()->cores[0].usagePercentage, 0.25f);
    EXPECT_FLOAT_EQ(monitor.cpusUsageDescription()->cores[1].usagePercentage, 0.0f) << "no ticks: 0, not 0/0";

    // Kept for comparison: a sample that cannot be read must leave the description equal to this
    // one and log a single error.
    const auto before = monitor.cpusUsageDescription();
    QFile::remove(root.path() + "/proc/stat");
    testsupport::LogCapture log;
    monitor.updateTimer();
    EXPECT_EQ(monitor.cpusUsageDescription(), before);
    EXPECT_EQ(log.lines("io.glyphary.ostrel.CPUUsageMonitorModel", "error"), QStringList{"Unable to read systems CPU activity."});

    // The next good sample still compares with the last good one.
    monitorfixtures::write(root.path(), "proc/stat", statLine(0, 120, 10, 120, 300) + statLine(1, 10, 0, 0, 30));
    // Against the last good sample cpu0 gains 10 user, 10 system and 10 idle ticks, so 20 / 30.
    // Had the failed read dropped that sample, the totals would count instead and give 250 / 550.
    monitor.updateTimer();
    EXPECT_FLOAT_EQ(monitor.cpusUsageDescription()->cores[0].usagePercentage, 20.0f / 30.0f);
}

TEST(CPUUsageMonitorModel, ComparesOnlyCoresBothSamplesHoldAndCountsBackwardsCountersAsZero)
{
    // A sample pairs a core number with its ticks, and an empty previous means a first sample. The
    // usages are expected in core order and leave out cores that cannot be described.
    struct Case { const char* name; CPUUsageMonitorModel::Sample current; std::optional<CPUUsageMonitorModel::Sample> previous; int numCPUs; QList<float> usages; };
    using T = CPUUsageMonitorModel::Ticks;
    const quint64 big = 1ull << 40; // beyond 32 bits
    // The expected values treat the third tick as idle: {1, 0, 3, 0} is 1 / 4 = 0.25. In the
    // backwards case 100 to 10 counts as 0, the second value gains 10 and idle gains 10, so 10 /
    // 20 = 0.5. A core absent from the previous sample is left out, and the processor count cuts a
    // longer sample short but adds no cores to a shorter one.
    const Case cases[] = {
        {"64-bit counters", {{0, T{big + 30, 0, big + 90, 0}}}, CPUUsageMonitorModel::Sample{{0, T{big, 0, big, 0}}}, 1, {0.25f}},
        {"counter went backwards", {{0, T{10, 10, 50, 0}}}, CPUUsageMonitorModel::Sample{{0, T{100, 0, 40, 0}}}, 1, {0.5f}},
        {"core went offline and back", {{0, T{2, 0, 2, 0}}, {1, T{5, 0, 5, 0}}}, CPUUsageMonitorModel::Sample{{0, T{1, 0, 1, 0}}}, 2, {0.5f}},
        {"sample holds fewer cores than the count", {{0, T{1, 0, 3, 0}}}, std::nullopt, 8, {0.25f}},
        {"count smaller than the sample", {{0, T{1, 0, 3, 0}}, {1, T{1, 0, 1, 0}}}, std::nullopt, 1, {0.25f}},
        {"no cores", {}, std::nullopt, 4, {}},
    };
    for (const Case& c : cases) {
        const CPUsUsageDescription description = CPUUsageMonitorModel::describe(c.current, c.previous, c.numCPUs);
        QList<float> usages;
        for (const auto& core : description.cores) usages << core.usagePercentage;
        // Comparing whole lists also checks how many cores were described. Exact equality works
        // here because 0.25 and 0.5 have exact binary forms.
        EXPECT_EQ(usages, c.usages) << c.name;
    }
}

// With no sys/devices/system/cpu/present under the root the count falls back to 1, and that count
// limits the description to one core although proc/stat lists two.
TEST(CPUUsageMonitorModel, WithoutAProcessorCountDescribesOneCore)
{
    QTemporaryDir root;
    monitorfixtures::write(root.path(), "proc/stat", statLine(0, 1, 0, 1, 2) + statLine(1, 1, 0, 1, 2));
    CPUUsageMonitorModel monitor(aDay, root.path());
    EXPECT_EQ(monitor.numCPUs(), 1);
    ASSERT_TRUE(monitor.cpusUsageDescription());
    EXPECT_EQ(monitor.cpusUsageDescription()->cores.size(), 1);
}

TEST(CPUsUsageDescription, MeanAndTextsFollowTheRoundingRules)
{
    struct Case { QList<float> usages; float mean; const char* used; const char* idle; };
    // Used and idle are rounded separately, halves upwards: 12.5 becomes "13" and 87.5 becomes
    // "88", so the two texts can add up to 101. With no cores the mean is 0 rather than 0 / 0, and
    // idle reads "100".
    const Case cases[] = {
        {{0.125f}, 0.125f, "13", "88"},
        {{0.0f, 0.25f}, 0.125f, "13", "88"},
        {{1.0f, 1.0f, 0.0f, 0.0f}, 0.5f, "50", "50"},
        {{}, 0.0f, "0", "100"},
    };
    for (const Case& c : cases) {
        CPUsUsageDescription description;
        for (int i = 0; i < c.usages.size(); ++i) description.cores.append({i, c.usages[i]});
        EXPECT_FLOAT_EQ(description.usedPercentage(), c.mean);
        EXPECT_EQ(description.usedPercentageFormatted(), QString(c.used));
        EXPECT_EQ(description.idlePercentageFormatted(), QString(c.idle));
    }
    // 0.0f and -0.0f compare equal but differ in their bits, so a hash taken over the raw bits
    // would break the rule that equal values have equal hashes.
    CPUsUsageDescription a{{{0, 0.0f}}}, b{{{0, -0.0f}}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b)) << "positive and negative zero hash alike";
}

TEST(RAMUsageMonitorModel, DerivesFractionsAndTextsFromMeminfo)
{
    RAMUsageMonitorModel monitor(aDay, monitorfixtures::committed("machine"));
    // The ll suffix keeps the arithmetic in 64 bits; 16 * gib is 2^34 and would not fit in 32.
    const qint64 gib = 1024ll * 1024 * 1024;
    EXPECT_EQ(monitor.availablePhysicalMemoryBytes(), 16 * gib);
    EXPECT_EQ(monitor.usedMemoryBytes(), 4 * gib);
    EXPECT_FLOAT_EQ(monitor.usedMemoryPercentage(), 0.25f);
    EXPECT_EQ(monitor.usedMemoryPercentageFormatted(), "25");
    EXPECT_EQ(monitor.usedMemoryGBFormatted(), "4.0");
    EXPECT_EQ(monitor.freeMemoryBytes(), 12 * gib);
    EXPECT_FLOAT_EQ(monitor.freeMemoryPercentage(), 0.75f);
    EXPECT_EQ(monitor.freeMemoryPercentageFormatted(), "75");
    EXPECT_EQ(monitor.freeMemoryGBFormatted(), "12.0");
}

TEST(RAMUsageMonitorModel, ParsesOlderAndDamagedMeminfoTexts)
{
    struct Case { const char* name; QByteArray text; std::optional<qint64> physical; std::optional<qint64> used; };
    // Without MemAvailable the free, buffer and cache figures replace it: 1000 - (100 + 50 + 250)
    // = 600 kB. A total can be known while the use is not, as in the truncated text. Where
    // available exceeds the total, the use is held at 0 instead of going negative.
    const Case cases[] = {
        {"without MemAvailable", "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n", 1024000, 600 * 1024},
        {"truncated after the total", "MemTotal:       1000 kB\nMemFr", 1024000, std::nullopt},
        {"no total", "MemFree: 100 kB\nMemAvailable: 200 kB\n", std::nullopt, std::nullopt},
        {"total not a number", "MemTotal: lots kB\nMemAvailable: 1 kB\n", std::nullopt, std::nullopt},
        {"available above the total", "MemTotal: 10 kB\nMemAvailable: 20 kB\n", 10240, 0},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RAMUsageMonitorModel::parsePhysical(c.text), c.physical) << c.name;
        EXPECT_EQ(RAMUsageMonitorModel::parseUsed(c.text), c.used) << c.name;
    }
}

TEST(RAMUsageMonitorModel, MissingReadingsGiveZeroFractionsAndZeroTexts)
{
    QTemporaryDir root;
    RAMUsageMonitorModel monitor(aDay, root.path());
    EXPECT_FALSE(monitor.availablePhysicalMemoryBytes());
    EXPECT_FALSE(monitor.usedMemoryBytes());
    EXPECT_EQ(monitor.usedMemoryGBFormatted(), "0.0");
    EXPECT_EQ(monitor.freeMemoryGBFormatted(), "0.0");
    EXPECT_EQ(monitor.usedMemoryPercentage(), 0.0f);
    EXPECT_EQ(monitor.freeMemoryPercentageFormatted(), "0");

    // The physical size is read once: a file that appears later only gives the memory in use.
    monitorfixtures::write(root.path(), "proc/meminfo", "MemTotal: 4194304 kB\nMemAvailable: 3145728 kB\n");
    int changes = 0;
    QObject::connect(&monitor, &RAMUsageMonitorModel::usedMemoryBytesChanged, [&] { ++changes; });
    // The use becomes 4194304 - 3145728 = 1048576 kB, shown as "1.0". The fraction and the free
    // size also need the physical size, which was missing at construction, so they stay 0 and
    // empty.
    monitor.updateTimer();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(monitor.usedMemoryGBFormatted(), "1.0");
    EXPECT_EQ(monitor.usedMemoryPercentage(), 0.0f);
    EXPECT_EQ(monitor.usedMemoryPercentageFormatted(), "0");
    EXPECT_FALSE(monitor.freeMemoryBytes());
}

TEST(MonitorTimer, UnusableIntervalsBecomeOneSecond)
{
    struct Case { double seconds; int milliseconds; };
    // 0.0001 s is a tenth of a millisecond and is raised to 1 ms, while zero, negative and
    // non-finite values fall back to 1000. So does 1e12 s, whose 1e15 ms exceed the int that
    // QTimer takes.
    const Case cases[] = {{2.5, 2500}, {0.0001, 1}, {0.0, 1000}, {-1.0, 1000}, {std::nan(""), 1000}, {INFINITY, 1000}, {1e12, 1000}};
    QTemporaryDir root;
    for (const Case& c : cases) {
        CPUUsageMonitorModel cpu(c.seconds, root.path());
        RAMUsageMonitorModel ram(c.seconds, root.path());
        for (QObject* monitor : {static_cast<QObject*>(&cpu), static_cast<QObject*>(&ram)}) {
            // The timer is found as a child object of the monitor, so both models must keep theirs
            // parented to themselves for this lookup to work.
            const auto* timer = monitor->findChild<QTimer*>();
            ASSERT_TRUE(timer);
            EXPECT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), c.milliseconds) << c.seconds;
        }
    }
}
