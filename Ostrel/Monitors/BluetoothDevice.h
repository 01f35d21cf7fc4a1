#pragma once
// A Bluetooth device as BlueZ describes it (org.bluez.Device1 on one object path).
#include <QString>

namespace ostrel {

struct BluetoothDevice {
    QString objectPath;
    QString addressString; // "AA:BB:CC:DD:EE:FF"; empty when BlueZ gives none
    QString name;
    bool isPaired = false;
    bool isConnected = false;
    bool operator==(const BluetoothDevice& other) const = default;
};

} // namespace ostrel
