/*
 * Reads batteries and other supplies from the small text files the kernel keeps under the given
 * root. readText and readInteger turn missing or malformed files into empty results, which the
 * methods above them treat as "not reported". descriptions builds one map per battery, and
 * remainingTimeEstimate makes its own pass over the same folders. The constructor takes a first
 * reading, and the timer then drives poll, which compares each new reading with the stored one.
 */
#include "Platform/SysfsPowerSource.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace platform {

namespace {
constexpr int pollIntervalMs = 60000;

// A file that cannot be opened gives the same empty text as an empty file. The trim removes the
// newline that ends sysfs values, without which the comparisons with "Battery" or "1" would fail.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

std::optional<qint64> readInteger(const QString& path)
{
    bool ok = false;
    const qint64 value = readText(path).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
// Seconds until empty (or full): the kernel's own estimate, else the energy
// (or charge) still to go divided by the present power (or current).
std::optional<qint64> secondsLeft(const QString& base, bool toFull)
{
    // An estimate of zero or less counts as absent, and the calculation below takes over.
    if (const auto estimate = readInteger(base + (toFull ? "time_to_full_now" : "time_to_empty_now")); estimate && *estimate > 0)
        return estimate;
    // Amount and rate come from the same pair, so the units cancel to hours: energy_now 30000000
    // over power_now 10000000 is 3 hours, returned as 10800 seconds.
    for (const auto& [amount, rate] : {std::pair{"energy", "power_now"}, std::pair{"charge", "current_now"}}) {
        const auto now = readInteger(base + amount + "_now");
        const auto full = readInteger(base + amount + "_full");
        const auto flow = readInteger(base + rate);
        // Without a positive rate there is nothing to divide by, so the charge pair is tried next.
        if (!now || !flow || *flow <= 0) continue;
        // Only the time to full needs the full amount; when that is missing, -1 makes the next
        // line skip this pair.
        const qint64 left = toFull ? (full ? *full - *now : -1) : *now;
        if (left < 0) continue;
        return qint64(double(left) / double(*flow) * 3600.0);
    }
    return std::nullopt;
}
} // namespace

SysfsPowerSource::SysfsPowerSource(const QString& root, QObject* parent) : PowerSource(parent), m_root(root)
{
    // The starting state is stored without posting, so the first poll reports only what changed
    // since construction.
    m_last = descriptions();
    m_timer.setInterval(pollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SysfsPowerSource::poll);
    m_timer.start();
}

QList<QVariantMap> SysfsPowerSource::descriptions() const
{
    const QDir dir(QDir::cleanPath(m_root + "/sys/class/power_supply"));
    QList<QVariantMap> out;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = dir.filePath(name) + "/";
        const QString type = readText(base + "type");
        if (type != QLatin1String("Battery") || !suppliesMachine(readText(base + "scope"), type)) continue;
        // A battery without a "present" file counts as present.
        if (QFile::exists(base + "present") && readText(base + "present") != QLatin1String("1")) continue;
        QVariantMap description{{QStringLiteral("Name"), name}};
        std::optional<qint64> current = readInteger(base + "capacity");
        // "capacity" is already a percentage, so its maximum is 100.
        std::optional<qint64> maximum = current ? std::optional<qint64>(100) : std::nullopt;
        if (!current) {
            for (const char* kind : {"energy", "charge"}) {
                current = readInteger(base + kind + "_now");
                maximum = readInteger(base + kind + "_full");
                // Both numbers must come from the same kind. If neither kind is complete, the
                // capacity entries are left out of the description.
                if (current && maximum) break;
            }
        }
        if (current && maximum) {
            description.insert(QStringLiteral("Current Capacity"), QVariant::fromValue<qint64>(*current));
            description.insert(QStringLiteral("Max Capacity"), QVariant::fromValue<qint64>(*maximum));
        }
        const QString serial = readText(base + "serial_number");
        if (!serial.isEmpty()) description.insert(QStringLiteral("Hardware Serial Number"), serial);
        description.insert(QStringLiteral("Transport Type"), QStringLiteral("Internal"));
        description.insert(QStringLiteral("Is Present"), true);
        const QString status = readText(base + "status");
        description.insert(QStringLiteral("Is Charging"), status == QLatin1String("Charging"));
        // sysfs gives microvolts and the description holds millivolts: 12100000 becomes 12100.
        if (const auto microvolts = readInteger(base + "voltage_now"))
            description.insert(QStringLiteral("Voltage"), QVariant::fromValue<qint64>(*microvolts / 1000));
        const auto minutes = [](std::optional<qint64> seconds) {
            // Whole minutes, rounded down: 5430 seconds gives 90. An unknown time is -1, which
            // keeps it apart from the 0 used when the battery is not in that state.
            return QVariant::fromValue<qint64>(seconds ? *seconds / 60 : -1);
        };
        const bool discharging = status == QLatin1String("Discharging");
        const bool charging = status == QLatin1String("Charging");
        description.insert(QStringLiteral("Time to Empty"), discharging ? minutes(secondsLeft(base, false)) : QVariant::fromValue<qint64>(0));
        description.insert(QStringLiteral("Time to Full Charge"), charging ? minutes(secondsLeft(base, true)) : QVariant::fromValue<qint64>(0));
        out << description;
    }
    return out;
}

double SysfsPowerSource::remainingTimeEstimate() const
{
    const QDir dir(QDir::cleanPath(m_root + "/sys/class/power_supply"));
    double seconds = 0;
    bool discharging = false;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = dir.filePath(name) + "/";
        const QString type = readText(base + "type");
        if (!suppliesMachine(readText(base + "scope"), type)) continue;
        if (type != QLatin1String("Battery")) {
            // One online supply settles the answer, whatever the batteries report.
            if (readText(base + "online") == QLatin1String("1")) return timeRemainingUnlimited;
            continue;
        }
        if (QFile::exists(base + "present") && readText(base + "present") != QLatin1String("1")) continue;
        if (readText(base + "status") != QLatin1String("Discharging")) continue;
        discharging = true;
        const auto left = secondsLeft(base, false);
        // A sum that left out one battery would be too low, so a single unknown time makes the
        // whole estimate unknown.
        if (!left) return timeRemainingUnknown;
        seconds += double(*left);
    }
    if (!discharging) return timeRemainingUnlimited;
    return seconds > 0 ? seconds : timeRemainingUnknown;
}

// The type matters only when the scope is empty or "Unknown"; any other scope except "System"
// rules the supply out.
bool SysfsPowerSource::suppliesMachine(const QString& scope, const QString& type)
{
    if (scope == QLatin1String("System")) return true;
    if (!scope.isEmpty() && scope != QLatin1String("Unknown")) return false;
    return type == QLatin1String("Battery") || type == QLatin1String("Mains");
}

void SysfsPowerSource::poll()
{
    const QList<QVariantMap> now = descriptions();
    if (now == m_last) return;
    // Stored before posting, so a listener that calls poll again compares with the new readings.
    m_last = now;
    postDidChange();
}

} // namespace platform
