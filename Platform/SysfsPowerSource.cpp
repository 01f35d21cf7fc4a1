#include "Platform/SysfsPowerSource.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace platform {

namespace {
constexpr int pollIntervalMs = 60000;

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
} // namespace

SysfsPowerSource::SysfsPowerSource(const QString& root, QObject* parent) : PowerSource(parent), m_root(root)
{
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
        if (QFile::exists(base + "present") && readText(base + "present") != QLatin1String("1")) continue;
        QVariantMap description{{QStringLiteral("Name"), name}};
        std::optional<qint64> current = readInteger(base + "capacity");
        std::optional<qint64> maximum = current ? std::optional<qint64>(100) : std::nullopt;
        if (!current) {
            for (const char* kind : {"energy", "charge"}) {
                current = readInteger(base + kind + "_now");
                maximum = readInteger(base + kind + "_full");
                if (current && maximum) break;
            }
        }
        if (current && maximum) {
            description.insert(QStringLiteral("Current Capacity"), QVariant::fromValue<qint64>(*current));
            description.insert(QStringLiteral("Max Capacity"), QVariant::fromValue<qint64>(*maximum));
        }
        out << description;
    }
    return out;
}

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
    m_last = now;
    postDidChange();
}

} // namespace platform
