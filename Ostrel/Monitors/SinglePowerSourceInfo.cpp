/*
 * Turns a loosely typed description map into optional fields and derives display texts from them.
 * The constructor passes each key through a helper that accepts only matching value kinds, so a
 * bad entry leaves one field absent and the rest intact. The formatting methods read those fields
 * afresh on each call. Equality and hash both rest on the serial number alone.
 */
#include "Ostrel/Monitors/SinglePowerSourceInfo.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Monitors/FractionText.h"

#include <QHashFunctions>
#include <QStringList>

namespace ostrel {

namespace {
std::optional<QString> text(const QVariantMap& description, const char* key)
{
    const QVariant value = description.value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// Accepts a real Boolean only: a number 1 or a string "true" gives nullopt, as does a missing key,
// whose QVariant is invalid.
std::optional<bool> flag(const QVariantMap& description, const char* key)
{
    const QVariant value = description.value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

std::optional<qint64> integer(const QVariantMap& description, const char* key)
{
    const QVariant value = description.value(QString::fromLatin1(key));
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Long:
    case QMetaType::Short: case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULongLong: case QMetaType::ULong:
        // An unsigned value above the qint64 maximum would turn negative in the conversion, so it
        // counts as absent.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}
} // namespace

SinglePowerSourceInfo::SinglePowerSourceInfo(const QVariantMap& description)
    : name(text(description, "Name")),
      hardwareSerialNumber(text(description, "Hardware Serial Number")),
      powerSourceID(integer(description, "Power Source ID")),
      transportType(text(description, "Transport Type")),
      isPresent(flag(description, "Is Present")),
      isCharging(flag(description, "Is Charging")),
      timeToEmpty(integer(description, "Time to Empty")),
      timeToFullCharge(integer(description, "Time to Full Charge")),
      voltage(integer(description, "Voltage")),
      maxCapacity(integer(description, "Max Capacity")),
      currentCapacity(integer(description, "Current Capacity"))
{
}

float SinglePowerSourceInfo::currentCapacityPercentage() const
{
    // The result is a fraction despite the name: a maximum of 5000 and a current of 4000 give a
    // factor of 0.02, then 0.02 * 4000 / 100 = 0.8.
    const float factor = maxCapacity ? 100.0f / float(*maxCapacity) : 100.0f;
    const float current = currentCapacity ? float(*currentCapacity) : 1.0f;
    return factor * current / 100.0f;
}

QString SinglePowerSourceInfo::currentCapacityPercentageFormatted() const
{
    return percentFormatted(currentCapacityPercentage());
}

std::optional<QString> SinglePowerSourceInfo::durationFormatted(std::optional<qint64> minutes)
{
    if (!minutes || *minutes <= 0) return std::nullopt;
    // 135 minutes give 2 and 15. A zero part is left out, so 120 shows hours only and 45 minutes
    // only; as the total is above 0, at least one part remains.
    const qint64 hours = *minutes / 60;
    const qint64 rest = *minutes % 60;
    QStringList parts;
    const auto table = Corvale::LocalizationTable::monitors;
    if (hours > 0) parts << localized(QStringLiteral("duration_hours_abbreviated"), table).arg(hours);
    if (rest > 0) parts << localized(QStringLiteral("duration_minutes_abbreviated"), table).arg(rest);
    return parts.join(u' ');
}

std::optional<QString> SinglePowerSourceInfo::timeToEmptyFormatted() const { return durationFormatted(timeToEmpty); }
std::optional<QString> SinglePowerSourceInfo::timeToFullChargeFormatted() const { return durationFormatted(timeToFullCharge); }

size_t qHash(const SinglePowerSourceInfo& info, size_t seed)
{
    // The presence bit keeps an absent serial number apart from an empty one, as operator== does.
    // Changing the serial number of an info held as a key in a hash would make it unfindable.
    return qHashMulti(seed, bool(info.hardwareSerialNumber), info.hardwareSerialNumber.value_or(QString()));
}

} // namespace ostrel
