/*
 * Checks two models: one tells whether this application is the frontmost one, the other keeps the
 * hot key's modifiers and character in the user defaults. The first is tested as a plain rule,
 * then with a replaced source, then with a real window. The second is tested for strict reading,
 * its list of allowed characters and its delayed writing. Both work on state shared by the whole
 * process, so the tests reset the source and clear the stored keys.
 */
#include "Ostrel/Windows/AppStateObserver.h"
#include "Ostrel/Windows/HotKeyHelperModel.h"
#include "Platform/Bundle.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using ostrel::AppStateObserver;
using ostrel::HotKeyHelperModel;
using Frontmost = AppStateObserver::FrontmostApplication;

TEST(AppStateObserver, FrontmostRule)
{
    const std::optional<QString> ours = QString("io.glyphary.Glyphary");
    // Two kinds of missing value are told apart. If our own identifier or the frontmost
    // application is unknown, the application counts as active; a frontmost application that has
    // no identifier is a different one.
    EXPECT_TRUE(AppStateObserver::isFrontmost(std::nullopt, Frontmost{QString("other")}));
    EXPECT_TRUE(AppStateObserver::isFrontmost(ours, std::nullopt));
    EXPECT_FALSE(AppStateObserver::isFrontmost(ours, Frontmost{std::nullopt}));
    EXPECT_FALSE(AppStateObserver::isFrontmost(ours, Frontmost{QString("org.kde.kcharselect")}));
    EXPECT_TRUE(AppStateObserver::isFrontmost(ours, Frontmost{ours}));
}

TEST(AppStateObserver, PublishesChangesOfTheFrontmostApplication)
{
    std::optional<Frontmost> frontmost = Frontmost{QString("org.kde.kcharselect")};
    // The source reads the local variable by reference, so assigning to it later changes what the
    // next refresh() finds.
    AppStateObserver::setFrontmostSource([&] { return frontmost; });
    AppStateObserver observer;
    QSignalSpy changes(&observer, &AppStateObserver::appIsActiveChanged);
    EXPECT_FALSE(observer.appIsActive());

    frontmost = Frontmost{platform::Bundle::main().identifier()};
    observer.refresh();
    EXPECT_TRUE(observer.appIsActive());
    observer.refresh();
    // The second refresh found the same state, so it must not signal again.
    EXPECT_EQ(changes.count(), 1);
    // The source is static and refers to a local variable, so it must be removed before the test
    // returns. The next test also needs the real source.
    AppStateObserver::setFrontmostSource({});
}

TEST(AppStateObserver, ThisApplicationIsFrontmostWhileOneOfItsWindowsIsActive)
{
    AppStateObserver observer;
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(testsupport::waitUntil([&] { return observer.appIsActive(); }));
}

namespace {
// Clears the five settings before each test, so that earlier values cannot leak in, and again
// afterwards, so that none stay in the shared defaults.
class HotKeyDefaults : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        for (const QString& key : {HotKeyHelperModel::shiftKeySetting.keyText(), HotKeyHelperModel::controlKeySetting.keyText(), HotKeyHelperModel::optionKeySetting.keyText(),
                 HotKeyHelperModel::commandKeySetting.keyText(), HotKeyHelperModel::characterSetting.keyText()})
            defaults().remove(key);
    }
    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
};
} // namespace

TEST_F(HotKeyDefaults, StoredValuesAreReadStrictly)
{
    EXPECT_FALSE(HotKeyHelperModel::storedModifier("hotKeyModifierShift"));
    EXPECT_EQ(HotKeyHelperModel::storedCharacter(), "m");

    defaults().set("hotKeyModifierShift", true);
    defaults().set("hotKeyModifierControl", QString("true"));
    defaults().set("hotKeyModifierOption", 1);
    // A number is no text either, so the character falls back to "m", as it does when nothing is
    // stored.
    defaults().set("hotKeyCharacter", 3);
    HotKeyHelperModel numberStored;
    EXPECT_TRUE(numberStored.shiftKey());
    EXPECT_FALSE(numberStored.controlKey()) << "a text is no Bool";
    EXPECT_FALSE(numberStored.optionKey()) << "a number is no Bool";
    EXPECT_FALSE(numberStored.commandKey());
    EXPECT_EQ(numberStored.character(), "m");

    defaults().set("hotKeyCharacter", QString("F12"));
    EXPECT_EQ(HotKeyHelperModel().character(), "F12");
}

TEST_F(HotKeyDefaults, AllowedCharactersLeaveOutWAndF11)
{
    const QStringList& allowed = HotKeyHelperModel::allowedCharacter();
    // 25 letters, nine entries up to the "0", the "0" itself, five punctuation marks and 11
    // function keys make 51.
    EXPECT_EQ(allowed.size(), 51);
    EXPECT_EQ(allowed.first(), "a");
    // With "w" left out, "x" follows "v" directly: "v" is at 21 and "x" at 22.
    EXPECT_EQ(allowed.mid(21, 4), (QStringList{"v", "x", "y", "z"}));
    EXPECT_EQ(allowed.mid(34, 7), (QStringList{"0", ";", "\\", "/", ",", ".", "F1"}));
    EXPECT_EQ(allowed.last(), "F12");
    EXPECT_FALSE(allowed.contains("w"));
    EXPECT_FALSE(allowed.contains("F11"));
}

TEST_F(HotKeyDefaults, ChangesAreWrittenLaterAndAPendingWriteSurvivesTheModel)
{
    auto model = std::make_unique<HotKeyHelperModel>();
    QSignalSpy shift(model.get(), &HotKeyHelperModel::shiftKeyChanged);
    model->setShiftKey(true);
    model->setCharacter("k");
    // The second change replaces the first before anything is written.
    model->setCharacter("j");
    // The signal comes at once; the write to the defaults is what waits.
    EXPECT_EQ(shift.count(), 1);
    EXPECT_FALSE(defaults().contains("hotKeyModifierShift")) << "written after 500 ms, not at once";
    EXPECT_TRUE(testsupport::waitUntil([&] { return defaults().boolValue("hotKeyModifierShift") == true; }));
    EXPECT_EQ(defaults().stringValue("hotKeyCharacter"), QString("j")) << "only the last of a burst";

    model->setCommandKey(true);
    model.reset();
    // Checked right after the reset without waiting, so destroying the model must itself write
    // what was still pending.
    EXPECT_EQ(defaults().boolValue("hotKeyModifierCommand"), true);
}
