/*
 * Reads battery state over D-Bus with blocking calls and turns it into description maps and a
 * remaining-time figure. Nothing is cached: a query enumerates the devices again, fetches their
 * properties and keeps only present batteries that supply the machine, and both public reads share
 * that one filter. The bus signals subscribed to in the constructor carry no data onward; they
 * only announce that a new read may differ. A failed call gives an empty result or the unknown
 * estimate, not an error.
 */
#include "Platform/UPowerPowerSource.h"

#include "Platform/Log.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <cmath>

namespace platform {

namespace {
const QString service = QStringLiteral("org.freedesktop.UPower");
const QString path = QStringLiteral("/org/freedesktop/UPower");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// Bounds one call, not a whole query: batteries() makes one call to enumerate and one per device,
// so with three devices it can block for up to four seconds.
constexpr int callTimeoutMs = 1000;
constexpr uint batteryType = 2;
constexpr uint stateCharging = 1;

const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "PowerSource");
    return log;
}

// The list can arrive still marshalled as a QDBusArgument or already as a typed list, and both are
// read. Any other type gives an empty list, which callers see as no devices.
QList<QDBusObjectPath> objectPaths(const QVariant& value)
{
    QList<QDBusObjectPath> paths;
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument >> paths;
    } else if (value.canConvert<QList<QDBusObjectPath>>()) {
        paths = value.value<QList<QDBusObjectPath>>();
    }
    return paths;
}

// A failed call gives an empty map. Its missing Type then reads as 0, so batteries() drops the
// device and goes on with the others.
QVariantMap properties(const QDBusConnection& bus, const QString& device)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, device, propertiesInterface, QStringLiteral("GetAll"));
    call << deviceInterface;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    const QVariant first = reply.arguments().first();
    QVariantMap map;
    if (first.canConvert<QDBusArgument>()) first.value<QDBusArgument>() >> map;
    else map = first.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.value().canConvert<QDBusVariant>()) it.value() = it.value().value<QDBusVariant>().variant();
    return map;
}
} // namespace

bool UPowerPowerSource::isAvailable(const QDBusConnection& bus)
{
    // interface() is null without a connection, so both tests must come before the call through
    // it.
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(service).value();
}

UPowerPowerSource::UPowerPowerSource(const QDBusConnection& bus, QObject* parent) : PowerSource(parent), m_bus(bus)
{
    // The empty path matches every object of the service, so a property change on a single device
    // is heard as well as one on the main object.
    m_bus.connect(service, QString(), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                  SLOT(busDidSignal(QDBusMessage)));
    m_bus.connect(service, path, service, QStringLiteral("DeviceAdded"), this, SLOT(busDidSignal(QDBusMessage)));
    m_bus.connect(service, path, service, QStringLiteral("DeviceRemoved"), this, SLOT(busDidSignal(QDBusMessage)));
}

QList<QVariantMap> UPowerPowerSource::batteries() const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("EnumerateDevices"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        logger().debug(fmt("Unable to enumerate power sources: '%s'", reply.errorMessage()));
        return {};
    }
    QList<QVariantMap> out;
    for (const QDBusObjectPath& device : objectPaths(reply.arguments().first())) {
        const QVariantMap values = properties(m_bus, device.path());
        if (values.value(QStringLiteral("Type")).toUInt() != batteryType) continue;
        if (!values.value(QStringLiteral("PowerSupply")).toBool()) continue;
        // A missing IsPresent counts as present, whereas a missing PowerSupply in the test above
        // counts as not supplying.
        if (values.contains(QStringLiteral("IsPresent")) && !values.value(QStringLiteral("IsPresent")).toBool()) continue;
        out << values;
    }
    return out;
}

QList<QVariantMap> UPowerPowerSource::descriptions() const
{
    QList<QVariantMap> out;
    for (const QVariantMap& values : batteries()) {
        QVariantMap description{{QStringLiteral("Name"), values.value(QStringLiteral("NativePath")).toString()}};
        bool ok = false;
        const double percentage = values.value(QStringLiteral("Percentage")).toDouble(&ok);
        // The two capacity keys are set together or not at all, so a reader never finds a level
        // without its scale. A reading of 57.6 is stored as 58 of 100.
        if (ok && std::isfinite(percentage)) {
            description.insert(QStringLiteral("Current Capacity"), QVariant::fromValue<qint64>(qint64(std::lround(percentage))));
            description.insert(QStringLiteral("Max Capacity"), QVariant::fromValue<qint64>(100));
        }
        const QString serial = values.value(QStringLiteral("Serial")).toString();
        if (!serial.isEmpty()) description.insert(QStringLiteral("Hardware Serial Number"), serial);
        description.insert(QStringLiteral("Transport Type"), QStringLiteral("Internal"));
        description.insert(QStringLiteral("Is Present"), true);
        if (values.contains(QStringLiteral("State")))
            description.insert(QStringLiteral("Is Charging"), values.value(QStringLiteral("State")).toUInt() == stateCharging);
        const double volts = values.value(QStringLiteral("Voltage")).toDouble(&ok);
        // Volts become whole millivolts, 12.345 giving 12345. A missing, zero or negative reading
        // leaves the key out.
        if (ok && std::isfinite(volts) && volts > 0)
            description.insert(QStringLiteral("Voltage"), QVariant::fromValue<qint64>(qint64(std::lround(volts * 1000.0))));
        for (const auto& [property, key] : {std::pair{"TimeToEmpty", "Time to Empty"}, std::pair{"TimeToFull", "Time to Full Charge"}}) {
            const qint64 seconds = values.value(QString::fromLatin1(property)).toLongLong(&ok);
            // Seconds become whole minutes, rounded down: 5399 gives 89 and 45 gives 0. A time of
            // zero or less is stored as 0, so the key's presence does not mean that a time is
            // known.
            if (ok) description.insert(QString::fromLatin1(key), QVariant::fromValue<qint64>(seconds > 0 ? seconds / 60 : 0));
        }
        out << description;
    }
    return out;
}

double UPowerPowerSource::remainingTimeEstimate() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get"));
    call << service << QStringLiteral("OnBattery");
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return timeRemainingUnknown;
    QVariant onBattery = reply.arguments().first();
    if (onBattery.canConvert<QDBusVariant>()) onBattery = onBattery.value<QDBusVariant>().variant();
    // Answered before the devices are asked, so this path costs one call. A value that does not
    // convert to true also ends here.
    if (!onBattery.toBool()) return timeRemainingUnlimited;
    double seconds = 0;
    // Negative times count as 0 and cannot shorten the sum: 3600 and 1800 seconds give 5400.
    for (const QVariantMap& values : batteries()) seconds += double(std::max<qint64>(0, values.value(QStringLiteral("TimeToEmpty")).toLongLong()));
    return seconds > 0 ? seconds : timeRemainingUnknown;
}

void UPowerPowerSource::busDidSignal(const QDBusMessage&)
{
    postDidChange();
}

} // namespace platform
