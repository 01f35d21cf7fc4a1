/*
 * Turns the tick counters of proc/stat into busy fractions. Each timeout runs updateTimer, which
 * reads the text, lets parseStat build a map from core index to ticks, lets describe subtract the
 * previous map, publishes the result through the setter and then keeps the new map as the next
 * baseline. The constructor must set the core limit before it takes the first sample, because
 * describe leaves out cores at or above that limit.
 */
#include "Ostrel/Monitors/CPUUsageMonitorModel.h"

#include "Ostrel/Monitors/FractionText.h"
#include "Ostrel/Monitors/MonitorTimer.h"
#include "Ostrel/Monitors/SystemFile.h"
#include "Platform/Log.h"

#include <QHashFunctions>
#include <cmath>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "CPUUsageMonitorModel");
    return log;
}

// The counters are unsigned, so plainly subtracting 100 from 90 would wrap to a huge number.
quint64 advance(quint64 now, quint64 before)
{
    return now >= before ? now - before : 0;
}
} // namespace

float CPUsUsageDescription::usedPercentage() const
{
    if (cores.isEmpty()) return 0.0f;
    float sum = 0.0f;
    for (const SingleCoreDescription& core : cores) sum += core.usagePercentage;
    return sum / float(cores.size());
}

QString CPUsUsageDescription::usedPercentageFormatted() const
{
    return percentFormatted(usedPercentage());
}

QString CPUsUsageDescription::idlePercentageFormatted() const
{
    // Rounded apart from the used text, so the two need not add up to 100: 0.125 used gives "13"
    // and 0.875 idle gives "88".
    return percentFormatted(1.0f - usedPercentage());
}

size_t qHash(const SingleCoreDescription& core, size_t seed)
{
    // +0.0f turns a negative zero into a positive one, so equal floats hash alike.
    return qHashMulti(seed, core.core, core.usagePercentage + 0.0f);
}

size_t qHash(const CPUsUsageDescription& description, size_t seed)
{
    return qHashRange(description.cores.begin(), description.cores.end(), seed);
}

CPUUsageMonitorModel::CPUUsageMonitorModel(double updateInterval, const QString& root, QObject* parent)
    : QObject(parent), m_root(root)
{
    const auto present = readSystemFile(m_root, QStringLiteral("sys/devices/system/cpu/present"));
    // Without a usable list the limit is 1, and only cpu0 is described.
    m_numCPUs = present ? cpuListBound(*present).value_or(1) : 1;
    connect(&m_updateTimer, &QTimer::timeout, this, &CPUUsageMonitorModel::updateTimer);
    startMonitorTimer(m_updateTimer, updateInterval);
    updateTimer();
}

void CPUUsageMonitorModel::setCpusUsageDescription(const std::optional<CPUsUsageDescription>& description)
{
    m_description = description;
    emit cpusUsageDescriptionChanged();
}

CPUUsageMonitorModel::Sample CPUUsageMonitorModel::parseStat(const QByteArray& text)
{
    Sample sample;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray& name = fields.first();
        // The summary line is named exactly "cpu", so the length test drops it and only numbered
        // names such as "cpu0" go on.
        if (name.size() <= 3 || !name.startsWith("cpu")) continue;
        bool ok = false;
        const int index = name.mid(3).toInt(&ok);
        if (!ok || index < 0) continue;
        // user nice system idle [iowait irq softirq steal ...]
        if (fields.size() < 5) continue;
        quint64 values[8] = {};
        bool numeric = true;
        // Stops after steal, because the kernel already counts the guest columns behind it in user
        // and nice. Columns an old kernel lacks stay 0.
        for (int i = 0; i < 8 && i + 1 < fields.size(); ++i) {
            values[i] = fields[i + 1].toULongLong(&ok);
            if (!ok) { numeric = false; break; }
        }
        if (!numeric) continue;
        Ticks ticks;
        ticks.user = values[0];
        ticks.nice = values[1];
        ticks.system = values[2] + values[5] + values[6] + values[7];
        ticks.idle = values[3] + values[4];
        sample.insert(index, ticks);
    }
    return sample;
}

CPUsUsageDescription CPUUsageMonitorModel::describe(const Sample& current, const std::optional<Sample>& previous, int numCPUs)
{
    CPUsUsageDescription description;
    // QMap iterates in ascending key order, so the loop can end at the first index that reaches
    // the limit.
    for (auto it = current.begin(); it != current.end() && it.key() < numCPUs; ++it) {
        Ticks before;
        if (previous) {
            const auto found = previous->constFind(it.key());
            if (found == previous->constEnd()) continue;
            before = *found;
        }
        const Ticks& now = it.value();
        const quint64 inUse = advance(now.user, before.user) + advance(now.system, before.system) + advance(now.nice, before.nice);
        const quint64 total = inUse + advance(now.idle, before.idle);
        // With user up by 30, system by 10 and idle by 60, the usage is 40 / 100 = 0.4. Two
        // samples with equal counters would divide by zero, hence the 0.
        const float usage = total == 0 ? 0.0f : float(double(inUse) / double(total));
        description.cores.append({it.key(), usage});
    }
    return description;
}

void CPUUsageMonitorModel::updateTimer()
{
    const auto text = readSystemFile(m_root, QStringLiteral("proc/stat"));
    const Sample sample = text ? parseStat(*text) : Sample();
    if (sample.isEmpty()) {
        logger().error(QStringLiteral("Unable to read systems CPU activity."));
        // Leaves the published description and m_previous as they are, so the next good sample
        // covers the longer gap.
        return;
    }
    CPUsUsageDescription description;
    {
        QMutexLocker lock(&m_cpuUsageLock);
        description = describe(sample, m_previous, m_numCPUs);
    }
    setCpusUsageDescription(description);
    m_previous = sample;
}

} // namespace ostrel
