/*
 * Lists mounted volumes and refreshes them from two triggers, the timer and a notifier on the open
 * mountinfo file, which both end in updateTimer. readMountedVolumes reads the text by path, while
 * the m_mountInfo handle serves only for change notices. parseMountInfo filters the lines,
 * volumeName picks a name and MountedVolumeDescription::read adds the capacities. The constructor
 * stores the first list without a signal, as nothing can be connected yet.
 */
#include "Ostrel/Monitors/DiskVolumeMonitorModel.h"

#include "Ostrel/Monitors/MonitorTimer.h"
#include "Ostrel/Monitors/SystemFile.h"
#include "Platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>

namespace ostrel {

namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "DiskVolumeMonitorModel");
    return log;
}

const char* const mountInfoPath = "proc/self/mountinfo";

// mountinfo writes space, tab, newline and backslash as three octal digits.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bound ensures that three characters follow the backslash. In "My\040Disk" the digits
        // 040 are octal for 32, a space; i then skips the digits and the loop's own step skips the
        // backslash. Sequences that give 0 or more than 255 are copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code > 0 && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QString::fromUtf8(out);
}

// udev writes unsafe characters of a label as "\xNN".
QString unescapeLabel(const QString& name)
{
    QByteArray out;
    const QByteArray bytes = name.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            bool ok = false;
            const int code = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += bytes[i];
    }
    // An escape yields one byte, not one character, so "\xc3\xa9" becomes a single letter only
    // because decoding waits until the bytes are complete.
    return QString::fromUtf8(out);
}
} // namespace

DiskVolumeMonitorModel::DiskVolumeMonitorModel(double updateInterval, const QString& root, QObject* parent)
    : QObject(parent), m_root(root), m_mountInfo(systemPath(root, QString::fromLatin1(mountInfoPath)))
{
    m_mountedVolumes = readMountedVolumes();
    connect(&m_updateTimer, &QTimer::timeout, this, &DiskVolumeMonitorModel::updateTimer);
    startMonitorTimer(m_updateTimer, updateInterval);
    // If the file cannot be opened there is no notifier, and the timer alone refreshes the list.
    if (m_mountInfo.open(QIODevice::ReadOnly)) {
        m_mountInfo.readAll();
        // Linux reports a mount change here as an exceptional condition. A Read notifier would
        // fire without pause, since the file counts as readable all the time. The notifier member
        // is declared after the file, so it is destroyed before the descriptor closes.
        m_mountNotifier = std::make_unique<QSocketNotifier>(m_mountInfo.handle(), QSocketNotifier::Exception);
        connect(m_mountNotifier.get(), &QSocketNotifier::activated, this, [this] {
            // Reading the file from its start acknowledges the change.
            m_mountInfo.seek(0);
            m_mountInfo.readAll();
            updateTimer();
        });
    }
}

// Emits on each call, even when the new list equals the old one.
void DiskVolumeMonitorModel::setMountedVolumes(const QList<MountedVolumeDescription>& volumes)
{
    m_mountedVolumes = volumes;
    emit mountedVolumesChanged();
}

void DiskVolumeMonitorModel::updateTimer()
{
    setMountedVolumes(readMountedVolumes());
}

bool DiskVolumeMonitorModel::isPseudoFileSystem(const QString& type)
{
    // Whole type names are compared, so FUSE types not listed here, such as fuseblk, stay visible.
    static const QSet<QString> pseudo{
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "ramfs", "rpc_pipefs",
        "securityfs", "selinuxfs", "squashfs", "sysfs", "tmpfs", "tracefs", "fuse.gvfsd-fuse", "fuse.portal",
        "fuse.snapfuse",
    };
    return pseudo.contains(type);
}

QList<DiskVolumeMonitorModel::Mount> DiskVolumeMonitorModel::parseMountInfo(const QByteArray& text)
{
    QList<Mount> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // id parent major:minor root mount-point options [optional fields...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields varies, so type and source are found relative to the "-".
        // In "36 35 8:1 / /mnt rw shared:1 - ext4 /dev/sda1 rw" it has index 7, which puts the
        // type at 8 and the source at 9. Without optional fields it has index 6, the lowest
        // accepted.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size()) continue;
        const Mount mount{unescape(fields[4]), unescape(fields[separator + 1]), unescape(fields[separator + 2])};
        if (!mount.mountPoint.startsWith(u'/') || isPseudoFileSystem(mount.fileSystemType)) continue;
        mounts.append(mount);
    }
    return mounts;
}

std::optional<QString> DiskVolumeMonitorModel::volumeName(const Mount& mount) const
{
    if (mount.source.startsWith(u'/')) {
        const QString device = QFileInfo(systemPath(m_root, mount.source)).canonicalFilePath();
        const QDir labels(systemPath(m_root, QStringLiteral("dev/disk/by-label")));
        // A link with no target also resolves to an empty path, so an unresolved device would
        // match it by mistake.
        if (!device.isEmpty()) {
            // The labels are links to device nodes, which QDir::Files alone would leave out;
            // QDir::System brings them in.
            for (const QFileInfo& link : labels.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
                if (link.canonicalFilePath() == device) return unescapeLabel(link.fileName());
        }
    }
    // The file name of "/" is empty, so the root volume keeps its path as its name.
    if (mount.mountPoint == QLatin1String("/")) return mount.mountPoint;
    return QFileInfo(mount.mountPoint).fileName();
}

QList<MountedVolumeDescription> DiskVolumeMonitorModel::readMountedVolumes() const
{
    const auto text = readSystemFile(m_root, QString::fromLatin1(mountInfoPath));
    if (!text) {
        logger().error(QStringLiteral("Unable to read mounted volumes."));
        // A failed read gives an empty list, which updateTimer then publishes in place of the last
        // good one.
        return {};
    }
    QList<MountedVolumeDescription> volumes;
    for (const Mount& mount : parseMountInfo(*text)) {
        const QString path = systemPath(m_root, mount.mountPoint);
        const QFileInfo info(path);
        // A path that does not exist passes this test and stays in the list, without capacities if
        // the query on it fails.
        if (info.exists() && !info.isDir()) continue; // a file bound over another, not a volume
        volumes.append(MountedVolumeDescription::read(QUrl::fromLocalFile(path), volumeName(mount)));
    }
    return volumes;
}

} // namespace ostrel
