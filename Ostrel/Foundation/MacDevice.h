#pragma once
// What machine this runs on: processor architecture, model identifier and the
// kind of machine it names, serial number, graphics device, physical memory.
// Nothing is cached (every read asks the system again) except the OpenGL
// renderer name, which needs a context and is made once, on the first read of
// graphicCard. Every file is read below a root folder ("/" unless a test points
// it at a fixture tree).
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel {

class MacDevice {
public:
    enum class DeviceArchitecture { unknown, intel, silicon };
    enum class DeviceType { Unknown, MacBook, iMac, MacMini, MacStudio, MacPro };

    static QString name(DeviceArchitecture architecture);
    static QString systemImageName(DeviceType type);

    // uname's machine field to an architecture: "x86_64" and the 32-bit x86
    // names are intel, "arm64" and "aarch64" silicon, anything else (compared
    // exactly) unknown.
    static DeviceArchitecture architecture(const QString& machine);
    // A model identifier to the kind of machine (nothing gives Unknown).
    static DeviceType deviceType(const std::optional<QString>& modelIdentifier);

    static DeviceArchitecture deviceArchitecture();
    // uname's machine field ("x86_64").
    static QString machine();
    // DMI's product name, else the device tree's model.
    static std::optional<QString> modelIdentifier();
    static DeviceType deviceType();
    // DMI's product serial (readable by root only), else the device tree's serial number.
    static std::optional<QString> serialNumber();
    // The OpenGL renderer string, else the first DRM card's PCI name or driver.
    static std::optional<QString> graphicCard();
    // MemTotal of /proc/meminfo, in bytes.
    static std::optional<qint64> availablePhysicalMemoryBytes();

    // Where the readers look; tests replace the root, uname's machine field
    // and the OpenGL renderer query. An empty function restores the system's.
    struct System {
        QString rootFolder = QStringLiteral("/");
        std::function<QString()> machine;
        std::function<std::optional<QString>()> openGLRenderer;
    };
    static void setSystem(System system);
    static void resetSystem();
    static QString rootFolder();
    // The bytes of a file below the root folder ("etc/os-release"); nothing when unreadable.
    static std::optional<QByteArray> readSystemFile(const QString& relativePath);
};

} // namespace ostrel
