/*
 * Combines one blocking query of BlueZ's object tree with a walk of sysfs into two published
 * lists, paired devices and battery readings. A full refresh runs at construction, when BlueZ
 * objects come or go, and when a device reports a change of Connected. It replaces the paired
 * list, matches the per-device subscriptions to it and restarts the timer. Timer ticks and battery
 * signals take a shorter path that queries again but leaves the paired list alone. Both paths end
 * in walkBatteries, which rebuilds the readings whole.
 */
#include "Ostrel/Monitors/BluetoothDeviceMonitor.h"

#include "Ostrel/Monitors/SystemFile.h"
#include "Platform/Log.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QRegularExpression>

namespace ostrel {

namespace {
const QString bluez = QStringLiteral("org.bluez");
const QString deviceInterface = QStringLiteral("org.bluez.Device1");
const QString batteryInterface = QStringLiteral("org.bluez.Battery1");
const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// managedObjects blocks its calling thread, so this bounds how long one refresh can stall when
// BlueZ doesn't answer.
constexpr int callTimeoutMs = 1000;

const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "BluetoothDeviceMonitor");
    return log;
}

// Strips one QDBusVariant wrapper, so that the type checks in integer and text see the value's own
// type; other values pass through unchanged.
QVariant plain(QVariant value)
{
    if (value.canConvert<QDBusVariant>() && value.typeId() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

// Goes by the stored type rather than QVariant's conversions: a string "80", a bool or a double
// gives nothing. UChar must stay in the list, because BlueZ sends Percentage as a D-Bus byte.
std::optional<int> integer(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UChar: case QMetaType::Char: case QMetaType::SChar: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        return int(value.toLongLong());
    default:
        return std::nullopt;
    }
}

std::optional<QString> text(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// A file that can't be read and an empty one both give an empty string, which the callers treat as
// a missing attribute. Trimming matters because the results are compared exactly and parsed as
// numbers.
QString readLine(const QString& root, const QString& relative)
{
    return QString::fromUtf8(readSystemFile(root, relative).value_or(QByteArray()).split('\n').value(0)).trimmed();
}
} // namespace

BluetoothDeviceMonitor::BluetoothDeviceMonitor(const QDBusConnection& bus, const QString& root, QObject* parent)
    : QObject(parent), m_bus(bus), m_root(root)
{
    m_batteryLevelUpdateTimer.setInterval(batteryLevelUpdateIntervalMs);
    connect(&m_batteryLevelUpdateTimer, &QTimer::timeout, this, &BluetoothDeviceMonitor::updateBatteryLevels);
    // The interval and the timeout connection are set first because update starts the timer.
    update();
    for (const char* signal : {"InterfacesAdded", "InterfacesRemoved"})
        m_bus.connect(bluez, QStringLiteral("/"), objectManager, QString::fromLatin1(signal), this, SLOT(objectsDidChange(QDBusMessage)));
}

BluetoothDeviceMonitor::~BluetoothDeviceMonitor()
{
    for (const char* signal : {"InterfacesAdded", "InterfacesRemoved"})
        m_bus.disconnect(bluez, QStringLiteral("/"), objectManager, QString::fromLatin1(signal), this, SLOT(objectsDidChange(QDBusMessage)));
    // Iterates over a copy, since unsubscribe removes each path from m_subscribedDevices; path
    // refers into the copy and stays valid throughout.
    for (const QString& path : QSet<QString>(m_subscribedDevices)) unsubscribe(path);
}

void BluetoothDeviceMonitor::setPairedBluetoothDevices(const QList<BluetoothDevice>& devices)
{
    m_pairedBluetoothDevices = devices;
    emit pairedBluetoothDevicesChanged();
}

void BluetoothDeviceMonitor::setBatteryLevels(const QList<SingleDeviceBatteryLevelInfoPtr>& levels)
{
    m_batteryLevels = levels;
    emit batteryLevelsChanged();
}

// The empty check keeps a device without an address from matching a reading whose address is empty
// too. If BlueZ and a power supply both report the same address, BlueZ's reading wins because it
// comes first in the list.
SingleDeviceBatteryLevelInfoPtr BluetoothDeviceMonitor::batteryLevel(const BluetoothDevice& device) const
{
    if (device.addressString.isEmpty()) return nullptr;
    for (const auto& level : m_batteryLevels)
        if (level->address == device.addressString) return level;
    return nullptr;
}

// Nothing means the query failed, while an empty list means BlueZ answered without devices. update
// relies on the difference to keep its paired list through a failure.
std::optional<QList<BluetoothDeviceMonitor::BlueZObject>> BluetoothDeviceMonitor::managedObjects() const
{
    if (!m_bus.isConnected()) return std::nullopt;
    const QDBusMessage call = QDBusMessage::createMethodCall(bluez, QStringLiteral("/"), objectManager, QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().first().canConvert<QDBusArgument>()) {
        logger().debug(platform::fmt("Unable to read Bluetooth devices: '%s'", reply.errorMessage()));
        return std::nullopt;
    }
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    // The extraction below assumes exactly this nesting: object path, then interface name, then
    // property name and value. The signature is therefore checked before anything is read.
    if (argument.currentSignature() != QLatin1String("a{oa{sa{sv}}}")) return std::nullopt;
    QList<BlueZObject> objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        BlueZObject object;
        QDBusObjectPath path;
        argument.beginMapEntry();
        argument >> path;
        object.path = path.path();
        argument.beginMap();
        while (!argument.atEnd()) {
            QString interface;
            QVariantMap properties;
            argument.beginMapEntry();
            // QDBusArgument is read strictly in sequence, so the properties of unwanted interfaces
            // are extracted as well, just to reach the next entry. Every begin call needs its
            // matching end.
            argument >> interface >> properties;
            argument.endMapEntry();
            for (auto it = properties.begin(); it != properties.end(); ++it) it.value() = plain(it.value());
            if (interface == deviceInterface) object.device = properties;
            else if (interface == batteryInterface) object.battery = properties;
        }
        argument.endMap();
        argument.endMapEntry();
        // Objects without Device1 properties, such as adapters, are dropped here.
        if (!object.device.isEmpty()) objects.append(object);
    }
    argument.endMap();
    return objects;
}

void BluetoothDeviceMonitor::update()
{
    const auto objects = managedObjects();
    // On failure the paired list and the subscriptions stay as they were, but the battery walk
    // still runs and then publishes the power supplies alone.
    if (objects) {
        QList<BluetoothDevice> paired;
        for (const BlueZObject& object : *objects) {
            if (!object.device.value(QStringLiteral("Paired")).toBool()) continue;
            paired.append({object.path, object.device.value(QStringLiteral("Address")).toString(),
                           object.device.value(QStringLiteral("Name")).toString(),
                           true, object.device.value(QStringLiteral("Connected")).toBool()});
        }
        setPairedBluetoothDevices(paired);
        QSet<QString> current;
        for (const BluetoothDevice& device : paired) {
            current.insert(device.objectPath);
            subscribe(device.objectPath);
        }
        // Drops subscriptions of devices that are gone or no longer paired, again over a copy
        // because unsubscribe changes the set.
        for (const QString& path : QSet<QString>(m_subscribedDevices))
            if (!current.contains(path)) unsubscribe(path);
    }
    walkBatteries(objects);
    // Starting a running QTimer restarts it, so the next battery walk comes a full interval after
    // this refresh.
    m_batteryLevelUpdateTimer.start();
}

void BluetoothDeviceMonitor::updateBatteryLevels()
{
    walkBatteries(managedObjects());
}

void BluetoothDeviceMonitor::walkBatteries(const std::optional<QList<BlueZObject>>& objects)
{
    QList<SingleDeviceBatteryLevelInfoPtr> levels;
    // Uses all device objects, not just paired ones. An object without a name or alias, address or
    // integer percentage is skipped, so each reading is complete.
    for (const BlueZObject& object : objects.value_or(QList<BlueZObject>())) {
        if (object.battery.isEmpty()) continue;
        auto product = text(object.device.value(QStringLiteral("Name")));
        if (!product) product = text(object.device.value(QStringLiteral("Alias")));
        const auto address = text(object.device.value(QStringLiteral("Address")));
        const auto percent = integer(object.battery.value(QStringLiteral("Percentage")));
        if (!product || !address || !percent) continue;
        levels.append(std::make_shared<SingleDeviceBatteryLevelInfo>(*product, *address, *percent));
    }
    levels.append(deviceSupplyBatteries(m_root));
    setBatteryLevels(levels);
}

QList<SingleDeviceBatteryLevelInfoPtr> BluetoothDeviceMonitor::deviceSupplyBatteries(const QString& root)
{
    // Six hex pairs joined by colons, for supplies that carry the device's address in their
    // directory name. It is used only if serial_number is empty; without a match captured(1) is
    // empty and the supply is skipped. The letter case is kept as found, which matters to the
    // exact comparison in batteryLevel.
    static const QRegularExpression addressInName(QStringLiteral("([0-9A-Fa-f]{2}(?::[0-9A-Fa-f]{2}){5})"));
    QList<SingleDeviceBatteryLevelInfoPtr> levels;
    const QString supplies = QStringLiteral("sys/class/power_supply/");
    const QDir dir(systemPath(root, supplies));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = supplies + name + u'/';
        if (readLine(root, base + "scope") != QLatin1String("Device")) continue;
        QString product = readLine(root, base + "model_name");
        if (product.isEmpty()) continue;
        QString address = readLine(root, base + "serial_number");
        if (address.isEmpty()) address = addressInName.match(name).captured(1);
        if (address.isEmpty()) continue;
        bool ok = false;
        // toInt also fails on an empty string, so a missing capacity file skips the supply instead
        // of reporting 0 percent.
        const int percent = readLine(root, base + "capacity").toInt(&ok);
        if (!ok) continue;
        levels.append(std::make_shared<SingleDeviceBatteryLevelInfo>(product, address, percent));
    }
    return levels;
}

void BluetoothDeviceMonitor::subscribe(const QString& path)
{
    // Connecting twice would deliver each signal twice. A path is recorded only once connect
    // succeeds, so a failed attempt is repeated at the next update.
    if (m_subscribedDevices.contains(path)) return;
    if (m_bus.connect(bluez, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this, SLOT(deviceDidChange(QDBusMessage))))
        m_subscribedDevices.insert(path);
}

void BluetoothDeviceMonitor::unsubscribe(const QString& path)
{
    m_bus.disconnect(bluez, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this, SLOT(deviceDidChange(QDBusMessage)));
    m_subscribedDevices.remove(path);
}

void BluetoothDeviceMonitor::objectsDidChange(const QDBusMessage&)
{
    update();
}

// One subscription per path serves both interfaces, since the signal's first argument names the
// interface and its second holds the changed values. Other Device1 changes, such as signal
// strength, are ignored to avoid a blocking query for each. A missing argument yields an empty
// name or map and does nothing.
void BluetoothDeviceMonitor::deviceDidChange(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    const QString interface = arguments.value(0).toString();
    QVariantMap changed;
    if (arguments.value(1).canConvert<QDBusArgument>()) arguments.value(1).value<QDBusArgument>() >> changed;
    else changed = arguments.value(1).toMap();
    if (interface == deviceInterface && changed.contains(QStringLiteral("Connected"))) update();
    else if (interface == batteryInterface) updateBatteryLevels();
}

} // namespace ostrel
