#pragma once
// The busy fraction of every logical processor, sampled from <root>/proc/stat at
// a fixed interval. The first sample describes the load since boot, every later
// one the load since the sample before. Counters are 64-bit; a core is compared
// only when both samples hold it, and a counter that went backwards counts 0.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <optional>

namespace ostrel {

struct SingleCoreDescription {
    int core = 0;
    float usagePercentage = 0; // 0 to 1
    bool operator==(const SingleCoreDescription& other) const
    {
        return core == other.core && usagePercentage == other.usagePercentage;
    }
};

struct CPUsUsageDescription {
    QList<SingleCoreDescription> cores;

    // Mean of the cores (0 without cores).
    float usedPercentage() const;
    float idlePercentage() const { return 1.0f - usedPercentage(); }
    QString usedPercentageFormatted() const;
    QString idlePercentageFormatted() const;
    bool operator==(const CPUsUsageDescription& other) const { return cores == other.cores; }
};

size_t qHash(const SingleCoreDescription& core, size_t seed = 0);
size_t qHash(const CPUsUsageDescription& description, size_t seed = 0);

class CPUUsageMonitorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<ostrel::CPUsUsageDescription> cpusUsageDescription READ cpusUsageDescription
                   WRITE setCpusUsageDescription NOTIFY cpusUsageDescriptionChanged)
public:
    // Ticks of one processor, the four kinds the load is made of.
    struct Ticks {
        quint64 user = 0;   // user
        quint64 system = 0; // system, interrupts, soft interrupts, steal
        quint64 idle = 0;   // idle and I/O wait
        quint64 nice = 0;
    };
    using Sample = QMap<int, Ticks>;

    // Samples once at once, then every updateInterval seconds while the monitor lives.
    explicit CPUUsageMonitorModel(double updateInterval, const QString& root = QStringLiteral("/"),
                                  QObject* parent = nullptr);

    std::optional<CPUsUsageDescription> cpusUsageDescription() const { return m_description; }
    void setCpusUsageDescription(const std::optional<CPUsUsageDescription>& description);
    int numCPUs() const { return m_numCPUs; }

    // The per-processor lines of a /proc/stat text; lines too short or not numeric are skipped.
    static Sample parseStat(const QByteArray& text);
    // The load between two samples (previous empty: since boot), cores below numCPUs held by both.
    static CPUsUsageDescription describe(const Sample& current, const std::optional<Sample>& previous, int numCPUs);

public slots:
    // Takes one sample and publishes it.
    void updateTimer();

signals:
    void cpusUsageDescriptionChanged();

private:
    QString m_root;
    int m_numCPUs = 1;
    std::optional<Sample> m_previous;
    QTimer m_updateTimer{this};
    QMutex m_cpuUsageLock;
    std::optional<CPUsUsageDescription> m_description;
};

} // namespace ostrel
