/*
 * Checks how battery readings travel from a power source to the recorder's battery level. Readings
 * come from fake maps in a test rig, from a directory tree laid out like sysfs, and from fake
 * UPower objects served over a real D-Bus daemon. A description carries integer Current Capacity
 * and Max Capacity, and the level is their quotient, or -1 when no source has usable numbers.
 * Later changes arrive as a powerSourcesDidChange notification or a D-Bus PropertiesChanged
 * signal, and the recorder has to pick up the new level from them.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/PredictionImpact.h"
#include "Statistics/SysfsPowerSource.h"
#include "Statistics/Tamsel.h"
#include "Statistics/UPowerPowerSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The class info fixes the D-Bus interface name; without it QtDBus would derive one from the C++
// class name and a UPower client would not find the properties. The defaults describe a present
// battery that powers the machine, so a test changes just the fields that should make a device
// different.
class FakeUPowerDevice : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower.Device")
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(bool PowerSupply MEMBER powerSupply)
    Q_PROPERTY(bool IsPresent MEMBER isPresent)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(QString NativePath MEMBER nativePath)
public:
    uint type = 2;
    bool powerSupply = true;
    bool isPresent = true;
    double percentage = 0;
    QString nativePath;
};

class FakeUPower : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.UPower")
public:
    QList<QDBusObjectPath> devices;
public slots:
    // Exported through ExportAllSlots, so the slot's name is the D-Bus method name and must keep
    // this exact spelling.
    QList<QDBusObjectPath> EnumerateDevices() { return devices; }
};

// A private bus of our own: dbus-daemon forks and prints its address and pid.
struct PrivateBus {
    QString address;
    qint64 pid = 0;
    // With --fork the launched process exits once the daemon runs in the background, which is why
    // waiting for it to finish is enough to know that the bus is up. On each early return the
    // address stays empty, and the test uses that to skip itself.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty()) return;
        QProcess process;
        process.start(daemon, {"--session", "--print-address=1", "--print-pid=1", "--fork", "--nopidfile"});
        if (!process.waitForFinished(5000)) return;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (lines.size() < 2) return;
        address = lines.at(0).trimmed();
        pid = lines.at(1).trimmed().toLongLong();
    }
    ~PrivateBus()
    {
        // The forked daemon is no longer a child that QProcess could stop, so it has to be ended
        // by pid. The guard matters because kill with pid 0 would signal the whole process group
        // of the test.
        if (pid > 0) ::kill(pid_t(pid), SIGTERM);
    }
};

// Has to return void, since ASSERT_TRUE leaves the function with a plain return; a failed open
// therefore ends this helper but not the calling test. The added newline mimics sysfs attributes,
// so the reader must cope with it.
void write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + "\n");
}
} // namespace

TEST(BatteryLevel, TheFirstSourceWithIntegerCapacitiesGivesTheLevel)
{
    using tamseltest::FakePowerSource;
    struct Case { const char* name; QList<QVariantMap> sources; float level; };
    // Levels are compared exactly, not within a tolerance. The last row therefore spells out the
    // float steps, 1 * (100 / 3) / 100, because a plain 1 / 3 could round differently. In the
    // third row "50" is a string, so that source is passed over and 30 of 60 gives 0.5.
    const Case cases[] = {
        {"none", {}, -1.0f},
        {"no capacities", {{{"Name", "UPS"}}}, -1.0f},
        {"text capacities skipped", {{{"Current Capacity", "50"}, {"Max Capacity", 100}}, FakePowerSource::battery(30, 60)}, 0.5f},
        {"first wins", {FakePowerSource::battery(25, 100), FakePowerSource::battery(90, 100)}, 0.25f},
        {"odd maximum", {FakePowerSource::battery(1, 3)}, float(1) * (100.0f / float(3)) / 100.0f},
    };
    for (const Case& c : cases) {
        tamseltest::Rig rig;
        rig.power->sources = c.sources;
        tamsel::Tamsel tamsel(std::nullopt, rig.environment(60000ms));
        EXPECT_EQ(tamsel.batteryLevel(), c.level) << c.name;
    }

    tamseltest::Rig rig;
    // A maximum of 0 makes the float division yield infinity instead of a crash, and an infinite
    // level must have no impact on the prediction.
    rig.power->sources = {FakePowerSource::battery(5, 0)};
    tamsel::Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    EXPECT_TRUE(std::isinf(tamsel.batteryLevel()));
    EXPECT_EQ(tamsel::batteryImpact(tamsel.batteryLevel()), tamsel::PredictionImpact::none);

    // Any posting of the change refreshes every recorder.
    rig.power->sources = {FakePowerSource::battery(60, 100)};
    // The level is checked straight after the post, so the recorder has to take the new reading
    // within this call.
    platform::NotificationCenter::defaultCenter().post("powerSourcesDidChange");
    EXPECT_EQ(tamsel.batteryLevel(), 0.6f);
}

TEST(SysfsPowerSource, ReadsPresentBatteriesFromAFixtureRoot)
{
    QTemporaryDir root;
    const QString base = root.path() + "/sys/class/power_supply/";
    // Four supplies cover the choices: AC is mains and left out, BAT0 gives a percentage with an
    // implied maximum of 100, BAT1 has neither a capacity nor a present file and falls back to
    // energy_now and energy_full, and BAT2 says it is not present. Two descriptions remain, BAT0
    // before BAT1.
    write(base + "AC/type", "Mains");
    write(base + "AC/online", "1");
    write(base + "BAT0/type", "Battery");
    write(base + "BAT0/present", "1");
    write(base + "BAT0/capacity", "73");
    write(base + "BAT1/type", "Battery");
    write(base + "BAT1/energy_now", "20000");
    write(base + "BAT1/energy_full", "40000");
    write(base + "BAT2/type", "Battery");
    write(base + "BAT2/present", "0");
    write(base + "BAT2/capacity", "10");

    tamsel::SysfsPowerSource source(root.path());
    const auto descriptions = source.descriptions();
    ASSERT_EQ(descriptions.size(), 2);
    EXPECT_EQ(descriptions[0].value("Current Capacity").toLongLong(), 73);
    EXPECT_EQ(descriptions[0].value("Max Capacity").toLongLong(), 100);
    EXPECT_EQ(descriptions[1].value("Current Capacity").toLongLong(), 20000);
    EXPECT_EQ(descriptions[1].value("Max Capacity").toLongLong(), 40000);

    int posted = 0;
    QObject context;
    platform::NotificationCenter::defaultCenter().addObserver("powerSourcesDidChange", &context, [&](const platform::Notification&) { ++posted; });
    source.poll();
    EXPECT_EQ(posted, 0) << "unchanged readings post nothing";
    // A drop from 73 to 72 is the smallest change in capacity, and a single poll must turn it into
    // a single notification.
    write(base + "BAT0/capacity", "72");
    source.poll();
    EXPECT_EQ(posted, 1);

    tamsel::SysfsPowerSource empty(root.path() + "/nowhere");
    EXPECT_TRUE(empty.descriptions().isEmpty());
}

TEST(UPowerPowerSource, ReadsBatteriesAndFollowsChangesOnAPrivateBus)
{
    PrivateBus bus;
    if (bus.address.isEmpty()) GTEST_SKIP() << "no dbus-daemon";

    // The fake objects live on their own thread with its own event loop, so a client call that
    // blocks the test thread can still be answered.
    QThread serverThread;
    serverThread.start();
    auto server = QDBusConnection::connectToBus(bus.address, "tamsel-fake-upower");
    ASSERT_TRUE(server.isConnected());
    auto* upower = new FakeUPower;
    auto* battery = new FakeUPowerDevice;
    // The fraction shows the rounding: 41.6 is reported as 42 of 100, which the recorder turns
    // into 0.42.
    battery->percentage = 41.6;
    battery->nativePath = "BAT0";
    // Two devices that must be filtered out: the line by its type, the mouse because it does not
    // power the machine even though it reports 10 percent.
    auto* line = new FakeUPowerDevice;
    line->type = 1;
    auto* mouse = new FakeUPowerDevice;
    mouse->powerSupply = false;
    mouse->percentage = 10;
    upower->devices = {QDBusObjectPath("/org/freedesktop/UPower/devices/line_power_AC"),
                       QDBusObjectPath("/org/freedesktop/UPower/devices/mouse"),
                       QDBusObjectPath("/org/freedesktop/UPower/devices/battery_BAT0")};
    // None of the objects has a parent, which moveToThread requires. Moving them before
    // registration means that no D-Bus call can reach them on the test thread.
    for (QObject* object : {static_cast<QObject*>(upower), static_cast<QObject*>(battery), static_cast<QObject*>(line), static_cast<QObject*>(mouse)})
        object->moveToThread(&serverThread);
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower", upower, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/battery_BAT0", battery, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/line_power_AC", line, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(server.registerObject("/org/freedesktop/UPower/devices/mouse", mouse, QDBusConnection::ExportAllProperties));
    auto client = QDBusConnection::connectToBus(bus.address, "tamsel-upower-client");
    // Availability depends on the service name, not on the objects, which are already registered
    // here. Claiming the name last also means that a client which sees the service finds its
    // devices in place.
    EXPECT_FALSE(tamsel::UPowerPowerSource::isAvailable(client));
    ASSERT_TRUE(server.registerService("org.freedesktop.UPower"));
    ASSERT_TRUE(tamsel::UPowerPowerSource::isAvailable(client));
    {
        // The inner scope ends the recorder and its source before the connections below are
        // closed.
        auto source = std::make_shared<tamsel::UPowerPowerSource>(client);
        const auto descriptions = source->descriptions();
        ASSERT_EQ(descriptions.size(), 1);
        EXPECT_EQ(descriptions[0].value("Current Capacity").toLongLong(), 42);
        EXPECT_EQ(descriptions[0].value("Max Capacity").toLongLong(), 100);
        EXPECT_EQ(descriptions[0].value("Name").toString(), QString("BAT0"));

        tamseltest::Rig rig;
        auto env = rig.environment(60000ms);
        env.powerSource = source;
        tamsel::Tamsel tamsel(std::nullopt, env);
        EXPECT_EQ(tamsel.batteryLevel(), 0.42f);

        // Blocks until the device's own thread has stored the value, so the write cannot race with
        // a property read and is complete before the signal goes out. The same call from that
        // thread would deadlock.
        QMetaObject::invokeMethod(battery, [battery] { battery->percentage = 20; }, Qt::BlockingQueuedConnection);
        // Changing a member emits no D-Bus signal by itself, so the standard one is built by hand:
        // interface name, changed values, then the list of invalidated names.
        QDBusMessage changed = QDBusMessage::createSignal("/org/freedesktop/UPower/devices/battery_BAT0",
                                                          "org.freedesktop.DBus.Properties", "PropertiesChanged");
        changed << QString("org.freedesktop.UPower.Device") << QVariantMap{{"Percentage", 20.0}} << QStringList();
        ASSERT_TRUE(server.send(changed));
        EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.batteryLevel() == 0.2f; }, 3000));
    }
    QDBusConnection::disconnectFromBus("tamsel-upower-client");
    QDBusConnection::disconnectFromBus("tamsel-fake-upower");
    // The thread must have stopped before the objects are deleted, since its event loop could
    // otherwise still be delivering to them.
    serverThread.quit();
    serverThread.wait();
    delete upower;
    delete battery;
    delete line;
    delete mouse;
}

#include "PowerSourceTests.moc"
