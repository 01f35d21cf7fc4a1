/*
 * Keeps the process's view of the desktop's appearance in step with the desktop portal on D-Bus.
 * The constructor reads the current settings with blocking calls, then subscribes to the change
 * signal; later changes arrive in one slot and go through the same apply methods as the first
 * values. Dark or light is stored in the global defaults domain, while contrast, motion and accent
 * are fields whose signals fire only on a real change. If the colour scheme can't be read, the
 * palette decides once and nothing is subscribed.
 */
#include "Platform/DesktopAppearance.h"

#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPalette>

namespace platform {
namespace {
const Logger& logger()
{
    static const Logger log(subsystem::platformLayer, "DesktopAppearance");
    return log;
}
constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kGnomeInterface = "org.gnome.desktop.interface";

// Read() wraps the value in one variant more than ReadOne(); unwrap all levels.
QVariant unwrap(QVariant v)
{
    // The exact type is tested as well as convertibility, so only real D-Bus wrappers are peeled
    // off. A variant in a variant holding 1 takes two passes and yields 1.
    while (v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

// The accent arrives as the structure (ddd); a plain list of three numbers is accepted too.
std::optional<QColor> accentFrom(const QVariant& value)
{
    QList<double> components;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        // Only a structure may be entered with beginStructure, so other D-Bus shapes are turned
        // away first.
        if (argument.currentType() != QDBusArgument::StructureType) return std::nullopt;
        double r = -1, g = -1, b = -1;
        argument.beginStructure();
        argument >> r >> g >> b;
        argument.endStructure();
        components = {r, g, b};
    } else if (value.canConvert<QVariantList>()) {
        // An element that isn't a number becomes -1, which the range check below rejects.
        for (const QVariant& c : value.toList()) components << (c.canConvert<double>() ? c.toDouble() : -1.0);
    }
    if (components.size() != 3) return std::nullopt;
    for (double c : components)
        if (!(c >= 0.0 && c <= 1.0)) return std::nullopt;
    return QColor::fromRgbF(float(components[0]), float(components[1]), float(components[2]));
}
} // namespace

DesktopAppearance& DesktopAppearance::shared()
{
    static DesktopAppearance* appearance = [] {
        if (qEnvironmentVariableIsSet("GLYPHARY_NO_PORTAL")) {
            // No connection is open under this name, so the constructor finds it disconnected and
            // falls back to the palette.
            auto* a = new DesktopAppearance(QDBusConnection(QStringLiteral("none")));
            return a;
        }
        return new DesktopAppearance(QDBusConnection::sessionBus());
    }();
    return *appearance;
}

DesktopAppearance::DesktopAppearance(const QDBusConnection& connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
    if (m_connection.isConnected()) {
        QString error;
        // This read doubles as the test for a portal. When it fails the other three are not tried,
        // so a silent portal costs one timeout and not four.
        if (const auto scheme = read(kAppearance, "color-scheme", &error)) {
            m_portalAvailable = true;
            // The starting value is stored without a notification, as it is not a change.
            applyColorScheme(scheme->toUInt(), false);
            // The other settings are optional: a portal without them keeps the defaults.
            if (const auto contrast = read(kAppearance, "contrast")) applyContrast(contrast->toUInt());
            if (const auto accent = read(kAppearance, "accent-color")) applyAccentColor(*accent);
            if (const auto animations = read(kGnomeInterface, "enable-animations")) applyAnimationsEnabled(animations->toBool());
            // The slot is matched by the text of its name and argument types, so a renamed slot or
            // changed parameter still compiles but no longer receives the signal.
            m_connection.connect(kService, kPath, kInterface, "SettingChanged", this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
            return;
        }
        logger().debug(fmt("No desktop portal colour scheme: '%s'", error));
    }
    setDark(paletteIsDark());
}

std::optional<QVariant> DesktopAppearance::read(const char* nameSpace, const char* key, QString* error) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Read");
    call << QString::fromLatin1(nameSpace) << QString::fromLatin1(key);
    // Blocks the calling thread for at most one second. A timeout comes back as an error message
    // and takes the failure branch below.
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error) *error = reply.errorMessage();
        return std::nullopt;
    }
    const QVariant value = unwrap(reply.arguments().constFirst());
    if (!value.isValid()) return std::nullopt;
    return value;
}

bool DesktopAppearance::paletteIsDark()
{
    // A palette needs a GUI application; with a plain core application, or none at all, the answer
    // is light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QPalette palette = QGuiApplication::palette();
    // Text lighter than its window means a dark palette: a window of 40 with text of 230 is dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool DesktopAppearance::prefersDark() const
{
    // Only the key's presence counts, not its text. That is why setDark removes the key for light
    // instead of storing another word.
    return UserDefaults::globalDomain().stringValue(QString::fromLatin1(interfaceStyleKey)).has_value();
}

void DesktopAppearance::setDark(bool dark)
{
    auto& global = UserDefaults::globalDomain();
    if (dark) global.set(QString::fromLatin1(interfaceStyleKey), QStringLiteral("Dark"));
    else global.remove(QString::fromLatin1(interfaceStyleKey));
}

void DesktopAppearance::applyColorScheme(uint value, bool announce)
{
    // 1: prefer dark; 0 (no preference, what GNOME writes for its light style) and 2 (prefer light)
    // are light. The application palette cannot decide "no preference": it is the palette this
    // process set for the scheme it left, so reading it would keep a dark window dark.
    setDark(value == 1);
    // Posted after the value is stored, so a listener that calls prefersDark() gets the new
    // answer. It is posted for each announced value, even one equal to the last.
    if (announce) NotificationCenter::distributedCenter().post(QString::fromLatin1(interfaceThemeChangedNotification));
}

void DesktopAppearance::applyContrast(uint value)
{
    const bool increased = value == 1;
    // A repeated value stops here, so the signal marks a real change; the field is set before the
    // signal so that slots read the new state.
    if (increased == m_increasedContrast) return;
    m_increasedContrast = increased;
    emit increasedContrastChanged();
}

void DesktopAppearance::applyAnimationsEnabled(bool enabled)
{
    // The switch and the field have opposite senses: animations off (false) is compared as reduced
    // motion (true).
    if (!enabled == m_reduceMotion) return;
    m_reduceMotion = !enabled;
    emit reduceMotionChanged();
}

void DesktopAppearance::applyAccentColor(const QVariant& value)
{
    const auto accent = accentFrom(unwrap(value));
    // Two missing accents compare equal, so one unusable value after another emits nothing, while
    // losing a known accent does.
    if (accent == m_accentColor) return;
    m_accentColor = accent;
    emit accentColorChanged();
}

// Sends a changed setting to its apply method. The portal reports other settings through the same
// signal; those match no branch and are ignored.
void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    const QVariant v = unwrap(value.variant());
    if (nameSpace == QLatin1String(kAppearance)) {
        if (key == u"color-scheme") applyColorScheme(v.toUInt(), true);
        else if (key == u"contrast") applyContrast(v.toUInt());
        else if (key == u"accent-color") applyAccentColor(v);
    } else if (nameSpace == QLatin1String(kGnomeInterface) && key == u"enable-animations") {
        applyAnimationsEnabled(v.toBool());
    }
}

} // namespace platform
