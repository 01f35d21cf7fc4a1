/*
 * Follows the per-display settings from the stored JSON through the model and back. A model takes
 * the attached displays and a store, merges what it decodes with defaults for displays it has no
 * setting for, and writes nothing until a setting is changed. A change stores the whole list,
 * posts a notification and emits a signal, and another model on the same store picks it up. The
 * tests seed the store before they build a model, because reading and error logging happen during
 * construction.
 */
#include "Ostrel/Foundation/MacDevice.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "ScreenFixtures.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace screenfixtures;
using Placement = ScreenDeviceConfig::Placement;
using EdgeDistance = ScreenDeviceConfig::EdgeDistance;

namespace {
// Writes bytes under the settings key without going through the model, so a test can plant valid
// or broken content before a model reads it.
void storeRaw(platform::UserDefaults& store, const QByteArray& json) { store.set("screenKeyConfigs", json); }
// Gives a readable marker instead of an empty optional when no data is stored, so a failed
// comparison shows what was missing.
QByteArray stored(const platform::UserDefaults& store) { return store.dataValue("screenKeyConfigs").value_or("<none>"); }
} // namespace

TEST(ScreenDevicesHelperModel, WithoutStoredSettingsEveryDisplayShowsContentAndNothingIsWritten)
{
    auto& store = freshStore();
    ScreenDevicesHelperModel model(twoDisplays(), store);
    ASSERT_EQ(model.screenDeviceConfigs().size(), 2);
    for (const auto& config : model.screenDeviceConfigs()) {
        EXPECT_TRUE(config.displaysContents);
        EXPECT_EQ(config.placement, Placement::topCenter);
        EXPECT_EQ(config.edgeDistance, EdgeDistance::verySmall);
    }
    EXPECT_EQ(model.screenDeviceConfigs().at(0).uuidString, "AAAA");
    // The defaults live in memory alone; building a model must leave the store untouched.
    EXPECT_FALSE(store.contains("screenKeyConfigs"));
    EXPECT_TRUE(testsupport::propertiesWithoutOwnNotify(model).isEmpty());
}

TEST(ScreenDevicesHelperModel, StoredSettingsMergeWithTheAttachedDisplays)
{
    auto& store = freshStore();
    // A and C stored; A and B attached.
    storeRaw(store, ScreenDeviceConfig::encodeList({{"A", false, Placement::bottomLeading, EdgeDistance::large},
                        {"C", true, Placement::centerTrailing, EdgeDistance::tiny}}));
    ScreenDevicesHelperModel model({display("A", "One", QRectF(0, 0, 1440, 900)), display("B", "Two", QRectF(1440, 0, 800, 600))}, store);
    // A keeps its stored setting, B is attached without one and gets the default, and C keeps its
    // setting although it is not attached. The comparison covers the order as well as the values.
    const QList<ScreenDeviceConfig> expected = {{"A", false, Placement::bottomLeading, EdgeDistance::large},
        {"B", true, Placement::topCenter, EdgeDistance::verySmall}, {"C", true, Placement::centerTrailing, EdgeDistance::tiny}};
    EXPECT_EQ(model.screenDeviceConfigs(), expected);

    // Two displays of the same name are still two displays.
    ScreenDevicesHelperModel twins({display("T1", "Monitor", QRectF(0, 0, 1920, 1080)), display("T2", "Monitor", QRectF(1920, 0, 1920, 1080))},
        freshStore());
    EXPECT_EQ(twins.screenDeviceConfigs().size(), 2);
    // The lookup goes by identifier, so the second display finds its own entry at index 1 despite
    // the shared name.
    EXPECT_EQ(twins.configIndex(twins.screenDevices().at(1)), 1);
}

TEST(ScreenDevicesHelperModel, MalformedStoredSettingsGiveDefaultsAndStayUntilTheUserChangesOne)
{
    // The first text is a list that fails to decode, the second is not JSON, and the third is an
    // object where a list is needed. The list also names B, yet the model ends up with the default
    // for A alone: a list that cannot be decoded is dropped whole, not entry by entry.
    const QByteArray cases[] = {
        R"([{"uuidString":"A","displaysContents":false,"placement":8,"edgeDistance":0},{"uuidString":"B","displaysContents":true,"placement":4,"edgeDistance":0}])",
        "{ not json",
        R"({"uuidString":"A"})",
    };
    for (const QByteArray& bad : cases) {
        auto& store = freshStore();
        storeRaw(store, bad);
        // The capture has to exist before the model, since the single error is logged while the
        // constructor reads the store.
        testsupport::LogCapture log;
        ScreenDevicesHelperModel model({display("A", "One", QRectF(0, 0, 1440, 900))}, store);
        EXPECT_EQ(model.screenDeviceConfigs(), QList<ScreenDeviceConfig>{ScreenDevicesHelperModel::defaultConfig("A")}) << bad.constData();
        EXPECT_EQ(log.lines("io.glyphary.ostrel.ScreenDevicesHelperModel", "error").size(), 1) << bad.constData();
        EXPECT_EQ(stored(store), bad) << "kept until a change";
        // The first change replaces the broken bytes with a complete, valid list. It starts from
        // the default for A, so displaysContents is true here and not the false of the first text.
        model.updateConfig("A", [](ScreenDeviceConfig& c) { c.edgeDistance = EdgeDistance::medium; });
        EXPECT_EQ(ScreenDeviceConfig::decodeList(stored(store)),
            (QList<ScreenDeviceConfig>{{"A", true, Placement::topCenter, EdgeDistance::medium}}));
    }
    // A value of another kind than data.
    auto& store = freshStore();
    // Text under the key is treated like broken data: defaults in memory, one error in the log,
    // and the stored value left as it was.
    store.set("screenKeyConfigs", QString("text"));
    testsupport::LogCapture log;
    ScreenDevicesHelperModel model({display("A", "One", QRectF(0, 0, 1440, 900))}, store);
    EXPECT_EQ(model.screenDeviceConfigs().size(), 1);
    EXPECT_EQ(log.lines("io.glyphary.ostrel.ScreenDevicesHelperModel", "error").size(), 1);
    EXPECT_EQ(store.stringValue("screenKeyConfigs"), "text");
}

TEST(ScreenDevicesHelperModel, EveryChangeStoresTheWholeListAndPostsOnce)
{
    auto& store = freshStore();
    ScreenDevicesHelperModel model(twoDisplays(), store);
    // Counting begins after the model is built, so the numbers below come from the changes alone.
    NotificationCount posted;
    int signalled = 0;
    QObject::connect(&model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, [&] { ++signalled; });
    testsupport::LogCapture log;

    EXPECT_TRUE(model.updateConfig("BBBB", [](ScreenDeviceConfig& c) { c.edgeDistance = EdgeDistance::large; }));
    EXPECT_EQ(posted.count, 1);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(ScreenDeviceConfig::decodeList(stored(store)), model.screenDeviceConfigs());
    EXPECT_TRUE(log.contains("didSet 'availableScreenDeviceConfigs'"));

    // An equal list is stored and announced all the same.
    model.setScreenDeviceConfigs(model.screenDeviceConfigs());
    EXPECT_EQ(posted.count, 2);

    // A display the model holds no setting for: nothing stored, nothing posted.
    const QByteArray before = stored(store);
    // updateConfig() reports an unknown identifier by returning false, and it does not add an
    // entry for it.
    EXPECT_FALSE(model.updateConfig("ZZZZ", [](ScreenDeviceConfig& c) { c.displaysContents = false; }));
    EXPECT_EQ(posted.count, 2);
    EXPECT_EQ(stored(store), before);

    // A new model reads what was stored.
    ScreenDevicesHelperModel again(twoDisplays(), store);
    EXPECT_EQ(again.screenDeviceConfigs().at(1).edgeDistance, EdgeDistance::large);
}

TEST(ScreenDevicesHelperModel, DisplaysThatComeAndGoKeepTheirSettings)
{
    auto& store = freshStore();
    ScreenDevicesHelperModel model(twoDisplays(), store);
    model.updateConfig("BBBB", [](ScreenDeviceConfig& c) { c.placement = Placement::bottomCenter; });
    NotificationCount posted;

    // The second display goes.
    model.setScreenDevices({twoDisplays().at(0)});
    EXPECT_EQ(model.screenDeviceConfigs().size(), 2);
    EXPECT_EQ(model.screenDeviceConfigs().at(1).placement, Placement::bottomCenter);
    EXPECT_EQ(posted.count, 0);
    // A new display comes: the default setting, stored with the next change.
    model.setScreenDevices({twoDisplays().at(0), display("CCCC", "Projector", QRectF(1440, 0, 1024, 768))});
    ASSERT_EQ(model.screenDeviceConfigs().size(), 3);
    EXPECT_EQ(model.screenDeviceConfigs().at(2), ScreenDevicesHelperModel::defaultConfig("CCCC"));
    // The model holds three entries by now while the store still has two; the new default is
    // written along with the next change, here the one to AAAA.
    EXPECT_EQ(ScreenDeviceConfig::decodeList(stored(store))->size(), 2);
    model.updateConfig("AAAA", [](ScreenDeviceConfig& c) { c.displaysContents = false; });
    const auto written = ScreenDeviceConfig::decodeList(stored(store));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 3);
    EXPECT_EQ(written->at(1).placement, Placement::bottomCenter) << "the display that went keeps its setting";
}

TEST(ScreenDevicesHelperModel, LookupsAndArrangementExtent)
{
    ScreenDevicesHelperModel empty(QList<ScreenDevice>{}, freshStore());
    EXPECT_EQ(empty.configIndex(display("A", "", QRectF(0, 0, 1, 1))), std::nullopt);
    EXPECT_FALSE(empty.activeScreenDeviceConfigsDisplayContents());
    EXPECT_EQ(empty.combinedScreenSize(), QRectF(0, 0, 0, 0)) << "no main screen";

    ScreenDevicesHelperModel model(twoDisplays(), freshStore());
    // Setting the list replaces it as given: duplicates stay, and no default is added for the
    // attached BBBB. A lookup therefore returns the first AAAA entry and finds nothing for BBBB.
    model.setScreenDeviceConfigs({{"AAAA", false, Placement::topCenter, EdgeDistance::tiny}, {"AAAA", true, Placement::topCenter, EdgeDistance::tiny},
        {"GONE", true, Placement::topCenter, EdgeDistance::tiny}});
    EXPECT_EQ(model.configIndex(twoDisplays().at(0)), 0) << "the first of two";
    EXPECT_EQ(model.configIndex(twoDisplays().at(1)), std::nullopt);
    // The attached display is switched off and the entry of a detached one is on, so the true
    // result can come from GONE alone.
    model.setScreenDeviceConfigs({{"AAAA", false, Placement::topCenter, EdgeDistance::tiny}, {"GONE", true, Placement::topCenter, EdgeDistance::tiny}});
    EXPECT_TRUE(model.activeScreenDeviceConfigsDisplayContents()) << "a display that is not attached counts";

    const QSizeF main(1440, 900);
    const ScreenDevice primary = display("P", "", QRectF(0, 0, 1440, 900));
    struct Case {
        QList<ScreenDevice> devices;
        QRectF extent;
    };
    // Heights span the lowest to the highest edge: with L that is -200 to 900, or 1100. Displays
    // left of the main one add up their widths instead, and x holds that sum as a positive offset.
    // L1 and L2 lie in the same place but count twice, giving x = 2000 and a width of 1440 + 2000
    // = 3440.
    const Case cases[] = {
        {{primary}, QRectF(0, 0, 1440, 900)},
        {{primary, display("L", "", QRectF(-1920, -200, 1920, 1080))}, QRectF(1920, -200, 3360, 1100)},
        {{primary, display("R", "", QRectF(1440, 0, 1920, 1080))}, QRectF(0, 0, 3360, 1080)},
        {{primary, display("U", "", QRectF(0, 900, 1440, 900))}, QRectF(0, 0, 1440, 1800)},
        {{primary, display("L1", "", QRectF(-1000, 0, 1000, 900)), display("L2", "", QRectF(-1000, 0, 1000, 900))}, QRectF(2000, 0, 3440, 900)},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenDevicesHelperModel::combinedScreenSize(c.devices, main), c.extent) << c.devices.size();
    // Without arguments the function uses the model's own displays and main screen; the two
    // fixture displays give the same extent as the second case.
    EXPECT_EQ(model.combinedScreenSize(), QRectF(1920, -200, 3360, 1100));
}

TEST(ScreenDevicesHelperModel, SettingsLabelAndAlert)
{
    ScreenDevicesHelperModel two(twoDisplays(), freshStore());
    EXPECT_EQ(two.settingsLabelTitle(), "Displays");
    EXPECT_EQ(two.settingsLabelSymbol(), "display.2");
    // The caller owns the returned view, so the test holds it in a unique_ptr.
    std::unique_ptr<QWidget> label(two.settingsLabelView());
    EXPECT_EQ(label->findChild<QLabel*>("screenDevicesSettingsLabelTitle")->text(), "Displays");
    EXPECT_EQ(label->accessibleName(), "Displays");

    ScreenDevicesHelperModel one({twoDisplays().at(0)}, freshStore());
    EXPECT_EQ(one.settingsLabelTitle(), "Display");
    // With one display the symbol follows the type of the machine the test runs on, so the
    // expected name is computed and not written out.
    EXPECT_EQ(one.settingsLabelSymbol(), MacDevice::systemImageName(MacDevice::deviceType()));

    QMessageBox* alert = two.alertNoDisplaysSelectedButAppEnabled();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert, two.alertNoDisplaysSelectedButAppEnabled()) << "made once";
    EXPECT_EQ(alert->text(), "No Display Selected");
    EXPECT_FALSE(alert->informativeText().isEmpty());
    EXPECT_EQ(alert->icon(), QMessageBox::Warning);
    // The titles are collected first because the order of the buttons is not part of what is
    // checked.
    const auto buttons = alert->buttons();
    QStringList titles;
    for (auto* b : buttons) titles << b->text();
    EXPECT_TRUE(titles.contains("OK"));
    EXPECT_TRUE(titles.contains(QString("Settings") + QChar(0x2026)));
    // Asking for the alert builds it without showing it; showing it is left to the caller.
    EXPECT_FALSE(alert->isVisible());
}

TEST(ScreenDevicesHelperModel, TheDesktopModelMeasuresEveryScreen)
{
    // Built without arguments, the model measures the screens Qt reports, so the expectations are
    // relative to that list instead of fixed numbers.
    ScreenDevicesHelperModel model;
    ASSERT_EQ(model.screenDevices().size(), QGuiApplication::screens().size());
    ASSERT_FALSE(model.screenDevices().isEmpty());
    // The devices keep the order of QGuiApplication::screens(), which lets the index of the
    // primary screen be used for both lists.
    EXPECT_TRUE(model.screenDevices().at(QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen())).isPrimary());
    EXPECT_EQ(model.screenDeviceConfigs().size(), model.screenDevices().size());
    EXPECT_GE(model.screenDevices().at(0).statusBarHeight, 8) << "the top panel (at least 6) and 2";
}

TEST(ScreenDevicesHelperModel, AnotherModelsChangeIsTakenOver)
{
    auto& store = freshStore();
    ScreenDevicesHelperModel first(twoDisplays(), store);
    // Both models read the same store while it is empty, so they start out equal and any later
    // difference comes from the change to the first.
    ScreenDevicesHelperModel second(twoDisplays(), store);
    int followed = 0;
    QObject::connect(&second, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, [&] { ++followed; });
    first.updateConfig("BBBB", [](ScreenDeviceConfig& c) { c.placement = Placement::bottomCenter; });
    // The second model may take the change over after updateConfig() has returned, so the test
    // waits for the lists to match instead of comparing them at once.
    EXPECT_TRUE(testsupport::waitUntil([&] { return second.screenDeviceConfigs() == first.screenDeviceConfigs(); }));
    // Taking over a change emits one signal in the second model. A higher count would mean that
    // the two models echo each other's changes.
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(second.screenDeviceConfigs().at(1).placement, Placement::bottomCenter);
}
