/*
 * Checks the colour scheme and reduced visual noise preferences against the process-wide defaults
 * store. A controller takes its value at construction from the store, else from the fallback it is
 * given; later changes are held in memory and queued for writing. The tests call flush() on that
 * queue instead of waiting for its delay, and count completions to see how many writes were made.
 * Desktop theme changes come in through the distributed notification centre, and the desktop's
 * style is read from the global defaults domain. As these stores are shared, the fixture cleans
 * them around the tests.
 */
#include "Ostrel/Foundation/AppColorSchemePreferenceVC.h"
#include "Ostrel/Foundation/AppReduceVisualNoisePreferenceVC.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
// The tests check the effect right after this call without running the event loop, so they rely on
// observers being called before post() returns.
void postThemeChange() { platform::NotificationCenter::distributedCenter().post(platform::interfaceThemeChangedNotification); }
} // namespace

class AppearancePreference : public ::testing::Test {
protected:
    void SetUp() override { defaults().clear(); }
    // The style key lives in the global domain, which clearing the standard defaults is not relied
    // on to reach. A "Dark" left behind would break the test that expects the system scheme to
    // start out light.
    void TearDown() override { defaults().clear(); platform::UserDefaults::globalDomain().remove(platform::interfaceStyleKey); }
};

TEST_F(AppearancePreference, StoredValueOrFallbackAtConstruction)
{
    struct Case { QVariant stored; std::optional<AppColorSchemePreference> fallback; AppColorSchemePreference expected; };
    // Valid stored numbers are 0 to 2. A 7, a -1 or the string "2" is not accepted, so the
    // fallback is used, and `system` when there is none. For example, 7 with a light fallback
    // gives light, and 7 without one gives system.
    const Case cases[] = {
        {2, std::nullopt, AppColorSchemePreference::dark},
        {7, AppColorSchemePreference::light, AppColorSchemePreference::light},
        {QStringLiteral("2"), AppColorSchemePreference::light, AppColorSchemePreference::light},
        {7, std::nullopt, AppColorSchemePreference::system},
        {-1, std::nullopt, AppColorSchemePreference::system},
        {QVariant(), AppColorSchemePreference::dark, AppColorSchemePreference::dark},
    };
    for (const auto& c : cases) {
        defaults().set(appAppearanceKey, c.stored);
        AppColorSchemePreferenceVC vc(c.fallback);
        EXPECT_EQ(vc.preference(), c.expected) << c.stored.toString().toStdString();
    }
    EXPECT_FALSE(appColorSchemePreferenceFromRawValue(3));
    EXPECT_EQ(allAppColorSchemePreferences(), (QList{AppColorSchemePreference::system, AppColorSchemePreference::light, AppColorSchemePreference::dark}));
    EXPECT_EQ(localizedName(AppColorSchemePreference::dark), "Dark");
    EXPECT_EQ(systemImageName(AppColorSchemePreference::system), "circle.righthalf.filled");
}

TEST_F(AppearancePreference, ABurstWritesOnlyTheLastValueOnce)
{
    int completions = 0;
    AppColorSchemePreferenceVC vc(std::nullopt, [&] { ++completions; });
    QList<int> published;
    QObject::connect(&vc, &AppColorSchemePreferenceVC::preferenceChanged, [&](int v) { published << v; });
    vc.setPreference(AppColorSchemePreference::light);
    vc.setPreference(AppColorSchemePreference::dark);
    vc.setPreference(AppColorSchemePreference::system);
    // Raw values are system 0, light 1 and dark 2. Each change is published at once and in order,
    // although the three of them lead to a single write and a single completion.
    EXPECT_EQ(published, (QList<int>{1, 2, 0}));
    EXPECT_FALSE(defaults().contains(appAppearanceKey)) << "nothing is written before the delay";
    vc.updateQueuer().flush(); // the deadline
    EXPECT_EQ(defaults().integerValue(appAppearanceKey), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(vc.updateQueuer().delay(), std::chrono::milliseconds(1000));
}

TEST_F(AppearancePreference, SystemFollowsTheDesktopAndTheThemeChangeRepublishes)
{
    EXPECT_EQ(colorScheme(AppColorSchemePreference::system), ColorScheme::light);
    // Only `system` looks at the desktop style. The explicit light choice is checked while the
    // desktop is dark, and the explicit dark one after the style is removed, so neither can match
    // by accident.
    platform::UserDefaults::globalDomain().set(platform::interfaceStyleKey, QStringLiteral("Dark"));
    EXPECT_EQ(colorScheme(AppColorSchemePreference::system), ColorScheme::dark);
    EXPECT_EQ(colorScheme(AppColorSchemePreference::light), ColorScheme::light);
    platform::UserDefaults::globalDomain().remove(platform::interfaceStyleKey);
    EXPECT_EQ(colorScheme(AppColorSchemePreference::dark), ColorScheme::dark);

    // Stored before the controller is made, since the value is read at construction.
    defaults().set(appAppearanceKey, 2);
    int completions = 0;
    AppColorSchemePreferenceVC vc(std::nullopt, [&] { ++completions; });
    int published = 0;
    QObject::connect(&vc, &AppColorSchemePreferenceVC::preferenceChanged, [&] { ++published; });
    postThemeChange();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(vc.preference(), AppColorSchemePreference::dark);
    EXPECT_TRUE(vc.updateQueuer().isPending()) << "the unchanged value is written back";
    vc.updateQueuer().flush();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(defaults().integerValue(appAppearanceKey), 2);
}

TEST_F(AppearancePreference, AThemeChangeRightAfterTheUsersChoiceKeepsTheChoice)
{
    // The store still holds dark (2) while the user's light (1) waits in the queue. Reading the
    // store again on a theme change would bring dark back and lose the choice, so the value in
    // memory has to win.
    defaults().set(appAppearanceKey, 2);
    AppColorSchemePreferenceVC vc;
    vc.setPreference(AppColorSchemePreference::light); // not written yet
    postThemeChange();
    EXPECT_EQ(vc.preference(), AppColorSchemePreference::light);
    vc.updateQueuer().flush();
    EXPECT_EQ(defaults().integerValue(appAppearanceKey), 1);
}

TEST_F(AppearancePreference, ReduceVisualNoiseReadsTheStoredBoolElseTheDefault)
{
    defaults().set(appReduceVisualNoiseKey, true);
    EXPECT_TRUE(AppReduceVisualNoisePreferenceVC(false).preference());
    // The integer 1 is not taken as true: the default passed in, false, is the result.
    defaults().set(appReduceVisualNoiseKey, 1); // not a Bool
    EXPECT_FALSE(AppReduceVisualNoisePreferenceVC(false).preference());
    defaults().remove(appReduceVisualNoiseKey);
    EXPECT_TRUE(AppReduceVisualNoisePreferenceVC(true).preference());
    EXPECT_FALSE(AppReduceVisualNoisePreferenceVC().preference());

    int completions = 0;
    AppReduceVisualNoisePreferenceVC vc(std::nullopt, [&] { ++completions; });
    // Setting the same value twice before the flush still gives one write and one completion.
    vc.setPreference(true);
    vc.setPreference(true);
    vc.updateQueuer().flush();
    EXPECT_EQ(defaults().boolValue(appReduceVisualNoiseKey), true);
    EXPECT_EQ(completions, 1);
}

TEST_F(AppearancePreference, QuittingWritesAPendingChoiceOfBoth)
{
    int completions = 0;
    AppColorSchemePreferenceVC appearance(std::nullopt, [&] { ++completions; });
    AppReduceVisualNoisePreferenceVC noise(std::nullopt, [&] { ++completions; });
    appearance.setPreference(AppColorSchemePreference::dark);
    noise.setPreference(true);
    // Raises the signal by name without ending the application. The direct connection runs the
    // handlers before invokeMethod returns, so the stored values can be checked on the next lines.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(defaults().integerValue(appAppearanceKey), 2);
    EXPECT_EQ(defaults().boolValue(appReduceVisualNoiseKey), true);
    // One completion from each controller. The queue must also be empty afterwards, so that the
    // delayed write does not follow a second time.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(appearance.updateQueuer().isPending());
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(appearance), QStringList{});
    EXPECT_EQ(testsupport::propertiesWithoutOwnNotify(noise), QStringList{});
}
