#pragma once
// Bytes sent and received per second on the interface of the default route
// (<root>/proc/net/route, then ipv6_route), from its 64-bit counters under
// <root>/sys/class/net/<name>/statistics. A counter that went backwards (an
// interface reset) counts 0; after a failed reading or a change of interface the
// next sample starts a new baseline instead of reporting the whole counter.
#include "Ostrel/Monitors/ByteCountFormatter.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace ostrel {

struct NetworkTraffic {
    qint64 upload = 0;
    qint64 download = 0;
    bool operator==(const NetworkTraffic& other) const = default;
};

class NetworkTrafficMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<ostrel::NetworkTraffic> traffic READ traffic WRITE setTraffic NOTIFY trafficChanged)
    Q_PROPERTY(QString uploadTrafficFormatted READ uploadTrafficFormatted WRITE setUploadTrafficFormatted NOTIFY uploadTrafficFormattedChanged)
    Q_PROPERTY(QString downloadTrafficFormatted READ downloadTrafficFormatted WRITE setDownloadTrafficFormatted NOTIFY downloadTrafficFormattedChanged)
public:
    // Samples once at once (publishing 0 and 0), then every second while the monitor lives.
    explicit NetworkTrafficMonitor(const QString& root = QStringLiteral("/"), QObject* parent = nullptr);

    std::optional<NetworkTraffic> traffic() const { return m_traffic; }
    // Publishes the value, then writes both texts from it (nothing is written for none).
    void setTraffic(const std::optional<NetworkTraffic>& traffic);
    QString uploadTrafficFormatted() const { return m_uploadTrafficFormatted; }
    void setUploadTrafficFormatted(const QString& text);
    QString downloadTrafficFormatted() const { return m_downloadTrafficFormatted; }
    void setDownloadTrafficFormatted(const QString& text);

    ByteCountFormatter byteFormatter() const { return m_byteFormatter; }
    void setByteFormatter(const ByteCountFormatter& formatter) { m_byteFormatter = formatter; }

    // The interface of the default route with the lowest metric; empty when there is none.
    static QString primaryInterfaceName(const QString& root);

public slots:
    void updateTimer();

signals:
    void trafficChanged();
    void uploadTrafficFormattedChanged();
    void downloadTrafficFormattedChanged();

private:
    struct Counters {
        QString interfaceName;
        quint64 sent = 0;
        quint64 received = 0;
    };
    std::optional<Counters> readCounters() const;

    QString m_root;
    std::optional<Counters> m_recentBandwidth;
    std::optional<NetworkTraffic> m_traffic;
    ByteCountFormatter m_byteFormatter;
    QString m_uploadTrafficFormatted;
    QString m_downloadTrafficFormatted;
    QTimer m_timer;
};

} // namespace ostrel
