#pragma once
// Mirrors the desktop's colour scheme into the global defaults domain
// ("AppleInterfaceStyle" = "Dark" while the desktop prefers dark) and posts
// "AppleInterfaceThemeChangedNotification" on the distributed centre when the
// desktop portal reports a change (org.freedesktop.appearance color-scheme).
// Without a portal the appearance is what the palette says, and no change is announced.
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <optional>

namespace platform {

inline constexpr const char* interfaceThemeChangedNotification = "AppleInterfaceThemeChangedNotification";
inline constexpr const char* interfaceStyleKey = "AppleInterfaceStyle";

class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    // Starts watching the session bus's portal (unless GLYPHARY_NO_PORTAL is set).
    static DesktopAppearance& shared();
    // Watches the portal on the given connection.
    explicit DesktopAppearance(const QDBusConnection& connection, QObject* parent = nullptr);

    bool portalAvailable() const { return m_portalAvailable; }
    bool prefersDark() const;

    // Applies a portal colour-scheme value (0 none, 1 prefer dark, 2 prefer light).
    void applyColorScheme(uint value, bool announce);

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    static bool paletteIsDark();
    void setDark(bool dark);
    QDBusConnection m_connection;
    bool m_portalAvailable = false;
};

} // namespace platform
