#pragma once
// One power source's description (a battery): the fields come from the keys of
// platform::PowerSource's descriptions; a key that is missing or holds another
// kind leaves its field absent. Two infos are equal when their serial numbers are.
#include <QString>
#include <QVariantMap>
#include <optional>

namespace ostrel {

class SinglePowerSourceInfo {
public:
    explicit SinglePowerSourceInfo(const QVariantMap& description = {});

    std::optional<QString> name;
    std::optional<QString> hardwareSerialNumber;
    std::optional<qint64> powerSourceID;
    std::optional<QString> transportType;
    std::optional<bool> isPresent;
    std::optional<bool> isCharging;
    std::optional<qint64> timeToEmpty;      // minutes
    std::optional<qint64> timeToFullCharge; // minutes
    std::optional<qint64> voltage;
    std::optional<qint64> maxCapacity;
    std::optional<qint64> currentCapacity;

    // Current out of maximum capacity; an absent maximum counts as 100 and an absent current as 1.
    float currentCapacityPercentage() const;
    QString currentCapacityPercentageFormatted() const;
    // Hours and minutes, abbreviated ("2h 15m" in English); none unless the time is above 0.
    std::optional<QString> timeToEmptyFormatted() const;
    std::optional<QString> timeToFullChargeFormatted() const;

    static std::optional<QString> durationFormatted(std::optional<qint64> minutes);

    bool operator==(const SinglePowerSourceInfo& other) const { return hardwareSerialNumber == other.hardwareSerialNumber; }
};

size_t qHash(const SinglePowerSourceInfo& info, size_t seed = 0);

} // namespace ostrel
