// ostrel-monitors: prints what every system monitor of the framework reads on
// this machine, once, after a little more than a second of sampling.
#include "Ostrel/Monitors/BluetoothDeviceMonitor.h"
#include "Ostrel/Monitors/CPUUsageMonitorModel.h"
#include "Ostrel/Monitors/DiskVolumeMonitorModel.h"
#include "Ostrel/Monitors/FractionText.h"
#include "Ostrel/Monitors/MusicMonitorModel.h"
#include "Ostrel/Monitors/NetworkTrafficMonitor.h"
#include "Ostrel/Monitors/PowerSourceInfoProvider.h"
#include "Ostrel/Monitors/PowerSourceMonitorModel.h"
#include "Ostrel/Monitors/RAMUsageMonitorModel.h"

#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

using namespace ostrel;

namespace {
// Overload resolution prefers this plain function to the template below for optional text, which
// QString::number could not convert.
QString orNone(const std::optional<QString>& text) { return text.value_or(QStringLiteral("none")); }

template <typename T>
QString orNone(const std::optional<T>& value)
{
    return value ? QString::number(*value) : QStringLiteral("none");
}

// Flags have their own function because orNone would print them as 1 or 0. An absent flag stays
// distinct from a false one.
QString yesNo(const std::optional<bool>& value)
{
    return value ? (*value ? QStringLiteral("yes") : QStringLiteral("no")) : QStringLiteral("none");
}

// The description is absent as long as no sample could be read. The core count is that of the
// cores described, which can be lower than the number of processors.
void printProcessor(QTextStream& out, const CPUUsageMonitorModel& cpu)
{
    const auto description = cpu.cpusUsageDescription();
    if (!description) {
        out << "processor: no reading\n";
        return;
    }
    out << "processor: " << description->usedPercentageFormatted() << "% used, " << description->idlePercentageFormatted()
        << "% idle, " << description->cores.size() << " cores:";
    for (const auto& core : description->cores) out << " cpu" << core.core << "=" << percentFormatted(core.usagePercentage) << "%";
    out << "\n";
}

// The used and free figures arrive as finished text; only the physical size passes through orNone,
// so a missing one reads "none bytes".
void printMemory(QTextStream& out, const RAMUsageMonitorModel& ram)
{
    out << "memory: " << ram.usedMemoryGBFormatted() << " GiB used (" << ram.usedMemoryPercentageFormatted() << "%), "
        << ram.freeMemoryGBFormatted() << " GiB free (" << ram.freeMemoryPercentageFormatted() << "%), physical "
        << orNone(ram.availablePhysicalMemoryBytes()) << " bytes\n";
}

void printVolumes(QTextStream& out, const DiskVolumeMonitorModel& disks)
{
    out << "volumes: " << disks.mountedVolumes().size() << "\n";
    // mountedVolumes() returns a copy, which the range-for keeps alive until the loop ends. For a
    // volume whose query failed the sizes print as "none" but the percentage as 0, because
    // usedCapacityPercentage has no absent value.
    for (const auto& volume : disks.mountedVolumes())
        out << "  " << volume.url.toLocalFile() << " '" << orNone(volume.name) << "': " << orNone(volume.usedGigabytesFormatted())
            << " of " << orNone(volume.totalGigabytesFormatted()) << " GB used (" << percentFormatted(volume.usedCapacityPercentage())
            << "%), " << orNone(volume.availableCapacityFormatted()) << " available of " << orNone(volume.totalCapacityFormatted()) << "\n";
}

void printNetwork(QTextStream& out, const NetworkTrafficMonitor& network)
{
    // The name is looked up at print time by a static call, while the rates come from the monitor
    // object.
    const QString name = NetworkTrafficMonitor::primaryInterfaceName(QStringLiteral("/"));
    out << "network: interface '" << name << "', up " << network.uploadTrafficFormatted() << ", down "
        << network.downloadTrafficFormatted() << "\n";
}

void printPower(QTextStream& out, const PowerSourceMonitorModel& power)
{
    // The plugged state comes from a static call to the provider, the other figures from the model
    // passed in.
    out << "power: " << power.powerSources().size() << " sources, " << (PowerSourceInfoProvider::isPlugged() ? "on external power" : "on battery")
        << ", remaining estimate " << power.remainingTimeEstimate() << " s\n";
    for (const auto& source : power.powerSources())
        out << "  '" << orNone(source.name) << "' " << source.currentCapacityPercentageFormatted() << "%, charging "
            << yesNo(source.isCharging) << ", to empty " << orNone(source.timeToEmptyFormatted()) << ", to full "
            << orNone(source.timeToFullChargeFormatted()) << ", voltage " << orNone(source.voltage) << " mV\n";
}

// Paired devices and battery levels are two separate lists and are not matched up here, so a
// device can appear without a battery line.
void printBluetooth(QTextStream& out, const BluetoothDeviceMonitor& bluetooth)
{
    out << "bluetooth: " << bluetooth.pairedBluetoothDevices().size() << " paired devices, "
        << bluetooth.batteryLevels().size() << " batteries\n";
    for (const auto& device : bluetooth.pairedBluetoothDevices())
        out << "  device '" << device.name << "' " << device.addressString << (device.isConnected ? " connected" : "") << "\n";
    for (const auto& level : bluetooth.batteryLevels())
        out << "  battery '" << level->product << "' " << level->address << " " << level->batteryPercentageFormatted() << "%\n";
}

void printMusic(QTextStream& out, const MusicMonitorModel& music)
{
    const auto track = music.currentTrack();
    const auto player = music.playerProperties();
    // Track and player can be absent independently. Only when both are missing is there no player;
    // with one of them, the fields of the other print as "none" line by line.
    if (!track && !player) {
        out << "now playing: no player\n";
        return;
    }
    out << "now playing: '" << orNone(track ? track->name : std::nullopt) << "' by '" << orNone(track ? track->artist : std::nullopt)
        << "', state " << (player ? systemImageName(player->playerState()) : QStringLiteral("none")) << ", artwork "
        << (music.currentArtwork() ? "yes" : "no") << "\n";
}
} // namespace

int main(int argc, char** argv)
{
    // Images (artwork) need the GUI library, not a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before. A value from the environment wins over "offscreen".
    QGuiApplication app(argc, argv);

    // The monitors come after the application object because their timers and notifiers need its
    // event loop. They live on the stack of main and so outlast app.exec().
    CPUUsageMonitorModel cpu(1.0);
    RAMUsageMonitorModel ram(1.0);
    // This interval is longer than the whole run, so the list printed is the one read at
    // construction unless a mount change refreshes it.
    DiskVolumeMonitorModel disks(60.0);
    NetworkTrafficMonitor network;
    PowerSourceMonitorModel power;
    BluetoothDeviceMonitor bluetooth;
    MusicMonitorModel music;

    // The delay leaves room for the one-second timers to fire once, so the processor line normally
    // shows the load of the last second instead of the load since boot. Capturing by reference is
    // valid because the lambda runs inside app.exec(), while the locals of main still exist.
    QTimer::singleShot(1100, &app, [&] {
        QTextStream out(stdout);
        printProcessor(out, cpu);
        printMemory(out, ram);
        printVolumes(out, disks);
        printNetwork(out, network);
        printPower(out, power);
        printBluetooth(out, bluetooth);
        printMusic(out, music);
        app.quit();
    });
    return app.exec();
}
