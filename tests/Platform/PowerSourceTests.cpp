/*
 * Checks two readers of battery state that share one vocabulary of description keys and
 * remaining-time values. The sysfs tests lay out a supply tree in a temporary folder and point the
 * source at that root, so the host's own batteries play no part. The UPower test serves fake
 * objects from a second thread on a private bus and reads them through a separate client
 * connection. Both sources announce changed readings as powerSourcesDidChange on the process-wide
 * notification center.
 */
#include "TestSupport.h"

#include "Platform/NotificationCenter.h"
#include "Platform/SysfsPowerSource.h"
#include "Platform/UPowerPowerSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Stands in for one device on the bus: the meta-object exports the members as D-Bus properties
// under the interface named here. The defaults describe a present battery that powers the machine,
// so a test sets just what differs. MEMBER properties without a NOTIFY signal announce nothing, so
// a change has to be signalled by hand.
class FakeUPowerDevice : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(bool IsPresent MEMBER isPresent)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(QString NativePath MEMBER nativePath)
    Q_PROPERTY(QString Serial MEMBER serial)
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(double Voltage MEMBER voltage)
    Q_PROPERTY(qlonglong TimeToEmpty MEMBER timeToEmpty)
    Q_PROPERTY(qlonglong TimeToFull MEMBER timeToFull)
public:
    uint type = 2;
    bool powerSupply = true;
    bool isPresent = true;
    double percentage = 0;
    QString nativePath;
    QString serial;
    uint state = 0;
    double voltage = 0;
    qlonglong timeToEmpty = 0;
    qlonglong timeToFull = 0;
};

class FakeUPower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
    Q_PROPERTY(bool OnBattery MEMBER onBattery)
public:
    bool onBattery = false;
    // EnumerateDevices() hands this list out as it stands, so its paths must match those the
    // device objects are registered under.
    QList<QDBusObjectPath> devices;
public slots:
    QList<QDBusObjectPath> EnumerateDevices() { return devices; }
};

// Creates missing parent folders and replaces an existing file, which lets a test change a reading
// by writing the same path again. The added newline mimics how sysfs ends its attributes, so the
// source has to trim it. ASSERT_TRUE returns from its function on failure, which is why this
// helper must return void.
void write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + "\n");
}
} // namespace

// One supply folder under <root>/sys/class/power_supply: attribute name -> text.
struct Supply {
    const char* name;
    QList<std::pair<const char*, const char*>> attributes;
};

// A supply without attributes leaves no folder behind, since folders come into being only when an
// attribute is written.
void layOut(const QString& root, const QList<Supply>& supplies)
{
    for (const Supply& supply : supplies)
        for (const auto& [attribute, text] : supply.attributes)
            write(root + "/sys/class/power_supply/" + supply.name + "/" + attribute, text);
}

// Keeps the order of the descriptions, so comparing the result with an expected list checks order
// as well as content.
QStringList names(const QList<QVariantMap>& descriptions)
{
    QStringList out;
    for (const QVariantMap& description : descriptions) out << description.value("Name").toString();
    return out;
}

TEST(SysfsPowerSource, CountsOnlyTheMachinesOwnPresentBatteries)
{
    // A supply is listed when its type is Battery, its scope does not tie it to a device, and
    // present is not 0. A missing present file counts as present: BAT0 beside the mouse has none
    // and is still expected.
    struct Case { const char* name; QList<Supply> supplies; QStringList expected; };
    const Case cases[] = {
        {"laptop with mains",
         {{"AC", {{"type", "Mains"}, {"online", "1"}}},
          {"BAT0", {{"type", "Battery"}, {"present", "1"}, {"capacity", "73"}}}},
         {"BAT0"}},
        {"wireless mouse of scope Device",
         {{"hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "40"}}},
          {"BAT0", {{"type", "Battery"}, {"scope", "System"}, {"capacity", "90"}}}},
         {"BAT0"}},
        {"desktop with only a headset", {{"ps-controller-battery", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "5"}}}}, {}},
        {"scope Unknown counts as no scope", {{"BAT1", {{"type", "Battery"}, {"scope", "Unknown"}, {"capacity", "10"}}}}, {"BAT1"}},
        {"absent battery", {{"BAT2", {{"type", "Battery"}, {"present", "0"}, {"capacity", "10"}}}}, {}},
        {"USB supply is no battery", {{"ucsi-source-psy-USBC000:001", {{"type", "USB"}, {"scope", "System"}, {"online", "1"}}}}, {}},
        {"empty tree", {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh root for each case keeps supplies of an earlier case out of the listing.
        QTemporaryDir root;
        layOut(root.path(), c.supplies);
        platform::SysfsPowerSource source(root.path());
        EXPECT_EQ(names(source.descriptions()), c.expected) << c.name;
    }
}

TEST(SysfsPowerSource, SupplyScopeAndTypeDecideWhetherItPowersTheMachine)
{
    // An explicit System or Device scope decides alone, whatever the type. With an empty scope the
    // type decides: Battery and Mains power the machine, USB does not. Unknown is tested with
    // Battery only, where it gives the same answer as an empty scope.
    struct Case { const char* scope; const char* type; bool supplies; };
    const Case cases[] = {
        {"System", "Battery", true}, {"System", "Mains", true}, {"System", "USB", true},
        {"", "Battery", true},       {"", "Mains", true},       {"", "USB", false},
        {"Unknown", "Battery", true}, {"Device", "Battery", false}, {"Device", "Mains", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SysfsPowerSource::suppliesMachine(c.scope, c.type), c.supplies) << c.scope << " " << c.type;
}

TEST(SysfsPowerSource, ReadsCapacitiesAndPostsChangedReadings)
{
    QTemporaryDir root;
    // Three ways to state a charge: BAT0 gives a percentage, BAT1 only an energy pair, and BAT2 a
    // value that does not parse.
    layOut(root.path(), {{"BAT0", {{"type", "Battery"}, {"present", "1"}, {"capacity", "73"}}},
                         {"BAT1", {{"type", "Battery"}, {"energy_now", "20000"}, {"energy_full", "40000"}}},
                         {"BAT2", {{"type", "Battery"}, {"charge_now", "garbage"}}}});

    platform::SysfsPowerSource source(root.path());
    const auto descriptions = source.descriptions();
    // The battery with the unreadable charge is still listed; it merely lacks the key. This must
    // be an ASSERT, as the lines below index the list.
    ASSERT_EQ(descriptions.size(), 3);
    EXPECT_EQ(descriptions[0].value("Current Capacity").toLongLong(), 73);
    // A percentage reading gets 100 as its maximum, while an energy pair passes through in its own
    // unit, so callers must divide current by maximum to get a share.
    EXPECT_EQ(descriptions[0].value("Max Capacity").toLongLong(), 100);
    EXPECT_EQ(descriptions[1].value("Current Capacity").toLongLong(), 20000);
    EXPECT_EQ(descriptions[1].value("Max Capacity").toLongLong(), 40000);
    EXPECT_FALSE(descriptions[2].contains("Current Capacity")) << "unreadable capacities are left out";

    int posted = 0;
    QObject context;
    // The default center outlives this test, so the observer is tied to a local context; otherwise
    // the handler would later write to a dead counter.
    platform::NotificationCenter::defaultCenter().addObserver("powerSourcesDidChange", &context, [&](const platform::Notification&) { ++posted; });
    source.poll();
    EXPECT_EQ(posted, 0) << "unchanged readings post nothing";
    // A single step from 73 to 72 is enough to count as a change, and one poll posts once for it.
    write(root.path() + "/sys/class/power_supply/BAT0/capacity", "72");
    source.poll();
    EXPECT_EQ(posted, 1);
}

TEST(SysfsPowerSource, DescribesChargingVoltageTimesAndTheRemainingEstimate)
{
    // The estimate is in seconds and the two times are in minutes. An estimate of -2 stands for
    // running on external power and -1 for discharging at an unknown rate; in the latter case Time
    // to Empty is -1 as well.
    struct Case { const char* name; QList<Supply> supplies; double estimate; qint64 toEmpty; qint64 toFull; bool charging; };
    // The first case has 30000000 of energy left at a power of 10000000, which lasts 3 hours:
    // 10800 seconds or 180 minutes. The second takes the kernel's 5400 seconds directly, giving 90
    // minutes. The charging case lacks 3000000 - 1000000 = 2000000 of charge at a current of
    // 1000000, so it needs 2 hours, or 120 minutes.
    const Case cases[] = {
        {"discharging at a measured power",
         {{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"energy_now", "30000000"}, {"energy_full", "60000000"},
                    {"power_now", "10000000"}, {"voltage_now", "11400000"}, {"serial_number", "SN42"}}}},
         3 * 3600.0, 180, 0, false},
        {"the kernel's own estimate",
         {{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "50"}, {"time_to_empty_now", "5400"}}}},
         5400.0, 90, 0, false},
        {"charging on mains",
         {{"AC", {{"type", "Mains"}, {"online", "1"}}},
          {"BAT0", {{"type", "Battery"}, {"status", "Charging"}, {"charge_now", "1000000"}, {"charge_full", "3000000"}, {"current_now", "1000000"}}}},
         -2.0, 0, 120, true},
        {"discharging without a rate", {{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "50"}}}}, -1.0, -1, 0, false},
        {"mains offline, battery full", {{"AC", {{"type", "Mains"}, {"online", "0"}}}, {"BAT0", {{"type", "Battery"}, {"status", "Full"}, {"capacity", "100"}}}}, -2.0, 0, 0, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        layOut(root.path(), c.supplies);
        platform::SysfsPowerSource source(root.path());
        // Asked before descriptions(), so the estimate must not rely on an earlier listing having
        // read the files.
        EXPECT_EQ(source.remainingTimeEstimate(), c.estimate) << c.name;
        const auto descriptions = source.descriptions();
        // Mains supplies in the tree influence the estimate but never appear as a description
        // here.
        ASSERT_EQ(descriptions.size(), 1) << c.name;
        EXPECT_EQ(descriptions[0].value("Time to Empty").toLongLong(), c.toEmpty) << c.name;
        EXPECT_EQ(descriptions[0].value("Time to Full Charge").toLongLong(), c.toFull) << c.name;
        EXPECT_EQ(descriptions[0].value("Is Charging").toBool(), c.charging) << c.name;
        EXPECT_EQ(descriptions[0].value("Transport Type").toString(), QString("Internal"));
    }
    QTemporaryDir root;
    layOut(root.path(), {{"BAT0", {{"type", "Battery"}, {"voltage_now", "11400000"}, {"serial_number", "SN42"}}}});
    // value(0) yields an empty map for an empty list, so a battery that is not found fails the
    // expectations below instead of crashing.
    const auto description = platform::SysfsPowerSource(root.path()).descriptions().value(0);
    // The kernel reports microvolts and the description holds millivolts: 11400000 / 1000 = 11400.
    EXPECT_EQ(description.value("Voltage").toLongLong(), 11400);
    EXPECT_EQ(description.value("Hardware Serial Number").toString(), QString("SN42"));
    QTemporaryDir desktop;
    EXPECT_EQ(platform::SysfsPowerSource(desktop.path()).remainingTimeEstimate(), -2.0) << "no battery: external power";
}

TEST(UPowerPowerSource, ReadsBatteriesAndFollowsChangesOnAPrivateBus)
{
    testsupport::PrivateBus bus;
    if (!bus.start()) GTEST_SKIP() << "no dbus-daemon";

    // The source's getters return finished values without the test running its event loop, so the
    // fakes must answer from a thread with a loop of its own.
    QThread serverThread;
    serverThread.start();
    // Qt keys connections by name: the server and client names must differ, or the second call
    // would return the first connection.
    auto server = QDBusConnection::connectToBus(bus.address(), "fake-upower");
    ASSERT_TRUE(server.isConnected());
    // The fakes have no parent, since moveToThread() refuses objects that have one; they are
    // deleted by hand at the end.
    auto* upower = new FakeUPower;
    auto* battery = new FakeUPowerDevice;
    battery->percentage = 41.6;
    battery->nativePath = "BAT0";
    battery->serial = "SN7";
    battery->state = 2;
    battery->voltage = 12.3;
    battery->timeToEmpty = 5400;
    auto* line = new FakeUPowerDevice;
    line->type = 1;
    auto* mouse = new FakeUPowerDevice;
    // The mouse keeps the battery type of the defaults, so this flag alone has to keep it out of
    // the list.
    mouse->powerSupply = false;
    mouse->percentage = 10;
    upower->devices = {QDBusObjectPath("/org/freedesktop/UPower/devices/line_power_AC"),
                       QDBusObjectPath("/org/freedesktop/UPower/devices/mouse"),
                       QDBusObjectPath("/org/freedesktop/UPower/devices/battery_BAT0")};
    // QtDBus delivers calls in the thread an object lives in, so the move comes before
    // registration.
    for (QObject* object : {static_cast<QObject*>(upower), static_cast<QObject*>(battery), static_cast<QObject*>(line), static_cast<QObject*>(mouse)})
        object->moveToThread(&serverThread);
    // The manager needs its slots exported for EnumerateDevices(); the devices have properties
    // only.
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower", upower, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/battery_BAT0", battery, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/line_power_AC", line, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/mouse", mouse, QDBusConnection::ExportAllProperties));
    auto client = QDBusConnection::connectToBus(bus.address(), "upower-client");
    // The objects are already registered here, yet the source counts as unavailable until the
    // well-known service name is owned.
    EXPECT_FALSE(platform::UPowerPowerSource::isAvailable(client));
    ASSERT_TRUE(server.registerService("org.freedesktop.UPower"));
    ASSERT_TRUE(platform::UPowerPowerSource::isAvailable(client));
    {
        // The inner scope releases the source and the observer's context before the connections
        // are closed.
        auto source = std::make_shared<platform::UPowerPowerSource>(client);
        const auto descriptions = source->descriptions();
        ASSERT_EQ(descriptions.size(), 1);
        // 41.6 percent is rounded to the nearest whole number, not cut to 41.
        EXPECT_EQ(descriptions[0].value("Current Capacity").toLongLong(), 42);
        EXPECT_EQ(descriptions[0].value("Max Capacity").toLongLong(), 100);
        EXPECT_EQ(descriptions[0].value("Name").toString(), QString("BAT0"));
        EXPECT_EQ(descriptions[0].value("Hardware Serial Number").toString(), QString("SN7"));
        EXPECT_EQ(descriptions[0].value("Is Charging").toBool(), false);
        // UPower gives volts, so 12.3 becomes 12300 millivolts, the same unit the sysfs source
        // uses.
        EXPECT_EQ(descriptions[0].value("Voltage").toLongLong(), 12300);
        // 5400 seconds / 60 = 90 minutes.
        EXPECT_EQ(descriptions[0].value("Time to Empty").toLongLong(), 90);
        EXPECT_EQ(descriptions[0].value("Time to Full Charge").toLongLong(), 0);
        // The manager's OnBattery flag outranks the battery's own 5400 seconds.
        EXPECT_EQ(source->remainingTimeEstimate(), -2.0) << "not on battery";
        // The change runs in the fakes' thread while this one waits, so it neither races with a
        // property read nor comes after the next expectation. From the same thread this connection
        // type would deadlock.
        QMetaObject::invokeMethod(upower, [upower] { upower->onBattery = true; }, Qt::BlockingQueuedConnection);
        EXPECT_EQ(source->remainingTimeEstimate(), 5400.0);
        // A time of 0 means no estimate is known, so the result is -1 rather than 0 seconds left.
        QMetaObject::invokeMethod(battery, [battery] { battery->timeToEmpty = 0; }, Qt::BlockingQueuedConnection);
        EXPECT_EQ(source->remainingTimeEstimate(), -1.0) << "on battery without an estimate";

        int posted = 0;
        QObject context;
        platform::NotificationCenter::defaultCenter().addObserver("powerSourcesDidChange", &context,
                                                                  [&](const platform::Notification&) { ++posted; });
        // The property changes before the signal goes out, so a source that reads the device again
        // on the signal finds 20 too.
        QMetaObject::invokeMethod(battery, [battery] { battery->percentage = 20; }, Qt::BlockingQueuedConnection);
        QDBusMessage changed = QDBusMessage::createSignal("/org/freedesktop/UPower/devices/battery_BAT0",
                                                          "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The standard signal carries the interface, the changed values and the names of
        // invalidated properties, in this order.
        changed << QString("org.freedesktop.UPower.Device") << QVariantMap{{"Percentage", 20.0}} << QStringList();
        ASSERT_TRUE(server.send(changed));
        // The signal arrives through the event loop, so the test has to keep it running while it
        // waits.
        ASSERT_TRUE(testsupport::waitUntil([&] { return posted > 0; }, 3000));
        EXPECT_EQ(source->descriptions().value(0).value("Current Capacity").toLongLong(), 20);
    }
    QDBusConnection::disconnectFromBus("upower-client");
    QDBusConnection::disconnectFromBus("fake-upower");
    // The thread must have ended before the deletes, as objects may not be destroyed from here
    // while their own thread could still be serving them.
    serverThread.quit();
    serverThread.wait();
    delete upower;
    delete battery;
    delete line;
    delete mouse;
}

#include "PowerSourceTests.moc"
