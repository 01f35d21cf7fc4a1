/*
 * Derives upload and download rates from an interface's cumulative byte counters. Each timer tick
 * picks the interface from the kernel's route tables, reads both counters and subtracts the
 * previous sample in m_recentBandwidth; setTraffic then publishes the difference and its two
 * texts. The difference is not divided by elapsed time, so it is a per-second rate only because
 * the timer runs at 1000 ms. An extra call of updateTimer shortens the span that the next value
 * covers.
 */
#include "Ostrel/Monitors/NetworkTrafficMonitor.h"

#include "Ostrel/Monitors/SystemFile.h"

#include <limits>

namespace ostrel {

namespace {
constexpr quint64 routeIsUp = 0x1;

struct Route {
    QString name;
    quint64 metric = std::numeric_limits<quint64>::max();
};

// Keeps the lower metric, and on a tie the route listed first: eth0 at 100 beats wlan0 at 600. An
// empty name marks that no route was found yet, so the first candidate is taken whatever its
// metric.
void consider(Route& best, const QByteArray& name, quint64 metric)
{
    if (name.isEmpty() || name == "lo") return;
    if (best.name.isEmpty() || metric < best.metric) best = {QString::fromUtf8(name), metric};
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ... (hexadecimal)
QString defaultRouteV4(const QByteArray& table)
{
    Route best;
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        if (f.size() < 8) continue;
        bool ok = false, okFlags = false, okMetric = false;
        const quint64 destination = f[1].toULongLong(&ok, 16);
        const quint64 flags = f[3].toULongLong(&okFlags, 16);
        // The metric is the one number of this table read as decimal.
        const quint64 metric = f[6].toULongLong(&okMetric, 10);
        const quint64 mask = f[7].toULongLong(&ok, 16);
        if (!ok || !okFlags || !okMetric || destination != 0 || mask != 0 || !(flags & routeIsUp)) continue;
        consider(best, f[0], metric);
    }
    return best.name;
}

// destination prefix source prefix next-hop metric refcount use flags name (hexadecimal)
QString defaultRouteV6(const QByteArray& table)
{
    Route best;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || f[0].size() != 32) continue;
        bool okMetric = false, okFlags = false;
        // Hexadecimal here, unlike in the IPv4 table: 00000400 is 1024.
        const quint64 metric = f[5].toULongLong(&okMetric, 16);
        const quint64 flags = f[8].toULongLong(&okFlags, 16);
        // The address is compared as text because 32 hexadecimal digits do not fit into 64 bits;
        // all zeros with prefix 00 is the default route.
        if (!okMetric || !okFlags || f[0] != QByteArray(32, '0') || f[1] != "00" || !(flags & routeIsUp)) continue;
        consider(best, f[9], metric);
    }
    return best.name;
}
} // namespace

NetworkTrafficMonitor::NetworkTrafficMonitor(const QString& root, QObject* parent) : QObject(parent), m_root(root)
{
    m_byteFormatter.setAllowedUnits(ByteCountFormatter::useKB | ByteCountFormatter::useMB | ByteCountFormatter::useGB);
    m_byteFormatter.setIncludesUnit(true);
    m_byteFormatter.setAllowsNonnumericFormatting(false);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &NetworkTrafficMonitor::updateTimer);
    m_timer.start();
    // Comes after the formatter setup, since this first sample already writes both texts.
    updateTimer();
}

QString NetworkTrafficMonitor::primaryInterfaceName(const QString& root)
{
    if (const auto table = readSystemFile(root, QStringLiteral("proc/net/route"))) {
        const QString name = defaultRouteV4(*table);
        // An IPv4 default route wins whatever its metric; the IPv6 table is read only without one.
        if (!name.isEmpty()) return name;
    }
    if (const auto table = readSystemFile(root, QStringLiteral("proc/net/ipv6_route"))) return defaultRouteV6(*table);
    return {};
}

std::optional<NetworkTrafficMonitor::Counters> NetworkTrafficMonitor::readCounters() const
{
    const QString name = primaryInterfaceName(m_root);
    // The name becomes a directory in the path below, so one that could lead out of sys/class/net
    // is refused.
    if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.')) return std::nullopt;
    const QString base = QStringLiteral("sys/class/net/") + name + QStringLiteral("/statistics/");
    const auto sent = readSystemNumber(m_root, base + QStringLiteral("tx_bytes"));
    const auto received = readSystemNumber(m_root, base + QStringLiteral("rx_bytes"));
    if (!sent || !received) return std::nullopt;
    return Counters{name, *sent, *received};
}

void NetworkTrafficMonitor::updateTimer()
{
    const auto counters = readCounters();
    const auto rate = [](quint64 now, quint64 before) -> qint64 {
        // The counters are unsigned, so a smaller new value would wrap to a huge difference: 5000
        // to 7500 gives 2500, 7500 to 100 gives 0.
        if (now <= before) return 0;
        return qint64(std::min<quint64>(now - before, quint64(std::numeric_limits<qint64>::max())));
    };
    NetworkTraffic traffic;
    if (counters && m_recentBandwidth && m_recentBandwidth->interfaceName == counters->interfaceName)
        traffic = {rate(counters->sent, m_recentBandwidth->sent), rate(counters->received, m_recentBandwidth->received)};
    setTraffic(traffic);
    // Stored after the comparison, or the sample would be measured against itself.
    m_recentBandwidth = counters;
}

void NetworkTrafficMonitor::setTraffic(const std::optional<NetworkTraffic>& traffic)
{
    m_traffic = traffic;
    // Sent before the texts are rewritten, so a directly connected listener that reads them still
    // gets the previous ones.
    emit trafficChanged();
    if (!m_traffic) return;
    setUploadTrafficFormatted(m_byteFormatter.stringFromByteCount(m_traffic->upload) + QStringLiteral("/s"));
    setDownloadTrafficFormatted(m_byteFormatter.stringFromByteCount(m_traffic->download) + QStringLiteral("/s"));
}

void NetworkTrafficMonitor::setUploadTrafficFormatted(const QString& text)
{
    m_uploadTrafficFormatted = text;
    emit uploadTrafficFormattedChanged();
}

void NetworkTrafficMonitor::setDownloadTrafficFormatted(const QString& text)
{
    m_downloadTrafficFormatted = text;
    emit downloadTrafficFormattedChanged();
}

} // namespace ostrel
