/*
 * Checks DiskVolumeMonitorModel against a copied machine tree and against the real mounts, then
 * the arithmetic and texts of MountedVolumeDescription. layOutMachine builds the tree below a
 * temporary root, which the model takes together with a one-day interval. That is too long for the
 * timer to fire during a test, so a refresh comes from a direct call or from a mount change. The
 * last test sets the default locale, which is global to the process, and goes back to the C locale
 * at its end.
 */
#include "MonitorFixtures.h"
#include "TestSupport.h"

#include "Ostrel/Monitors/DiskVolumeMonitorModel.h"

#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

using ostrel::DiskVolumeMonitorModel;
using ostrel::MountedVolumeDescription;

namespace {
// In seconds: 24 × 60 × 60.
constexpr double aDay = 86400.0;

// The committed machine tree copied to a temporary root, with the label link udev makes.
void layOutMachine(const QString& root)
{
    const QString source = monitorfixtures::committed("machine");
    for (const char* file : {"proc/self/mountinfo", "etc/hosts", "media/USB STICK/.keep", "dev/sdb1", "dev/sda1"}) {
        QFile in(source + "/" + file);
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // test would go on with an incomplete tree.
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file;
        monitorfixtures::write(root, file, in.readAll());
    }
    QDir().mkpath(root + "/dev/disk/by-label");
    // The target is relative to by-label, so ../../sdb1 leads to dev/sdb1 under the same root. The
    // link name holds a literal backslash and x20, the way udev writes a space, and the model has
    // to decode it to "USB STICK".
    ASSERT_TRUE(QFile::link("../../sdb1", root + "/dev/disk/by-label/USB\\x20STICK"));
}
} // namespace

TEST(DiskVolumeMonitorModel, ListsVolumesAndHidesPseudoFileSystemsAndBoundFiles)
{
    QTemporaryDir root;
    layOutMachine(root.path());
    DiskVolumeMonitorModel monitor(aDay, root.path());
    const auto volumes = monitor.mountedVolumes();
    QStringList points;
    // The model's URLs include the temporary root. Cutting it off turns the root volume into an
    // empty string and leaves the others as their mount points.
    for (const auto& volume : volumes) points << volume.url.toLocalFile().mid(root.path().size());
    EXPECT_EQ(points, (QStringList{"", "/media/USB STICK", "/mnt/gone"}))
        << "sysfs, proc, devtmpfs, tmpfs, cgroup2, squashfs, the bound /etc/hosts and the truncated line are left out";
    // Stops the test here on a wrong count, because the lines below index up to volumes[2].
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(volumes[0].name, QString("/"));
    EXPECT_EQ(volumes[1].name, QString("USB STICK")) << "the label udev gives the device";
    EXPECT_TRUE(volumes[0].totalCapacity && *volumes[0].totalCapacity > 0);
    // layOutMachine created this directory along with its .keep file, so a capacity can be read.
    // It creates nothing at mnt/gone, which makes that the unreadable case.
    EXPECT_TRUE(volumes[1].availableCapacity);
    EXPECT_EQ(volumes[2].name, QString("gone"));
    EXPECT_FALSE(volumes[2].totalCapacity) << "a mount point that cannot be read stays listed without capacities";
    EXPECT_FALSE(volumes[2].availableCapacity);
}

TEST(DiskVolumeMonitorModel, RefreshPublishesEveryReadingAndAMissingFileGivesNone)
{
    QTemporaryDir root;
    layOutMachine(root.path());
    DiskVolumeMonitorModel monitor(aDay, root.path());
    int changes = 0;
    // Connected after construction, so the first reading is not counted and one call must give
    // exactly one change.
    QObject::connect(&monitor, &DiskVolumeMonitorModel::mountedVolumesChanged, [&] { ++changes; });
    monitor.updateTimer();
    EXPECT_EQ(changes, 1) << "published even when nothing changed";

    QFile::remove(root.path() + "/proc/self/mountinfo");
    // Has to exist before the update to catch its error line. The failed read must empty the list
    // rather than leave the old volumes standing.
    testsupport::LogCapture log;
    monitor.updateTimer();
    EXPECT_TRUE(monitor.mountedVolumes().isEmpty());
    EXPECT_FALSE(log.lines("io.glyphary.ostrel.DiskVolumeMonitorModel", "error").isEmpty());
}

TEST(DiskVolumeMonitorModel, ReadsThisMachinesMounts)
{
    // With no root argument the model reads the real system, where a volume at "/" is the one
    // entry that can be relied on.
    DiskVolumeMonitorModel monitor(aDay);
    bool root = false;
    for (const auto& volume : monitor.mountedVolumes()) {
        EXPECT_FALSE(volume.url.toLocalFile().startsWith("/proc"));
        root = root || volume.url.toLocalFile() == "/";
    }
    EXPECT_TRUE(root);
}

// The kernel flags a mount change on the open mountinfo file (POLLPRI): the list
// follows at once, without waiting for the timer. Needs the right to mount.
TEST(DiskVolumeMonitorModel, FollowsAMountAsItHappens)
{
    // A bind mount keeps the type of the file system beneath it. On a tmpfs the new mount would be
    // left out of the list, so the directory lies in the build tree.
    QTemporaryDir scratch(QStringLiteral(GLYPHARY_BINARY_DIR "/mount-probe-XXXXXX"));
    const QString source = scratch.path() + "/source", target = scratch.path() + "/target";
    QDir().mkpath(source);
    QDir().mkpath(target);
    // Built before the mount, so the mount is a change it has to notice and not part of its first
    // reading.
    DiskVolumeMonitorModel monitor(aDay);
    const auto mounted = [&] {
        for (const auto& volume : monitor.mountedVolumes())
            if (volume.url.toLocalFile() == target) return true;
        return false;
    };
    // A nonzero result covers a refused mount as well as a missing mount program.
    if (QProcess::execute("mount", {"--bind", source, target}) != 0) GTEST_SKIP() << "not allowed to mount here";
    // Unmounts even if the test ends early. Declared after scratch, it runs before scratch is
    // deleted, so the removal does not reach through a live mount into source. After the normal
    // umount below, this second one fails without effect.
    struct Unmount { QString path; ~Unmount() { QProcess::execute("umount", {path}); } } unmount{target};
    EXPECT_TRUE(testsupport::waitUntil(mounted, 3000));
    QProcess::execute("umount", {target});
    EXPECT_TRUE(testsupport::waitUntil([&] { return !mounted(); }, 3000));
}

TEST(MountedVolumeDescription, DerivesUsedSpaceFractionsAndTexts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MountedVolumeDescription volume{QUrl::fromLocalFile("/"), QString("Disk"), 500000000000, 125000000000};
    // 500,000,000,000 − 125,000,000,000 bytes. Gigabytes are decimal here, so the texts below are
    // these figures divided by 10^9.
    EXPECT_EQ(volume.usedCapacity(), 375000000000);
    EXPECT_FLOAT_EQ(volume.availableCapacityPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(volume.usedCapacityPercentage(), 0.75f);
    EXPECT_EQ(volume.totalGigabytesFormatted(), QString("500"));
    EXPECT_EQ(volume.availableGigabytesFormatted(), QString("125"));
    EXPECT_EQ(volume.usedGigabytesFormatted(), QString("375"));
    EXPECT_EQ(volume.totalCapacityFormatted(), QString("500 GB"));
    EXPECT_EQ(volume.availableCapacityFormatted(), QString("125 GB"));

    MountedVolumeDescription big = volume;
    big.totalCapacity = 2000000000000;
    // 2 × 10^12 bytes are 2000 GB; the comma is the group separator of the English locale set
    // above.
    EXPECT_EQ(big.totalGigabytesFormatted(), QString("2,000"));
    EXPECT_NE(big, volume);

    MountedVolumeDescription changed = volume;
    changed.availableCapacity = 250000000000;
    EXPECT_NE(changed, volume) << "two descriptions of one volume with different free space differ";
    EXPECT_FLOAT_EQ(changed.usedCapacityPercentage(), 0.5f);
    EXPECT_EQ(changed.usedGigabytesFormatted(), QString("250"));

    // The third field is the total and the fourth the free space. Without a total both fractions
    // are 0, while the used space and the texts based on a total are absent; free space still has
    // its own.
    MountedVolumeDescription noTotal{QUrl::fromLocalFile("/"), std::nullopt, std::nullopt, 125000000000};
    EXPECT_EQ(noTotal.usedCapacityPercentage(), 0.0f);
    EXPECT_EQ(noTotal.availableCapacityPercentage(), 0.0f);
    EXPECT_FALSE(noTotal.usedCapacity());
    EXPECT_FALSE(noTotal.totalGigabytesFormatted());
    EXPECT_FALSE(noTotal.usedGigabytesFormatted());
    EXPECT_FALSE(noTotal.totalCapacityFormatted());
    EXPECT_EQ(noTotal.availableGigabytesFormatted(), QString("125"));
    EXPECT_EQ(noTotal.availableCapacityFormatted(), QString("125 GB"));

    MountedVolumeDescription empty{QUrl::fromLocalFile("/"), std::nullopt, 0, 0};
    // Equal descriptions must hash alike, or a QHash or QSet would fail to find a stored one.
    EXPECT_EQ(ostrel::qHash(empty), ostrel::qHash(MountedVolumeDescription(empty)));
    QLocale::setDefault(QLocale::c());
}
