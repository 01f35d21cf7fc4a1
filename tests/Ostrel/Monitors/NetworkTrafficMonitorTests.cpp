/*
 * Checks how the monitor turns Linux route tables and interface byte counters into upload and
 * download rates and their display texts. The tables and counters sit in proc and sys trees under
 * a root passed to the monitor, so the host's own network has no influence. Constructing the
 * monitor takes the first sample and updateTimer() takes the next one, so the files must be in
 * place before either call. A rate is the difference between two consecutive samples of the same
 * interface; without such a pair it is zero.
 */
#include "MonitorFixtures.h"

#include "Ostrel/Monitors/NetworkTrafficMonitor.h"

#include <QLocale>
#include <optional>
#include <gtest/gtest.h>

using ostrel::NetworkTraffic;
using ostrel::NetworkTrafficMonitor;

namespace {
// Directions are seen from the host: sent goes to tx_bytes, received to rx_bytes. The values are
// text so that a step can also store something that is not a number.
void setCounters(const QString& root, const QString& interface, const QByteArray& sent, const QByteArray& received)
{
    monitorfixtures::write(root, "sys/class/net/" + interface + "/statistics/tx_bytes", sent + "\n");
    monitorfixtures::write(root, "sys/class/net/" + interface + "/statistics/rx_bytes", received + "\n");
}

// Writes a table with a single IPv4 default route: destination and mask are zero, and flags 0003
// combine up (1) with gateway (2).
void setRoute(const QString& root, const QString& interface)
{
    monitorfixtures::write(root, "proc/net/route",
                           "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n"
                               + interface.toUtf8() + "\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
}
} // namespace

// The route that is down has metric 1 and flags 0002, so it would win on metric if the up bit were
// not checked. With just the IPv4 header present, the answer comes from the IPv6 table.
TEST(NetworkTrafficMonitor, FindsTheInterfaceOfTheDefaultRoute)
{
    // Null and empty differ here: a null route writes no IPv4 table and a null ipv6 copies the
    // committed machine's table, while an empty ipv6 gives a table without routes.
    struct Case { const char* name; QByteArray route; QByteArray ipv6; const char* interface; };
    const QByteArray header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";
    const Case cases[] = {
        {"lowest metric of the default routes that are up", {}, {}, "eth0"},
        {"only an IPv6 default route", header, {}, "wlan0"},
        {"a route that is down is no default", header + "eth1\t00000000\t0100A8C0\t0002\t0\t0\t1\t00000000\t0\t0\t0\n", "", ""},
        {"truncated table", header + "eth1\t00000000\t01", "", ""},
        {"no tables", {}, "", ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString machine = monitorfixtures::committed("machine");
        QString path = machine;
        // The first case reads the committed tree in place; the others build their own, so the
        // committed files are not changed.
        if (c.name != QStringLiteral("lowest metric of the default routes that are up")) {
            path = root.path();
            if (!c.route.isNull()) monitorfixtures::write(path, "proc/net/route", c.route);
            QFile v6(machine + "/proc/net/ipv6_route");
            v6.open(QIODevice::ReadOnly);
            monitorfixtures::write(path, "proc/net/ipv6_route", c.ipv6.isNull() ? v6.readAll() : c.ipv6);
            // Removes the file just written, so that this case covers missing tables and not
            // merely empty ones.
            if (c.route.isNull() && c.ipv6.isEmpty()) QFile::remove(path + "/proc/net/ipv6_route");
        }
        EXPECT_EQ(NetworkTrafficMonitor::primaryInterfaceName(path), QString(c.interface)) << c.name;
    }
}

// A counter that falls gives 0 and becomes the new baseline: after the reset to 10, a value of
// 1010 gives 1000. The step from 4000 to 4294971296 gives 4294967296, which is 2^32 and would wrap
// to 0 in 32 bits.
TEST(NetworkTrafficMonitor, PublishesTheBytesOfEachSecondAndNeverAHugeRate)
{
    // Texts such as 4.29 GB/s need a decimal point, so the default locale is fixed before the
    // monitor formats anything.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir root;
    setRoute(root.path(), "eth0");
    setCounters(root.path(), "eth0", "1000", "5000");
    NetworkTrafficMonitor monitor(root.path());
    EXPECT_EQ(monitor.traffic(), NetworkTraffic({0, 0})) << "the first sample has nothing to compare with";
    EXPECT_EQ(monitor.uploadTrafficFormatted(), "0 KB/s");
    EXPECT_EQ(monitor.downloadTrafficFormatted(), "0 KB/s");

    struct Step { const char* name; QByteArray sent; QByteArray received; const char* interface; NetworkTraffic traffic; const char* up; const char* down; };
    const Step steps[] = {
        {"upload 500, download went backwards", "1500", "4000", "eth0", {500, 0}, "1 KB/s", "0 KB/s"},
        {"beyond 32 bits", "5001500", "4294971296", "eth0", {5000000, 4294967296}, "5 MB/s", "4.29 GB/s"},
        {"interface reset", "10", "20", "eth0", {0, 0}, "0 KB/s", "0 KB/s"},
        {"then measured from the reset", "1010", "2020", "eth0", {1000, 2000}, "1 KB/s", "2 KB/s"},
        {"the interface is gone", "", "", "", {0, 0}, "0 KB/s", "0 KB/s"},
        {"back: a new baseline, not its whole counter", "9000000", "9000000", "eth0", {0, 0}, "0 KB/s", "0 KB/s"},
        {"measured again", "9001000", "9000000", "eth0", {1000, 0}, "1 KB/s", "0 KB/s"},
        {"the default route moved to another interface", "100", "100", "wlan0", {0, 0}, "0 KB/s", "0 KB/s"},
        {"unreadable counter", "garbage", "100", "wlan0", {0, 0}, "0 KB/s", "0 KB/s"},
    };
    for (const Step& step : steps) {
        // A step without an interface removes the route table and leaves the counter files alone,
        // so losing the route must be enough to give zero.
        if (QByteArray(step.interface).isEmpty()) {
            QFile::remove(root.path() + "/proc/net/route");
        } else {
            setRoute(root.path(), step.interface);
            setCounters(root.path(), step.interface, step.sent, step.received);
        }
        monitor.updateTimer();
        EXPECT_EQ(monitor.traffic(), step.traffic) << step.name;
        EXPECT_EQ(monitor.uploadTrafficFormatted(), QString(step.up)) << step.name;
        EXPECT_EQ(monitor.downloadTrafficFormatted(), QString(step.down)) << step.name;
    }
    // The default locale is shared by the whole process, so later tests start from the C locale.
    QLocale::setDefault(QLocale::c());
}

TEST(NetworkTrafficMonitor, TheFirstSampleAfterTheDefaultRouteMovesIsANewBaseline)
{
    // Both interfaces count all the time; the default route moves between them. Each counter is
    // compared only with the one of the same interface in the sample just before.
    QTemporaryDir root;
    struct Step { const char* name; const char* route; QByteArray eth0; QByteArray wlan0; NetworkTraffic traffic; };
    // On the first return to eth0 the last value sampled there was 1500, so a kept baseline would
    // report 7500 for 9000 instead of 0.
    const Step steps[] = {
        {"small counters on eth0", "eth0", "1000", "700000000000", {0, 0}},
        {"measured on eth0", "eth0", "1500", "700000100000", {500, 500}},
        {"moved to wlan0, whose counters are far larger", "wlan0", "1600", "700000200000", {0, 0}},
        {"measured on wlan0", "wlan0", "1700", "700000203000", {3000, 3000}},
        {"back to eth0, whose counters grew meanwhile", "eth0", "9000", "700000300000", {0, 0}},
        {"measured on eth0 again", "eth0", "9250", "700000400000", {250, 250}},
        {"moved to wlan0 once more", "wlan0", "9300", "700000500000", {0, 0}},
        {"moved to eth0 and its counters were reset", "eth0", "10", "700000600000", {0, 0}},
        {"measured from the reset", "eth0", "30", "700000700000", {20, 20}},
    };
    // Built inside the loop because the constructor already samples, and the first step's files
    // must exist by then.
    std::optional<NetworkTrafficMonitor> monitor;
    for (const Step& step : steps) {
        setCounters(root.path(), "eth0", step.eth0, step.eth0);
        setCounters(root.path(), "wlan0", step.wlan0, step.wlan0);
        setRoute(root.path(), step.route);
        if (!monitor) monitor.emplace(root.path());
        else monitor->updateTimer();
        // Ends the test when there is no value, since the checks below dereference the optional.
        ASSERT_TRUE(monitor->traffic()) << step.name;
        EXPECT_EQ(monitor->traffic(), step.traffic) << step.name;
        EXPECT_GE(monitor->traffic()->upload, 0) << step.name;
        EXPECT_GE(monitor->traffic()->download, 0) << step.name;
    }
}

TEST(NetworkTrafficMonitor, SettingTrafficFormatsWithTheCurrentFormatterAndNoneKeepsTheTexts)
{
    QTemporaryDir root;
    NetworkTrafficMonitor monitor(root.path());
    // Connected after construction, so the list records just the signals sent from here on.
    QStringList order;
    QObject::connect(&monitor, &NetworkTrafficMonitor::uploadTrafficFormattedChanged, [&] { order << "up"; });
    QObject::connect(&monitor, &NetworkTrafficMonitor::downloadTrafficFormattedChanged, [&] { order << "down"; });
    monitor.setTraffic(NetworkTraffic{2000, 3000000});
    EXPECT_EQ(order, (QStringList{"up", "down"}));
    EXPECT_EQ(monitor.uploadTrafficFormatted(), "2 KB/s");
    EXPECT_EQ(monitor.downloadTrafficFormatted(), "3 MB/s");
    // Without traffic the last texts stay as they are and are not reset to zero.
    monitor.setTraffic(std::nullopt);
    EXPECT_EQ(monitor.uploadTrafficFormatted(), "2 KB/s");
    ostrel::ByteCountFormatter formatter;
    // Without the unit, 2000 becomes 2 and a count of zero becomes the word Zero; the /s remains
    // because it is not part of the formatter's unit.
    formatter.setIncludesUnit(false);
    monitor.setByteFormatter(formatter);
    monitor.setTraffic(NetworkTraffic{2000, 0});
    EXPECT_EQ(monitor.uploadTrafficFormatted(), "2/s");
    EXPECT_EQ(monitor.downloadTrafficFormatted(), "Zero/s");
}
