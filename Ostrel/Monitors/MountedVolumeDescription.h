#pragma once
// One mounted volume: its mount point, name and capacities in bytes, with the
// used space, fractions and texts derived from them.
#include <QString>
#include <QUrl>
#include <optional>

namespace ostrel {

struct MountedVolumeDescription {
    QUrl url;
    std::optional<QString> name;
    std::optional<qint64> totalCapacity;
    std::optional<qint64> availableCapacity;

    // The capacities of the file system mounted at the URL's local path (statvfs);
    // a failed query leaves them absent.
    static MountedVolumeDescription read(const QUrl& url, const std::optional<QString>& name);

    std::optional<qint64> usedCapacity() const;
    float availableCapacityPercentage() const;
    float usedCapacityPercentage() const;
    // Whole decimal gigabytes with grouping in the default locale.
    std::optional<QString> totalGigabytesFormatted() const;
    std::optional<QString> availableGigabytesFormatted() const;
    std::optional<QString> usedGigabytesFormatted() const;
    // Byte counts in the file style ("500 GB").
    std::optional<QString> totalCapacityFormatted() const;
    std::optional<QString> availableCapacityFormatted() const;

    bool operator==(const MountedVolumeDescription& other) const = default;
};

size_t qHash(const MountedVolumeDescription& volume, size_t seed = 0);

} // namespace ostrel
