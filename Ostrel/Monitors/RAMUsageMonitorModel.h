#pragma once
// How much physical memory is in use, from <root>/proc/meminfo at a fixed
// interval: the total minus what the kernel reports available without swapping.
#include <QObject>
#include <QTimer>
#include <optional>

namespace ostrel {

class RAMUsageMonitorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<qint64> usedMemoryBytes READ usedMemoryBytes WRITE setUsedMemoryBytes NOTIFY usedMemoryBytesChanged)
public:
    // Reads once at once, then every updateInterval seconds while the monitor lives.
    explicit RAMUsageMonitorModel(double updateInterval, const QString& root = QStringLiteral("/"), QObject* parent = nullptr);

    // The machine's physical memory, read once at construction.
    std::optional<qint64> availablePhysicalMemoryBytes() const { return m_physical; }
    std::optional<qint64> usedMemoryBytes() const { return m_used; }
    void setUsedMemoryBytes(std::optional<qint64> bytes);

    float usedMemoryPercentage() const;
    QString usedMemoryPercentageFormatted() const;
    QString usedMemoryGBFormatted() const;
    std::optional<qint64> freeMemoryBytes() const;
    float freeMemoryPercentage() const;
    QString freeMemoryPercentageFormatted() const;
    QString freeMemoryGBFormatted() const;

    // "MemTotal" in bytes from a /proc/meminfo text.
    static std::optional<qint64> parsePhysical(const QByteArray& meminfo);
    // Total minus "MemAvailable" (older kernels: minus free, buffers and page cache), in bytes.
    static std::optional<qint64> parseUsed(const QByteArray& meminfo);

public slots:
    void updateTimer();

signals:
    void usedMemoryBytesChanged();

private:
    QString m_root;
    QTimer m_updateTimer{this};
    std::optional<qint64> m_physical;
    std::optional<qint64> m_used;
};

} // namespace ostrel
