/*
 * Checks that the desktop's appearance settings reach the application. PortalOnBus starts a
 * private D-Bus with a fake portal on one connection and gives the test a second one, from which
 * DesktopAppearance reads its first values. Later changes are sent as SettingChanged signals from
 * the portal's side; the appearance updates itself, mirrors a dark style into the standard
 * UserDefaults and announces scheme changes through the distributed NotificationCenter. Signals
 * arrive asynchronously, so the tests poll with waitUntil() before they check the outcome.
 */
#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A stand-in for xdg-desktop-portal's Settings interface on a private bus.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The colour scheme as the portal numbers it: 0 no preference, 1 dark, 2 light.
    uint scheme = 1;
    bool publishesMore = true; // contrast, accent and the animation switch
public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        // Read() answers with a variant inside a variant, so values are wrapped twice here; the
        // signals sent by the tests wrap them once.
        auto wrap = [](const QVariant& v) { return QDBusVariant(QVariant::fromValue(QDBusVariant(v))); };
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme") return wrap(QVariant::fromValue(scheme));
        if (publishesMore && nameSpace == "org.freedesktop.appearance" && key == "contrast") return wrap(QVariant::fromValue(1u));
        if (publishesMore && nameSpace == "org.gnome.desktop.interface" && key == "enable-animations") return wrap(false);
        if (publishesMore && nameSpace == "org.freedesktop.appearance" && key == "accent-color") {
            // The accent is a structure of three doubles: red, green and blue, from 0 to 1.
            QDBusArgument rgb;
            rgb.beginStructure();
            rgb << 1.0 << 0.5 << 0.0;
            rgb.endStructure();
            return wrap(QVariant::fromValue(rgb));
        }
        // An unknown key, or one held back by publishesMore, is answered with an error; Qt then
        // ignores the value returned below.
        sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
        return {};
    }
};

// A fake portal on a private bus, answering from its own thread as a separate process would.
struct PortalOnBus {
    // Declared first and so destroyed last, after the portal and the connections that use it.
    testsupport::PrivateBus bus;
    QThread thread;
    FakePortal portal;
    // QDBusConnection has no default constructor, so both members carry an unconnected name until
    // start() replaces them.
    QDBusConnection service{QStringLiteral("unset")};
    QDBusConnection client{QStringLiteral("unset")};
    // False when no bus could be started.
    bool start(uint scheme, bool publishesMore)
    {
        if (!bus.start()) return false;
        // Set while the portal still belongs to this thread; once it has moved, its slots read
        // these fields from the other one.
        portal.scheme = scheme;
        portal.publishesMore = publishesMore;
        // Two connection names make two separate peers on the bus, so calls and signals pass
        // through the daemon as between two processes.
        service = QDBusConnection::connectToBus(bus.address(), "portal-side");
        portal.moveToThread(&thread);
        // With a thread of its own the portal can answer while the test thread is still inside the
        // DesktopAppearance constructor.
        thread.start();
        EXPECT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
        EXPECT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
        client = QDBusConnection::connectToBus(bus.address(), "app-side");
        return true;
    }
    ~PortalOnBus()
    {
        // The thread has to end before the members go: a running QThread must not be destroyed,
        // nor the portal deleted while calls may still be delivered to it. If start() gave up
        // early, the thread did not run and wait() returns at once.
        thread.quit();
        thread.wait();
        QDBusConnection::disconnectFromBus("portal-side");
        QDBusConnection::disconnectFromBus("app-side");
    }
};
} // namespace

TEST(DesktopAppearance, PortalSchemeIsMirroredAndChangesAreAnnounced)
{
    PortalOnBus fake;
    if (!fake.start(1, true)) GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection& service = fake.service;
    QDBusConnection& client = fake.client;
    int announcements = 0;
    QObject context;
    // Registered before the appearance exists, so an announcement for the first read would be
    // counted too, and would find the style still set to Dark.
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, &context,
        [&](const platform::Notification&) {
            // The global domain is already updated when the change is announced.
            EXPECT_FALSE(platform::UserDefaults::standard().stringValue(platform::interfaceStyleKey).has_value());
            ++announcements;
        });

    platform::DesktopAppearance appearance(client);
    EXPECT_TRUE(appearance.portalAvailable());
    EXPECT_TRUE(appearance.prefersDark());
    EXPECT_TRUE(appearance.increasedContrast());
    EXPECT_TRUE(appearance.reduceMotion());
    ASSERT_TRUE(appearance.accentColor());
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(appearance.accentColor()->name(), QStringLiteral("#ff8000"));
    EXPECT_EQ(platform::UserDefaults::standard().stringValue(platform::interfaceStyleKey), QStringLiteral("Dark"));

    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(2u)));
    ASSERT_TRUE(service.send(signal));
    ASSERT_TRUE(testsupport::waitUntil([&] { return announcements == 1; }));
    EXPECT_FALSE(appearance.prefersDark());

    // Contrast, the animation switch and the accent follow their own changes.
    int contrastChanges = 0;
    QObject::connect(&appearance, &platform::DesktopAppearance::increasedContrastChanged, [&] { ++contrastChanges; });
    auto send = [&](const char* nameSpace, const char* key, const QVariant& value) {
        QDBusMessage change = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        change << QString::fromLatin1(nameSpace) << QString::fromLatin1(key) << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(service.send(change));
    };
    send("org.freedesktop.appearance", "contrast", QVariant::fromValue(0u));
    send("org.gnome.desktop.interface", "enable-animations", true);
    // An accent outside 0 to 1 means the desktop has none.
    QDBusArgument unset;
    unset.beginStructure();
    unset << -1.0 << -1.0 << -1.0;
    unset.endStructure();
    send("org.freedesktop.appearance", "accent-color", QVariant::fromValue(unset));
    // The accent was sent last and D-Bus keeps the order of one sender's messages, so the contrast
    // and animation changes have been handled by the time the accent is gone.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !appearance.accentColor(); }));
    EXPECT_FALSE(appearance.increasedContrast());
    EXPECT_EQ(contrastChanges, 1);
    EXPECT_FALSE(appearance.reduceMotion());
    // Still the one from the colour scheme: the other settings are not announced as a theme
    // change.
    EXPECT_EQ(announcements, 1);
}

// GNOME writes "no preference" (0) for its light style: a dark window must turn light, whatever
// palette the application set for the dark scheme it leaves.
TEST(DesktopAppearance, NoPreferenceAfterDarkIsLightWhateverThePaletteSays)
{
    PortalOnBus fake;
    if (!fake.start(1, false)) GTEST_SKIP() << "dbus-daemon is not available";
    int announcements = 0;
    QObject context;
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, &context,
        [&](const platform::Notification&) { ++announcements; });
    platform::DesktopAppearance appearance(fake.client);
    ASSERT_TRUE(appearance.prefersDark());
    // The application follows dark with a dark palette of its own, as GlypharyApp does.
    const QPalette before = QGuiApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    dark.setColor(QPalette::WindowText, QColor(0xec, 0xec, 0xee));
    // From here a guess based on the palette would say dark, so scheme 0 comes out light only if
    // the palette is left out of the decision.
    QGuiApplication::setPalette(dark);
    auto send = [&](uint scheme) {
        QDBusMessage change = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        change << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        ASSERT_TRUE(fake.service.send(change));
    };
    struct Step {
        uint scheme;
        bool dark;
    };
    int expected = 0;
    // The steps include 0 followed by 2, both light: the count has to rise by one for each signal,
    // even where prefersDark() stays the same.
    for (const Step step : {Step{0, false}, Step{1, true}, Step{0, false}, Step{2, false}, Step{1, true}}) {
        send(step.scheme);
        ++expected;
        ASSERT_TRUE(testsupport::waitUntil([&] { return announcements == expected; })) << step.scheme;
        EXPECT_EQ(appearance.prefersDark(), step.dark) << "colour scheme " << step.scheme;
        // Light is stored as the absence of the key, not as a text of its own.
        EXPECT_EQ(platform::UserDefaults::standard().stringValue(platform::interfaceStyleKey).has_value(), step.dark) << step.scheme;
    }
    // The palette belongs to the whole process and would otherwise carry over into later tests.
    QGuiApplication::setPalette(before);
}

TEST(DesktopAppearance, APortalWithOnlyTheColourSchemeKeepsTheDefaults)
{
    PortalOnBus fake;
    // Scheme 2 is answered while the other reads end in the NotFound error; the portal still
    // counts as available.
    if (!fake.start(2, false)) GTEST_SKIP() << "dbus-daemon is not available";
    platform::DesktopAppearance appearance(fake.client);
    EXPECT_TRUE(appearance.portalAvailable());
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_FALSE(appearance.increasedContrast());
    EXPECT_FALSE(appearance.reduceMotion());
    EXPECT_FALSE(appearance.accentColor());
}

TEST(DesktopAppearance, WithoutAPortalNothingIsAnnounced)
{
    int announcements = 0;
    QObject context;
    platform::NotificationCenter::distributedCenter().addObserver(platform::interfaceThemeChangedNotification, &context,
        [&](const platform::Notification&) { ++announcements; });
    // No connection was opened under this name, so there is no bus on which a portal could be
    // reached.
    platform::DesktopAppearance appearance(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_FALSE(appearance.portalAvailable());
    EXPECT_EQ(announcements, 0);
}

#include "DesktopAppearanceTests.moc"
