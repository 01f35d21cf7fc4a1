#include "Platform/DesktopAppearance.h"

#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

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

// Read() wraps the value in one variant more than ReadOne(); unwrap all levels.
QVariant unwrap(QVariant v)
{
    while (v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}
} // namespace

DesktopAppearance& DesktopAppearance::shared()
{
    static DesktopAppearance* appearance = [] {
        if (qEnvironmentVariableIsSet("GLYPHARY_NO_PORTAL")) {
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
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Read");
        call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
        const QDBusMessage reply = m_connection.call(call, QDBus::Block, 1000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            m_portalAvailable = true;
            applyColorScheme(unwrap(reply.arguments().constFirst()).toUInt(), false);
            m_connection.connect(kService, kPath, kInterface, "SettingChanged", this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
            return;
        }
        logger().debug(fmt("No desktop portal colour scheme: '%s'", reply.errorMessage()));
    }
    setDark(paletteIsDark());
}

bool DesktopAppearance::paletteIsDark()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool DesktopAppearance::prefersDark() const
{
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
    // 0: no preference (follow the palette), 1: prefer dark, 2: prefer light.
    setDark(value == 1 ? true : value == 2 ? false : paletteIsDark());
    if (announce) NotificationCenter::distributedCenter().post(QString::fromLatin1(interfaceThemeChangedNotification));
}

void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != u"org.freedesktop.appearance" || key != u"color-scheme") return;
    applyColorScheme(unwrap(value.variant()).toUInt(), true);
}

} // namespace platform
