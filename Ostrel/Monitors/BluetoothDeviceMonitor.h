#pragma once
// The paired Bluetooth devices and the battery charge of devices and
// accessories: BlueZ's org.bluez.Device1 and org.bluez.Battery1 objects on a
// D-Bus connection, then the supplies of scope "Device" under
// <root>/sys/class/power_supply (wireless mice, headsets, game pads). The
// batteries are walked again every 60 seconds; a device that appears,
// connects or disconnects refreshes everything. Each paired device is
// subscribed once, and every subscription and the timer end with the monitor.
#include "Ostrel/Monitors/BluetoothDevice.h"
#include "Ostrel/Monitors/SingleDeviceBatteryLevelInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace ostrel {

class BluetoothDeviceMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<ostrel::BluetoothDevice> pairedBluetoothDevices READ pairedBluetoothDevices WRITE setPairedBluetoothDevices NOTIFY pairedBluetoothDevicesChanged)
    Q_PROPERTY(QList<ostrel::SingleDeviceBatteryLevelInfoPtr> batteryLevels READ batteryLevels WRITE setBatteryLevels NOTIFY batteryLevelsChanged)
public:
    static constexpr int batteryLevelUpdateIntervalMs = 60000;

    explicit BluetoothDeviceMonitor(const QDBusConnection& bus = QDBusConnection::systemBus(),
                                    const QString& root = QStringLiteral("/"), QObject* parent = nullptr);
    ~BluetoothDeviceMonitor() override;

    QList<BluetoothDevice> pairedBluetoothDevices() const { return m_pairedBluetoothDevices; }
    void setPairedBluetoothDevices(const QList<BluetoothDevice>& devices);
    QList<SingleDeviceBatteryLevelInfoPtr> batteryLevels() const { return m_batteryLevels; }
    void setBatteryLevels(const QList<SingleDeviceBatteryLevelInfoPtr>& levels);

    // The first reading whose address equals the device's exactly; null without one.
    SingleDeviceBatteryLevelInfoPtr batteryLevel(const BluetoothDevice& device) const;

    // The batteries of the power-supply class of scope Device below the root.
    static QList<SingleDeviceBatteryLevelInfoPtr> deviceSupplyBatteries(const QString& root);

public slots:
    // Paired devices, batteries, and the 60-second period started again.
    void update();
    // The batteries only.
    void updateBatteryLevels();

signals:
    void pairedBluetoothDevicesChanged();
    void batteryLevelsChanged();

private slots:
    void objectsDidChange(const QDBusMessage& message);
    void deviceDidChange(const QDBusMessage& message);

private:
    struct BlueZObject {
        QString path;
        QVariantMap device;  // org.bluez.Device1
        QVariantMap battery; // org.bluez.Battery1
    };
    std::optional<QList<BlueZObject>> managedObjects() const;
    // BlueZ's batteries in object order, then the device supplies; published as one list.
    void walkBatteries(const std::optional<QList<BlueZObject>>& objects);
    void subscribe(const QString& path);
    void unsubscribe(const QString& path);

    QDBusConnection m_bus;
    QString m_root;
    QList<BluetoothDevice> m_pairedBluetoothDevices;
    QList<SingleDeviceBatteryLevelInfoPtr> m_batteryLevels;
    QTimer m_batteryLevelUpdateTimer;
    QSet<QString> m_subscribedDevices;
};

} // namespace ostrel
