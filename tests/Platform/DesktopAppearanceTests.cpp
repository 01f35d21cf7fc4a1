#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A stand-in for xdg-desktop-portal's Settings interface on a private bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;
public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
        return QDBusVariant(QVariant());
    }
};

} // namespace

TEST(DesktopAppearance, PortalSchemeIsMirroredAndChangesAreAnnounced)
{
    testsupport::PrivateBus bus;
    if (!bus.start()) GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), "portal-side");
    ASSERT_TRUE(service.isConnected());
    // The portal answers from its own thread, as a separate process would.
    QThread portalThread;
    FakePortal portal;
    portal.moveToThread(&portalThread);
    portalThread.start();
    struct Stop { QThread& t; ~Stop() { t.quit(); t.wait(); } } stop{portalThread};
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));

    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), "app-side");
    int announcements = 0;
    QObject context;
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, &context,
        [&](const platform::Notification&) {
            // The global domain is already updated when the change is announced.
            EXPECT_FALSE(platform::UserDefaults::standard().stringValue(platform::interfaceStyleKey).has_value());
            ++announcements;
        });

    platform::DesktopAppearance appearance(client);
    EXPECT_TRUE(appearance.portalAvailable());
    EXPECT_TRUE(appearance.prefersDark());
    EXPECT_EQ(platform::UserDefaults::standard().stringValue(platform::interfaceStyleKey), QStringLiteral("Dark"));

    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(2u)));
    ASSERT_TRUE(service.send(signal));
    ASSERT_TRUE(testsupport::waitUntil([&] { return announcements == 1; }));
    EXPECT_FALSE(appearance.prefersDark());

    QDBusConnection::disconnectFromBus("portal-side");
    QDBusConnection::disconnectFromBus("app-side");
}

TEST(DesktopAppearance, WithoutAPortalNothingIsAnnounced)
{
    int announcements = 0;
    QObject context;
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, &context,
        [&](const platform::Notification&) { ++announcements; });
    platform::DesktopAppearance appearance(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_FALSE(appearance.portalAvailable());
    EXPECT_EQ(announcements, 0);
}

#include "DesktopAppearanceTests.moc"
