/*
 * Keeps the list of displays and the list of their settings in step, and saves the settings. A
 * display and its setting belong together when screenIdentifier equals uuidString. Edits go
 * through one store step that writes, signals and posts; changes found in the store are merged
 * over defaults and only signalled. Screen events end in setScreenDevices, which adds missing
 * defaults in memory without writing them.
 */
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/MacDevice.h"
#include "Ostrel/Style/AlertBuilder.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "ScreenDevicesHelperModel");
    return log;
}
} // namespace

const QString& ScreenDevicesHelperModel::didChangeScreenDeviceConfigsNotification()
{
    static const QString name = QStringLiteral("didChangeScreenDeviceConfigsNotification");
    return name;
}

const platform::SettingDeclaration<QByteArray> ScreenDevicesHelperModel::screenKeyConfigsSetting{"screenKeyConfigs", QByteArray(),
    std::chrono::milliseconds(0)};

// The members must stay declared in this order: loadConfigs() reads both m_stored and m_devices,
// so they have to be ready before m_configs is initialised.
ScreenDevicesHelperModel::ScreenDevicesHelperModel(QObject* parent)
    : QObject(parent), m_stored(screenKeyConfigsSetting, this), m_devices(desktopScreenDevices()), m_configs(loadConfigs())
{
    followStore();
    followDesktop();
}

// Another window or process that stores the settings: this model shows them too.
void ScreenDevicesHelperModel::followStore()
{
    connect(&m_stored, &platform::SettingBase::changed, this, [this] {
        // Edits update m_configs before writing, so a change signal for this model's own write
        // finds equal bytes and stops here instead of reloading and signalling twice.
        if (m_stored.value() == ScreenDeviceConfig::encodeList(m_configs)) return;
        m_configs = loadConfigs();
        emit screenDeviceConfigsChanged();
    });
}

ScreenDevicesHelperModel::ScreenDevicesHelperModel(QList<ScreenDevice> devices, platform::UserDefaults& store, QObject* parent)
    : QObject(parent), m_stored(screenKeyConfigsSetting, this, platform::SettingOptions().in(store)), m_devices(std::move(devices)),
      m_configs(loadConfigs())
{
    followStore();
}

ScreenDevicesHelperModel::~ScreenDevicesHelperModel()
{
    // The alert is made without a parent, so the model has to delete it; the weak pointer is null
    // if it has already been destroyed elsewhere.
    if (m_alert) delete m_alert.data();
}

QList<ScreenDevice> ScreenDevicesHelperModel::desktopScreenDevices()
{
    QList<ScreenDevice> devices;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // All screens are measured against the same primary geometry, which is an empty rectangle when
    // there is no primary screen.
    const QRect primaryGeometry = primary ? primary->geometry() : QRect();
    for (const QScreen* screen : QGuiApplication::screens()) devices.append(ScreenDevice(screen, primaryGeometry));
    return devices;
}

ScreenDeviceConfig ScreenDevicesHelperModel::defaultConfig(const QString& uuidString)
{
    ScreenDeviceConfig config;
    config.uuidString = uuidString;
    return config;
}

QList<ScreenDeviceConfig> ScreenDevicesHelperModel::merged(const QList<ScreenDevice>& devices, const QList<ScreenDeviceConfig>& stored)
{
    QList<ScreenDeviceConfig> result;
    for (const auto& device : devices) result.append(defaultConfig(device.screenIdentifier));
    // A later entry replaces an earlier one with the same identifier. With displays A and B and
    // stored C, B1, C1, the result is the default for A, then B1, then C1.
    for (const auto& config : stored) {
        auto found = std::find_if(result.begin(), result.end(), [&](const ScreenDeviceConfig& c) { return c.uuidString == config.uuidString; });
        if (found != result.end()) *found = config;
        else result.append(config);
    }
    return result;
}

QList<ScreenDeviceConfig> ScreenDevicesHelperModel::loadConfigs() const
{
    // The raw object is looked at first to tell a missing value, which quietly gives defaults,
    // from one of the wrong type, which is logged.
    const QVariant raw = m_stored.store().object(m_stored.key());
    if (!raw.isValid()) return merged(m_devices, {});
    if (!platform::asData(raw)) {
        logger().error(platform::fmt("'%s' is not a data value; using the default settings", m_stored.key()));
        return merged(m_devices, {});
    }
    QString error;
    const auto stored = ScreenDeviceConfig::decodeList(m_stored.value(), &error);
    if (!stored) {
        logger().error(platform::fmt("%s", error));
        return merged(m_devices, {});
    }
    return merged(m_devices, *stored);
}

void ScreenDevicesHelperModel::setScreenDevices(const QList<ScreenDevice>& devices)
{
    m_devices = devices;
    bool added = false;
    // Defaults are added before either signal goes out, so a slot that looks up the setting of a
    // new display finds one. Settings of displays that have gone stay in the list and apply again
    // when the display returns.
    for (const auto& device : m_devices) {
        if (configIndex(device)) continue;
        m_configs.append(defaultConfig(device.screenIdentifier));
        added = true;
    }
    emit screenDevicesChanged();
    if (added) emit screenDeviceConfigsChanged();
}

void ScreenDevicesHelperModel::setScreenDeviceConfigs(const QList<ScreenDeviceConfig>& configs)
{
    m_configs = configs;
    store();
}

bool ScreenDevicesHelperModel::updateConfig(const QString& uuidString, const std::function<void(ScreenDeviceConfig&)>& change)
{
    auto found = std::find_if(m_configs.begin(), m_configs.end(), [&](const ScreenDeviceConfig& c) { return c.uuidString == uuidString; });
    if (found == m_configs.end()) {
        logger().debug(platform::fmt("No setting for the display '%s'", uuidString));
        return false;
    }
    // The callback gets a reference into the list itself, so it must not replace or resize that
    // list through the model.
    change(*found);
    store();
    return true;
}

void ScreenDevicesHelperModel::store()
{
    // Written before the signal and the notification, so a listener that reads the setting back
    // gets the new list.
    m_stored.set(ScreenDeviceConfig::encodeList(m_configs));
    logger().debug(QStringLiteral("didSet 'availableScreenDeviceConfigs'"));
    emit screenDeviceConfigsChanged();
    platform::NotificationCenter::defaultCenter().post(didChangeScreenDeviceConfigsNotification());
}

std::optional<qsizetype> ScreenDevicesHelperModel::configIndex(const ScreenDevice& device) const
{
    for (qsizetype i = 0; i < m_configs.size(); ++i)
        if (m_configs.at(i).uuidString == device.screenIdentifier) return i;
    return std::nullopt;
}

std::optional<ScreenDeviceConfig> ScreenDevicesHelperModel::config(const ScreenDevice& device) const
{
    const auto index = configIndex(device);
    if (!index) return std::nullopt;
    return m_configs.at(*index);
}

// Starts from the main screen's size and adds how far each other display reaches past it. With a
// 1440 x 900 main screen and a 1920 x 1080 display at (-1920, 0), the width is 1440 + 1920 = 3360,
// the height 900 + 180 = 1080, and the result is (1920, 0, 3360, 1080).
QRectF ScreenDevicesHelperModel::combinedScreenSize(const QList<ScreenDevice>& devices, const QSizeF& main)
{
    double x = 0, y = 0, width = main.width(), height = main.height();
    for (const auto& device : devices) {
        const QPointF origin = device.frame.topLeft();
        // A display at the origin is taken for the main screen, whose size is already counted.
        if (origin == QPointF(0, 0)) continue;
        const double w = device.frame.width(), h = device.frame.height();
        if (origin.x() < 0) width += -origin.x();
        else width += std::max(0.0, origin.x() - (main.width() - w));
        if (origin.y() < 0) {
            height += -origin.y();
            // The two offsets have opposite signs: y gathers the negative origins as they are,
            // while x gathers them negated.
            y += origin.y();
        } else {
            height += std::max(0.0, origin.y() - (main.height() - h));
        }
        if (origin.x() < 0) x += -origin.x();
    }
    return QRectF(x, y, width, height);
}

QRectF ScreenDevicesHelperModel::combinedScreenSize() const
{
    // The main screen is the primary display, the one at the origin.
    auto primary = std::find_if(m_devices.begin(), m_devices.end(), [](const ScreenDevice& d) { return d.isPrimary(); });
    // Without a primary display the sum starts from zero size, so an empty list gives an empty
    // rectangle.
    return combinedScreenSize(m_devices, primary == m_devices.end() ? QSizeF(0, 0) : primary->frame.size());
}

bool ScreenDevicesHelperModel::activeScreenDeviceConfigsDisplayContents() const
{
    // Looks at every setting held, including those of displays that are not attached; an empty
    // list gives false.
    return std::any_of(m_configs.begin(), m_configs.end(), [](const ScreenDeviceConfig& c) { return c.displaysContents; });
}

QString ScreenDevicesHelperModel::settingsLabelTitle() const
{
    // No displays at all reads like a single one, here and for the symbol.
    return localized(m_devices.size() <= 1 ? QStringLiteral("display") : QStringLiteral("displays"));
}

QString ScreenDevicesHelperModel::settingsLabelSymbol() const
{
    return m_devices.size() <= 1 ? MacDevice::systemImageName(MacDevice::deviceType()) : QStringLiteral("display.2");
}

QWidget* ScreenDevicesHelperModel::settingsLabelView(QWidget* parent) const
{
    // The texts and the symbol are read once, so a label already made does not follow later
    // changes of the display list.
    auto* label = new QWidget(parent);
    label->setObjectName(QStringLiteral("screenDevicesSettingsLabel"));
    label->setAccessibleName(settingsLabelTitle());
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(label);
    icon->setObjectName(QStringLiteral("screenDevicesSettingsLabelIcon"));
    icon->setPixmap(SymbolIcons::icon(settingsLabelSymbol()).pixmap(16, 16));
    icon->setAccessibleName(settingsLabelSymbol());
    auto* title = new QLabel(settingsLabelTitle(), label);
    title->setObjectName(QStringLiteral("screenDevicesSettingsLabelTitle"));
    // Keeps a translated title from being taken for rich text.
    title->setTextFormat(Qt::PlainText);
    row->addWidget(icon);
    row->addWidget(title);
    row->addStretch();
    return label;
}

QMessageBox* ScreenDevicesHelperModel::alertNoDisplaysSelectedButAppEnabled()
{
    // Made again if the earlier alert was destroyed, since the weak pointer is then null.
    if (!m_alert)
        m_alert = makeAlert(localized(QStringLiteral("no_display_selected")), localized(QStringLiteral("no_display_selected_description")),
            AlertStyle::warning, localized(QStringLiteral("ok")), localized(QStringLiteral("settings")) + QChar(0x2026), false);
    return m_alert;
}

void ScreenDevicesHelperModel::followDesktop()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application there are no screens to follow.
    if (!app) return;
    auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ScreenDevicesHelperModel::refreshFromDesktop);
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenDevicesHelperModel::refreshFromDesktop);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    // The lambda holds a copy of watch, because the local one is gone when a screen is added
    // later.
    connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        refreshFromDesktop();
    });
    // The screen is still listed while it is being removed.
    connect(app, &QGuiApplication::screenRemoved, this, [this](QScreen* gone) {
        QList<ScreenDevice> devices;
        const QScreen* primary = QGuiApplication::primaryScreen();
        // A primary screen that is being removed must not serve as the reference. The list is
        // built here because refreshFromDesktop() would still include the departing screen.
        const QRect primaryGeometry = primary && primary != gone ? primary->geometry() : QRect();
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen != gone) devices.append(ScreenDevice(screen, primaryGeometry));
        setScreenDevices(devices);
    });
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenDevicesHelperModel::refreshFromDesktop);
}

void ScreenDevicesHelperModel::refreshFromDesktop() { setScreenDevices(desktopScreenDevices()); }

} // namespace ostrel
