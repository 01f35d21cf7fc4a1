#pragma once
// Mirrors the desktop's colour scheme into the global defaults domain
// ("AppleInterfaceStyle" = "Dark" while the desktop prefers dark) and posts
// "AppleInterfaceThemeChangedNotification" on the distributed centre when the
// desktop portal reports a change (org.freedesktop.appearance color-scheme).
// It also follows the portal's contrast and accent colour and the desktop's
// animation switch (org.gnome.desktop.interface enable-animations, read as
// "reduce motion" when off). Without a portal the appearance is what the
// palette says, contrast is standard, motion is not reduced, there is no
// accent of the desktop's own, and no change is announced.
#include <QColor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <optional>

namespace platform {

inline constexpr const char* interfaceThemeChangedNotification = "AppleInterfaceThemeChangedNotification";
inline constexpr const char* interfaceStyleKey = "AppleInterfaceStyle";

class DesktopAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool increasedContrast READ increasedContrast NOTIFY increasedContrastChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QColor accentColor READ accentColorOrInvalid NOTIFY accentColorChanged)
public:
    // Starts watching the session bus's portal (unless GLYPHARY_NO_PORTAL is set).
    static DesktopAppearance& shared();
    // Watches the portal on the given connection.
    explicit DesktopAppearance(const QDBusConnection& connection, QObject* parent = nullptr);

    bool portalAvailable() const { return m_portalAvailable; }
    bool prefersDark() const;
    bool increasedContrast() const { return m_increasedContrast; }
    bool reduceMotion() const { return m_reduceMotion; }
    // The desktop's accent colour, when it publishes one.
    std::optional<QColor> accentColor() const { return m_accentColor; }
    QColor accentColorOrInvalid() const { return m_accentColor.value_or(QColor()); }

    // Applies a portal colour-scheme value (0 none, 1 prefer dark, 2 prefer light); only 1 is dark.
    void applyColorScheme(uint value, bool announce);
    // Applies a portal contrast value (0 none, 1 higher contrast).
    void applyContrast(uint value);
    // Applies the desktop's animation switch; off means motion is reduced.
    void applyAnimationsEnabled(bool enabled);
    // Applies a portal accent colour: three components in 0 to 1; any other value means none.
    void applyAccentColor(const QVariant& value);

signals:
    void increasedContrastChanged();
    void reduceMotionChanged();
    void accentColorChanged();

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    static bool paletteIsDark();
    std::optional<QVariant> read(const char* nameSpace, const char* key, QString* error = nullptr) const;
    void setDark(bool dark);
    QDBusConnection m_connection;
    bool m_portalAvailable = false;
    bool m_increasedContrast = false;
    bool m_reduceMotion = false;
    std::optional<QColor> m_accentColor;
};

} // namespace platform
