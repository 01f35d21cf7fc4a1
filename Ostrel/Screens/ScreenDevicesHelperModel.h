#pragma once
// A host's per-display settings: the attached displays (following screens
// that come and go), one ScreenDeviceConfig per display it knows of, stored
// under "screenKeyConfigs" as a JSON array after every change and announced
// with "didChangeScreenDeviceConfigsNotification". Settings of displays that
// are not attached are kept and stored with the rest. A stored value that
// cannot be read gives the defaults with a log line and stays as it is until
// the user changes a setting. A change that another model (window, process)
// stores is taken over.
#include "Ostrel/Screens/ScreenDevice.h"
#include "Ostrel/Screens/ScreenDeviceConfig.h"
#include "Platform/Setting.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

namespace ostrel {

class ScreenDevicesHelperModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<ostrel::ScreenDevice> screenDevices READ screenDevices WRITE setScreenDevices NOTIFY screenDevicesChanged)
    Q_PROPERTY(QList<ostrel::ScreenDeviceConfig> screenDeviceConfigs READ screenDeviceConfigs WRITE setScreenDeviceConfigs NOTIFY
            screenDeviceConfigsChanged)
public:
    static const QString& didChangeScreenDeviceConfigsNotification();
    // "screenKeyConfigs", a data value holding the JSON array; written at once.
    static const platform::SettingDeclaration<QByteArray> screenKeyConfigsSetting;

    // The desktop's screens, followed as they are added, removed or moved.
    explicit ScreenDevicesHelperModel(QObject* parent = nullptr);
    // Given displays (a host's own list, tests); the desktop is not followed.
    ScreenDevicesHelperModel(QList<ScreenDevice> devices, platform::UserDefaults& store, QObject* parent = nullptr);
    ~ScreenDevicesHelperModel() override;

    const QList<ScreenDevice>& screenDevices() const { return m_devices; }
    // Stores nothing; a display without a setting gets the default one (stored with the next change).
    void setScreenDevices(const QList<ScreenDevice>& devices);

    const QList<ScreenDeviceConfig>& screenDeviceConfigs() const { return m_configs; }
    // Stores the whole list and posts the notification, also for an equal list.
    void setScreenDeviceConfigs(const QList<ScreenDeviceConfig>& configs);
    // Changes the first setting of that display and stores the list once;
    // false (storing nothing) when the model holds no setting for it.
    bool updateConfig(const QString& uuidString, const std::function<void(ScreenDeviceConfig&)>& change);

    // The first setting of the display.
    std::optional<qsizetype> configIndex(const ScreenDevice& device) const;
    std::optional<ScreenDeviceConfig> config(const ScreenDevice& device) const;
    // The arrangement's extent (x: how far displays reach left of the primary one, y: minus how far below it).
    QRectF combinedScreenSize() const;
    static QRectF combinedScreenSize(const QList<ScreenDevice>& devices, const QSizeF& mainScreenSize);
    bool activeScreenDeviceConfigsDisplayContents() const;

    // The settings entry: "display" with the machine's symbol for one display, "displays" and "display.2" for more.
    QString settingsLabelTitle() const;
    QString settingsLabelSymbol() const;
    QWidget* settingsLabelView(QWidget* parent = nullptr) const;
    // Made once, not shown: "no_display_selected", its description, "ok" and "settings…".
    QMessageBox* alertNoDisplaysSelectedButAppEnabled();

    static ScreenDeviceConfig defaultConfig(const QString& uuidString);
    // The attached displays in order, each with its stored setting or the
    // default, then the stored settings of the other displays in stored order.
    static QList<ScreenDeviceConfig> merged(const QList<ScreenDevice>& devices, const QList<ScreenDeviceConfig>& stored);
    // The desktop's screens, measured.
    static QList<ScreenDevice> desktopScreenDevices();

signals:
    void screenDevicesChanged();
    void screenDeviceConfigsChanged();

private:
    QList<ScreenDeviceConfig> loadConfigs() const;
    void followDesktop();
    void followStore();
    void refreshFromDesktop();
    void store();

    platform::Setting<QByteArray> m_stored;
    QList<ScreenDevice> m_devices;
    QList<ScreenDeviceConfig> m_configs;
    QPointer<QMessageBox> m_alert;
};

} // namespace ostrel
