/*
 * Runs BluetoothDeviceMonitor against a fake BlueZ on a private D-Bus daemon and against power
 * supply files below a chosen root. BlueZBus starts the daemon, fills the FakeBlueZ table and
 * opens two connections: the server one answers and signals, the client one is given to the
 * monitor. A test changes the table before it sends the matching signal, because a re-read set off
 * by the signal is answered from the table. The table is shared by the test and the answering
 * side, so its accesses take the mutex once the object is on the bus. Without a daemon the tests
 * skip.
 */
#include "MonitorFixtures.h"
#include "TestSupport.h"

#include "Ostrel/Monitors/BluetoothDeviceMonitor.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>

using ostrel::BluetoothDevice;
using ostrel::BluetoothDeviceMonitor;

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;
// The aliases are needed here: the macro takes a single argument, and the comma inside the QMap
// template list would split it in two.
Q_DECLARE_METATYPE(InterfaceMap)
Q_DECLARE_METATYPE(ManagedObjects)

namespace {
// BlueZ's object manager at "/" of org.bluez, answering GetManagedObjects from its
// table, from a thread of the test's own so that blocking calls to it return.
class FakeBlueZ : public QDBusVirtualObject {
public:
    // Guards objects, which set() writes from the test's thread while handleMessage() may be
    // reading it for a reply.
    QMutex mutex;
    ManagedObjects objects;

    // An empty description is enough for a caller that sends GetManagedObjects by name without
    // introspecting first.
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false tells QtDBus that the call was not handled, so the caller gets an error
        // reply instead of waiting for its timeout.
        if (message.member() != QLatin1String("GetManagedObjects")) return false;
        QMutexLocker lock(&mutex);
        // The whole table travels as one argument. It can be marshalled only because start()
        // registered both map types with QtDBus.
        connection.send(message.createReply(QVariant::fromValue(objects)));
        return true;
    }
    void set(const QString& path, const QString& interface, const QVariantMap& properties)
    {
        QMutexLocker lock(&mutex);
        // Creates the path and the interface when they are absent. An existing property map is
        // replaced whole, not merged, so pass all the properties the interface should keep.
        objects[QDBusObjectPath(path)][interface] = properties;
    }
};

// Keep n to a single digit: 4 gives a path ending in 04, and deviceProperties(4, ...) ends the
// address in the same two digits.
QString device(int n) { return QString("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_0%1").arg(n); }

// A null name leaves Name out and gives the device an Alias instead, which is how device 3 comes
// to be listed with an empty name. The paired flag also sets Connected.
QVariantMap deviceProperties(int n, const char* name, bool paired)
{
    QVariantMap properties{{"Address", QString("AA:BB:CC:DD:EE:0%1").arg(n)}, {"Paired", paired}, {"Connected", paired}};
    if (name) properties.insert("Name", name);
    else properties.insert("Alias", "Headphones");
    return properties;
}

// Members are destroyed in reverse order, so the daemon in bus goes last, after both connections.
// The destructor also runs when start() returned false, with bluez still null and the thread not
// started.
struct BlueZBus {
    testsupport::PrivateBus bus;
    QThread thread;
    FakeBlueZ* bluez = nullptr;
    // QDBusConnection has no default constructor, so both handles start unconnected and start()
    // assigns the real ones.
    QDBusConnection server{QString()};
    QDBusConnection client{QString()};

    bool start()
    {
        if (!bus.start()) return false;
        // Must come before the first reply or signal that carries one of these maps; QtDBus cannot
        // marshal an unregistered type.
        qDBusRegisterMetaType<InterfaceMap>();
        qDBusRegisterMetaType<ManagedObjects>();
        thread.start();
        server = QDBusConnection::connectToBus(bus.address(), "fake-bluez");
        bluez = new FakeBlueZ;
        bluez->set("/org/bluez/hci0", "org.bluez.Adapter1", {{"Powered", true}});
        bluez->set(device(1), "org.bluez.Device1", deviceProperties(1, "MX Mouse", true));
        // The explicit uchar keeps the percentage a D-Bus byte, the type BlueZ uses; a plain 85
        // would travel as a 32-bit integer.
        bluez->set(device(1), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(85)}});
        // Not paired but with a battery, while device 3 is paired without one. The two show that
        // the paired list and the battery list are chosen separately.
        bluez->set(device(2), "org.bluez.Device1", deviceProperties(2, "Speaker", false));
        bluez->set(device(2), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(50)}});
        bluez->set(device(3), "org.bluez.Device1", deviceProperties(3, nullptr, true));
        server.registerVirtualObject("/", bluez, QDBusConnection::SubPath);
        bluez->moveToThread(&thread);
        // The name is claimed after the object is in place, so a client that sees org.bluez on the
        // bus finds its object manager answering.
        server.registerService("org.bluez");
        client = QDBusConnection::connectToBus(bus.address(), "bluez-client");
        return true;
    }
    void signal(const QString& path, const QString& interface, const QString& member, const QList<QVariant>& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, member);
        message.setArguments(arguments);
        // Sent from the connection that owns org.bluez, so a subscription that filters on that
        // sender matches.
        server.send(message);
    }
    void changed(const QString& path, const QString& interface, const QVariantMap& values)
    {
        signal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged", {interface, values, QStringList()});
    }
    ~BlueZBus()
    {
        // The client leaves first, then the object is taken off the bus and its thread is stopped.
        // Deleting the object before the thread has finished could destroy it during a call.
        QDBusConnection::disconnectFromBus("bluez-client");
        server.unregisterObject("/", QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus("fake-bluez");
        thread.quit();
        thread.wait();
        delete bluez;
    }
};

// Keeps the order of the monitor's list, so comparing the result checks the order as well as the
// content.
QStringList readings(const BluetoothDeviceMonitor& monitor)
{
    QStringList out;
    for (const auto& level : monitor.batteryLevels())
        out << QString("%1|%2|%3").arg(level->product, level->address, level->batteryPercentageFormatted());
    return out;
}
} // namespace

TEST(BluetoothDeviceMonitor, ListsPairedDevicesAndTheBatteriesOfBlueZAndDeviceSupplies)
{
    // Declared before the monitor, so the monitor is destroyed first, while its connection and the
    // daemon still exist.
    BlueZBus bluez;
    if (!bluez.start()) GTEST_SKIP() << "no dbus-daemon";
    BluetoothDeviceMonitor monitor(bluez.client, monitorfixtures::committed("machine"));

    QStringList paired;
    for (const BluetoothDevice& d : monitor.pairedBluetoothDevices()) paired << d.name + "|" + d.addressString;
    // Device 2 is missing because it is not paired. Device 3 keeps an empty name; its Alias is not
    // used in place of one.
    EXPECT_EQ(paired, (QStringList{"MX Mouse|AA:BB:CC:DD:EE:01", "|AA:BB:CC:DD:EE:03"}));
    EXPECT_EQ(readings(monitor), (QStringList{
                                     "MX Mouse|AA:BB:CC:DD:EE:01|85",
                                     "Speaker|AA:BB:CC:DD:EE:02|50",
                                     "Keyboard K3|aa:bb:cc:dd:ee:ff|40",      // the address in the supply's name
                                     "Wireless Mouse MX|4f-12-ab-90|85",      // the serial number
                                 }))
        << "the machine's own battery, a supply without a model and one with an unreadable capacity are left out";
    EXPECT_FLOAT_EQ(monitor.batteryLevels()[0]->batteryPercentage, 0.85f);

    BluetoothDevice mouse = monitor.pairedBluetoothDevices()[0];
    ASSERT_TRUE(monitor.batteryLevel(mouse));
    EXPECT_EQ(monitor.batteryLevel(mouse)->product, QString("MX Mouse"));
    mouse.addressString = mouse.addressString.toLower();
    EXPECT_FALSE(monitor.batteryLevel(mouse)) << "addresses compare exactly";
    mouse.addressString.clear();
    EXPECT_FALSE(monitor.batteryLevel(mouse));
}

TEST(BluetoothDeviceMonitor, FollowsDevicesWithOneSubscriptionEach)
{
    BlueZBus bluez;
    if (!bluez.start()) GTEST_SKIP() << "no dbus-daemon";
    QTemporaryDir root;
    BluetoothDeviceMonitor monitor(bluez.client, root.path());
    // The constructor's refresh and these two make three. If each had added a subscription, the
    // single signal below would be counted three times.
    monitor.update();
    monitor.update();
    int walks = 0;
    QObject::connect(&monitor, &BluetoothDeviceMonitor::batteryLevelsChanged, [&] { ++walks; });

    bluez.bluez->set(device(1), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(60)}});
    bluez.changed(device(1), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(60)}});
    ASSERT_TRUE(testsupport::waitUntil([&] { return walks > 0; }));
    // The wait above ends at the first notification; this gives surplus ones time to arrive before
    // the count is compared.
    testsupport::spin(50);
    EXPECT_EQ(walks, 1) << "three refreshes, still one subscription per device";
    EXPECT_EQ(readings(monitor).value(0), QString("MX Mouse|AA:BB:CC:DD:EE:01|60"));

    // A disconnection refreshes the paired list; the device that is no longer paired is no longer followed.
    bluez.bluez->set(device(3), "org.bluez.Device1", deviceProperties(3, nullptr, false));
    // The signal concerns device 1, but the table changed for device 3. The list shrinking from
    // two to one shows that all devices are read again.
    bluez.changed(device(1), "org.bluez.Device1", {{"Connected", false}});
    ASSERT_TRUE(testsupport::waitUntil([&] { return monitor.pairedBluetoothDevices().size() == 1; }));
    // The refresh may itself have raised the signal, so counting starts afresh before device 3
    // speaks.
    walks = 0;
    bluez.changed(device(3), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(1)}});
    testsupport::spin(50);
    EXPECT_EQ(walks, 0);

    // A device that appears.
    bluez.bluez->set(device(4), "org.bluez.Device1", deviceProperties(4, "Trackpad", true));
    // The interface map in the signal is empty, so the new device's name and paired state have to
    // come from the table.
    bluez.signal("/", "org.freedesktop.DBus.ObjectManager", "InterfacesAdded",
                 {QVariant::fromValue(QDBusObjectPath(device(4))), QVariant::fromValue(InterfaceMap{})});
    ASSERT_TRUE(testsupport::waitUntil([&] { return monitor.pairedBluetoothDevices().size() == 2; }));
    EXPECT_EQ(monitor.pairedBluetoothDevices()[1].name, QString("Trackpad"));
}

TEST(BluetoothDeviceMonitor, WithoutBlueZOnlyTheDeviceSuppliesAndNothingAfterItIsGone)
{
    BlueZBus bluez;
    if (!bluez.start()) GTEST_SKIP() << "no dbus-daemon";
    QTemporaryDir root;
    monitorfixtures::write(root.path(), "sys/class/power_supply/hidpp_battery_0/scope", "Device\n");
    monitorfixtures::write(root.path(), "sys/class/power_supply/hidpp_battery_0/model_name", "Mouse\n");
    monitorfixtures::write(root.path(), "sys/class/power_supply/hidpp_battery_0/serial_number", "S\n");
    monitorfixtures::write(root.path(), "sys/class/power_supply/hidpp_battery_0/capacity", "0\n");
    // The address belongs to a PrivateBus that was not started, so this connection has no BlueZ to
    // reach.
    auto lonely = QDBusConnection::connectToBus(testsupport::PrivateBus().address(), "nobody");
    {
        BluetoothDeviceMonitor monitor(lonely, root.path());
        EXPECT_TRUE(monitor.pairedBluetoothDevices().isEmpty());
        // A capacity of 0 is a reading like any other and is listed; below, a missing capacity
        // file removes the supply.
        EXPECT_EQ(readings(monitor), QStringList{"Mouse|S|0"});
        monitorfixtures::write(root.path(), "sys/class/power_supply/hidpp_battery_0/capacity", "100\n");
        monitor.updateBatteryLevels();
        EXPECT_EQ(readings(monitor), QStringList{"Mouse|S|100"});
        QFile::remove(root.path() + "/sys/class/power_supply/hidpp_battery_0/capacity");
        monitor.updateBatteryLevels();
        EXPECT_TRUE(monitor.batteryLevels().isEmpty()) << "an empty walk empties the list";
    }
    QDBusConnection::disconnectFromBus("nobody");
    {
        auto monitor = std::make_unique<BluetoothDeviceMonitor>(bluez.client, root.path());
        monitor.reset();
    }
    // These signals concern a device the destroyed monitor would have followed. A subscription
    // that outlived it would run against freed memory during the spin.
    bluez.changed(device(1), "org.bluez.Battery1", {{"Percentage", QVariant::fromValue<uchar>(5)}});
    bluez.signal("/", "org.freedesktop.DBus.ObjectManager", "InterfacesRemoved", {QVariant::fromValue(QDBusObjectPath(device(1))), QStringList()});
    testsupport::spin(50);
    SUCCEED() << "signals after the monitor is gone reach nothing";
}
