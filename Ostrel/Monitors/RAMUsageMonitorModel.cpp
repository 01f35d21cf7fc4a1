/*
 * Computes memory use from the text of proc/meminfo and formats it as percentages and gigabytes.
 * The total is read once in the constructor, while each timer tick replaces m_used; the derived
 * getters calculate from these two when called, so usedMemoryBytesChanged is the signal for all of
 * them. A missing reading yields an absent byte count, a share of 0 or the text 0.0.
 */
#include "Ostrel/Monitors/RAMUsageMonitorModel.h"

#include "Ostrel/Foundation/IntExtensions.h"

#include "Ostrel/Monitors/FractionText.h"
#include "Ostrel/Monitors/MonitorTimer.h"
#include "Ostrel/Monitors/SystemFile.h"

#include <QHash>
#include <cmath>

namespace ostrel {

namespace {
// "Key:   1234 kB" lines; values in bytes. Lines without a number are left out.
QHash<QByteArray, qint64> fields(const QByteArray& meminfo)
{
    QHash<QByteArray, qint64> out;
    for (const QByteArray& line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = parts.value(0).toLongLong(&ok);
        // The upper limit keeps the multiplication by 1024 below from overflowing.
        if (!ok || value < 0 || value > (std::numeric_limits<qint64>::max() / 1024)) continue;
        const bool kilobytes = parts.value(1) == "kB";
        // A value of 16 kB is stored as 16384; a repeated key takes the value of its last line.
        out.insert(line.left(colon).trimmed(), kilobytes ? value * 1024 : value);
    }
    return out;
}

float fraction(const std::optional<qint64>& used, const std::optional<qint64>& physical)
{
    if (!used || !physical) return 0.0f;
    return float(*used) * (1.0f / float(*physical));
}

} // namespace

RAMUsageMonitorModel::RAMUsageMonitorModel(double updateInterval, const QString& root, QObject* parent)
    : QObject(parent), m_root(root)
{
    // If this fails, the total stays absent for the object's life: percentages are computed from 0
    // and the free amount stays absent.
    if (const auto meminfo = readSystemFile(m_root, QStringLiteral("proc/meminfo"))) m_physical = parsePhysical(*meminfo);
    connect(&m_updateTimer, &QTimer::timeout, this, &RAMUsageMonitorModel::updateTimer);
    startMonitorTimer(m_updateTimer, updateInterval);
    updateTimer();
}

std::optional<qint64> RAMUsageMonitorModel::parsePhysical(const QByteArray& meminfo)
{
    const auto values = fields(meminfo);
    const auto total = values.constFind("MemTotal");
    if (total == values.constEnd()) return std::nullopt;
    return *total;
}

std::optional<qint64> RAMUsageMonitorModel::parseUsed(const QByteArray& meminfo)
{
    const auto values = fields(meminfo);
    if (!values.contains("MemTotal")) return std::nullopt;
    const qint64 total = values.value("MemTotal");
    qint64 available = 0;
    if (values.contains("MemAvailable")) {
        available = values.value("MemAvailable");
    } else {
        // Only MemFree is required; a missing Buffers or Cached counts 0. With a total of 1000,
        // free 200, buffers 50 and cached 150, 400 is available and 600 used.
        if (!values.contains("MemFree")) return std::nullopt;
        available = values.value("MemFree") + values.value("Buffers") + values.value("Cached");
    }
    // Should the available amount exceed the total, the used one becomes 0, not negative.
    return std::clamp<qint64>(total - available, 0, total);
}

void RAMUsageMonitorModel::updateTimer()
{
    const auto meminfo = readSystemFile(m_root, QStringLiteral("proc/meminfo"));
    // An unreadable file clears the value, so no old reading is shown as current.
    setUsedMemoryBytes(meminfo ? parseUsed(*meminfo) : std::nullopt);
}

void RAMUsageMonitorModel::setUsedMemoryBytes(std::optional<qint64> bytes)
{
    m_used = bytes;
    emit usedMemoryBytesChanged();
}

float RAMUsageMonitorModel::usedMemoryPercentage() const
{
    return fraction(m_used, m_physical);
}

QString RAMUsageMonitorModel::usedMemoryPercentageFormatted() const
{
    return percentFormatted(usedMemoryPercentage());
}

QString RAMUsageMonitorModel::usedMemoryGBFormatted() const
{
    return m_used ? ramSizeBytesToGigabytesFormatted(*m_used) : QStringLiteral("0.0");
}

std::optional<qint64> RAMUsageMonitorModel::freeMemoryBytes() const
{
    if (!m_used || !m_physical) return std::nullopt;
    return *m_physical - *m_used;
}

float RAMUsageMonitorModel::freeMemoryPercentage() const
{
    // Needed because fraction returns 0 for a missing value, which would come out here as all
    // memory free.
    if (!m_used || !m_physical) return 0.0f;
    return 1.0f - fraction(m_used, m_physical);
}

QString RAMUsageMonitorModel::freeMemoryPercentageFormatted() const
{
    return percentFormatted(freeMemoryPercentage());
}

QString RAMUsageMonitorModel::freeMemoryGBFormatted() const
{
    const auto free = freeMemoryBytes();
    return free ? ramSizeBytesToGigabytesFormatted(*free) : QStringLiteral("0.0");
}

} // namespace ostrel
