#pragma once
// The mounted volumes a person would call disks, from <root>/proc/self/mountinfo:
// kernel and memory file systems and bind-mounted files are hidden. Refreshed at
// a fixed interval and at once when the kernel flags a mount change (POLLPRI on
// the open mountinfo file). A volume's URL is its mount point below the root.
#include "Ostrel/Monitors/MountedVolumeDescription.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

namespace ostrel {

class DiskVolumeMonitorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<ostrel::MountedVolumeDescription> mountedVolumes READ mountedVolumes WRITE setMountedVolumes NOTIFY mountedVolumesChanged)
public:
    explicit DiskVolumeMonitorModel(double updateInterval, const QString& root = QStringLiteral("/"), QObject* parent = nullptr);

    QList<MountedVolumeDescription> mountedVolumes() const { return m_mountedVolumes; }
    void setMountedVolumes(const QList<MountedVolumeDescription>& volumes);

    // One visible volume per line of a mountinfo text, in its order.
    struct Mount {
        QString mountPoint;
        QString fileSystemType;
        QString source;
    };
    static QList<Mount> parseMountInfo(const QByteArray& text);
    // Kernel, memory and other pseudo file systems that hold no user data.
    static bool isPseudoFileSystem(const QString& type);

public slots:
    // Reads the volumes again and publishes them.
    void updateTimer();

signals:
    void mountedVolumesChanged();

private:
    QList<MountedVolumeDescription> readMountedVolumes() const;
    std::optional<QString> volumeName(const Mount& mount) const;

    QString m_root;
    QTimer m_updateTimer{this};
    QFile m_mountInfo;
    std::unique_ptr<QSocketNotifier> m_mountNotifier;
    QList<MountedVolumeDescription> m_mountedVolumes;
};

} // namespace ostrel
