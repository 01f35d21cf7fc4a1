/*
 * Queries a volume's capacities with statvfs and derives used space, fractions and texts from
 * them. read stores only the total and available bytes; the rest is computed from these two on
 * each call. A missing capacity therefore carries through, as an empty optional in sizes and texts
 * and as 0 in the fractions.
 */
#include "Ostrel/Monitors/MountedVolumeDescription.h"

#include "Ostrel/Monitors/ByteCountFormatter.h"

#include <QHashFunctions>
#include <QLocale>
#include <cmath>
#include <sys/statvfs.h>

namespace ostrel {

namespace {
std::optional<QString> gigabytes(const std::optional<qint64>& bytes)
{
    if (!bytes) return std::nullopt;
    // Divides by 1000 three times, so 500107862016 bytes become about 500.1 and print as "500".
    const float value = float(*bytes) / 1000.0f / 1000.0f / 1000.0f;
    if (!std::isfinite(value)) return std::nullopt;
    return QLocale().toString(double(value), 'f', 0);
}

std::optional<QString> byteCount(const std::optional<qint64>& bytes)
{
    if (!bytes) return std::nullopt;
    return ByteCountFormatter().stringFromByteCount(*bytes);
}

std::optional<qint64> product(quint64 blocks, quint64 size)
{
    // Dividing the limit first detects an overflow before the multiplication could wrap. The test
    // for size 0 avoids a division by zero, and the product is then 0.
    if (size != 0 && blocks > quint64(std::numeric_limits<qint64>::max()) / size) return std::nullopt;
    return qint64(blocks * size);
}
} // namespace

MountedVolumeDescription MountedVolumeDescription::read(const QUrl& url, const std::optional<QString>& name)
{
    MountedVolumeDescription volume{url, name, std::nullopt, std::nullopt};
    struct statvfs info {};
    const QByteArray path = url.toLocalFile().toLocal8Bit();
    if (path.isEmpty() || ::statvfs(path.constData(), &info) != 0) return volume;
    // statvfs counts blocks in units of f_frsize; f_bsize stands in when that is reported as 0.
    const quint64 unit = info.f_frsize ? info.f_frsize : info.f_bsize;
    volume.totalCapacity = product(info.f_blocks, unit);
    // f_bavail leaves out blocks reserved for privileged users, so usedCapacity counts those as
    // used.
    volume.availableCapacity = product(info.f_bavail, unit);
    return volume;
}

std::optional<qint64> MountedVolumeDescription::usedCapacity() const
{
    if (!totalCapacity || !availableCapacity) return std::nullopt;
    return *totalCapacity - *availableCapacity;
}

float MountedVolumeDescription::availableCapacityPercentage() const
{
    if (!totalCapacity || !availableCapacity) return 0.0f;
    return float(*availableCapacity) * (1.0f / float(*totalCapacity));
}

float MountedVolumeDescription::usedCapacityPercentage() const
{
    if (!totalCapacity || !availableCapacity) return 0.0f;
    return 1.0f - availableCapacityPercentage();
}

std::optional<QString> MountedVolumeDescription::totalGigabytesFormatted() const { return gigabytes(totalCapacity); }
std::optional<QString> MountedVolumeDescription::availableGigabytesFormatted() const { return gigabytes(availableCapacity); }
std::optional<QString> MountedVolumeDescription::usedGigabytesFormatted() const { return gigabytes(usedCapacity()); }
std::optional<QString> MountedVolumeDescription::totalCapacityFormatted() const { return byteCount(totalCapacity); }
std::optional<QString> MountedVolumeDescription::availableCapacityFormatted() const { return byteCount(availableCapacity); }

size_t qHash(const MountedVolumeDescription& volume, size_t seed)
{
    // The presence flags feed the hash different input for an absent name and an empty one, which
    // also compare unequal.
    return qHashMulti(seed, volume.url, volume.name.value_or(QString()), bool(volume.name),
                      volume.totalCapacity.value_or(-1), bool(volume.totalCapacity),
                      volume.availableCapacity.value_or(-1), bool(volume.availableCapacity));
}

} // namespace ostrel
