/*
 * Drives the window that shows a recorder's values as labelled rows, with a fake clock, defaults
 * store and prompter behind the recorder. The tests set values on the recorder or trigger row menu
 * actions and buttons, then read back row texts, colours and stored keys. Refreshes come from the
 * view's timer, which the tests fire by hand, and from changes to the recorder. The last test does
 * both while a row's menu is open, because rows must be updated in place and not rebuilt.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/MacFormLabelValueRowItem.h"
#include "Statistics/MacTamselContextView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using tamsel::Date;
using tamsel::MacTamselContextView;
using tamsel::Tamsel;
using namespace std::chrono_literals;

namespace {
// Flattens a row's actions into one list with separators as "---", so a single comparison covers
// the wording, the order and the number of entries.
QStringList menuTexts(QWidget* row)
{
    QStringList texts;
    for (QAction* action : row->actions()) texts << (action->isSeparator() ? QString("---") : action->text());
    return texts;
}

// Returns the first action whose text matches exactly, or nullptr. The tests call trigger() on the
// result directly, so the text passed in has to equal the menu label, case and punctuation
// included.
QAction* menuItem(QWidget* row, const QString& text)
{
    for (QAction* action : row->actions())
        if (action->text() == text) return action;
    return nullptr;
}
} // namespace

TEST(ContextView, SectionsDeviceAndTimeRows)
{
    tamseltest::Rig rig;
    rig.clock.wallNow = Date::fromComponents(2024, 6, 15, 9, 30); // Saturday
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    MacTamselContextView view(tamsel);
    EXPECT_EQ(view.windowTitle(), QString("Context Analysis"));
    EXPECT_EQ(view.width(), 320);
    EXPECT_EQ(view.timer().interval(), 10000);
    EXPECT_EQ(view.sectionTitles(), (QStringList{"Device", "Time", "Incremental Values", "Point-in-Time Values", "Duration Values", "Misc", "Config", "Actions"}));
    // -99 is the score before any prediction has run, and the label prints it with two decimals
    // like a real score.
    EXPECT_EQ(view.scoreLabel()->text(), QString("-99.00"));
    EXPECT_EQ(view.row("Hour of Day")->value(), QString("9"));
    EXPECT_EQ(view.row("Hour of Day")->valueColor(), MacTamselContextView::impactColor(tamsel::PredictionImpact::veryPositive));
    // Days count from Sunday as 1, so Saturday is 7 and the Tuesday used below is 3.
    EXPECT_EQ(view.row("Day of Week")->value(), QString("7"));
    EXPECT_EQ(view.row("First App Launch")->value(), QString("-"));
    // The label is looked up by its object name, not by the text it displays.
    EXPECT_NE(view.findChild<QLabel*>("Config not set"), nullptr);

    // A tick of the timer reads the clock again.
    rig.clock.wallNow = Date::fromComponents(2024, 6, 18, 15, 0); // Tuesday
    // The timeout signal is private to QTimer, so it is invoked by name instead of waiting ten
    // seconds. The cast is needed because timer() is read-only here.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&view.timer()), "timeout");
    EXPECT_EQ(view.row("Hour of Day")->value(), QString("15"));
    EXPECT_EQ(view.row("Hour of Day")->valueColor(), MacTamselContextView::impactColor(tamsel::PredictionImpact::veryNegative));
    EXPECT_EQ(view.row("Day of Week")->value(), QString("3"));

    struct Case { float level; const char* text; tamsel::PredictionImpact colour; };
    // The percentage is the float product without rounding, so 0.3f times 100 prints as 30.000002.
    // The limits 0.3 and 0.6 belong to the worse colour, and the unknown level -1 prints as
    // -100.0% in the neutral colour.
    for (const auto& c : {Case{0.3f, "30.000002%", tamsel::PredictionImpact::veryNegative}, Case{0.6f, "60.000004%", tamsel::PredictionImpact::negative},
                          Case{0.61f, "61.0%", tamsel::PredictionImpact::none}, Case{1.0f, "100.0%", tamsel::PredictionImpact::none},
                          Case{-1.0f, "-100.0%", tamsel::PredictionImpact::none}}) {
        EXPECT_EQ(MacTamselContextView::batteryText(c.level), QString(c.text)) << c.level;
        EXPECT_EQ(MacTamselContextView::batteryColor(c.level), MacTamselContextView::impactColor(c.colour)) << c.level;
    }
    EXPECT_EQ(MacTamselContextView::restrictivenessText(tamsel::TamselConfig::ConsiderationRestrictiveness::lazy), QString("Lazy (0.7)"));
    EXPECT_EQ(MacTamselContextView::restrictivenessText(tamsel::TamselConfig::ConsiderationRestrictiveness::strict), QString("Strict (1.1)"));
}

TEST(ContextView, MenusEditTheRecorderAndTheDefaults)
{
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    tamsel.setAppLaunches(4);
    // The count of 4 must be stored before the reset, otherwise the missing key below would prove
    // nothing.
    tamsel.flushPendingWrites();
    MacTamselContextView view(tamsel);

    menuItem(view.row("App Launches"), "Reset")->trigger();
    EXPECT_FALSE(rig.defaults->contains("app.launches"));
    EXPECT_EQ(tamsel.appLaunches(), 0);
    EXPECT_EQ(view.row("App Launches")->value(), QString("0"));
    // Flushing brings the key back, so the check that Reset removed it has to come before this
    // line.
    tamsel.flushPendingWrites();
    EXPECT_TRUE(rig.defaults->contains("app.launches"));

    menuItem(view.row("Active Duration"), "Increase +10 min")->trigger();
    // Each trigger adds 600 seconds to the current value, so two of them give 1200.
    menuItem(view.row("Active Duration"), "Increase +10 min")->trigger();
    EXPECT_EQ(tamsel.appActiveDuration(), 1200);

    menuItem(view.row("First App Launch"), "Set First Launch Date To 10 Days Before")->trigger();
    rig.clock.advance(100);
    // The date is worked out from the clock at each trigger and replaces the old one. Stacking
    // would land 20 days back, and keeping the first result would be 100 seconds off.
    menuItem(view.row("First App Launch"), "Set First Launch Date To 10 Days Before")->trigger();
    EXPECT_EQ(tamsel.appFirstLaunchDate(), rig.clock.wallNow.addingTimeInterval(-864000));

    const QString shown = view.row("First App Launch")->value();
    menuItem(view.row("First App Launch"), "Set Legacy Key")->trigger();
    // The legacy value goes into the defaults under its own key, while the recorder keeps the date
    // it already holds.
    EXPECT_EQ(rig.defaults->dateValue("firstAppLaunchDate"), Date::fromComponents(2023, 1, 1).toDateTime());
    EXPECT_EQ(tamsel.appFirstLaunchDate(), rig.clock.wallNow.addingTimeInterval(-864000));
    EXPECT_EQ(view.row("First App Launch")->value(), shown) << "the legacy key changes nothing shown";
}

TEST(ContextView, ConfigRowsShowRequirementStates)
{
    tamseltest::Rig rig;
    auto config = tamseltest::openConfig(tamsel::TamselConfig::ConsiderationRestrictiveness::lazy);
    config.minAppLaunches = 3;
    config.embargo = rig.clock.wallNow.addingTimeInterval(86400);
    Tamsel tamsel(config, rig.environment(60000ms));
    tamsel.setAppLaunches(1);
    MacTamselContextView view(tamsel);

    EXPECT_EQ(view.row("Restrictiveness")->value(), QString("Lazy (0.7)"));
    // One launch of three fails its requirement, while the primary actions meet theirs, so the two
    // rows must differ in colour.
    const QColor pink = view.row("Min App Launches")->valueColor();
    EXPECT_NE(pink, view.row("Min App Primary Actions")->valueColor());
    EXPECT_EQ(menuTexts(view.row("Min App Launches")), (QStringList{"App Launches: 1", "Required: 3"}));
    const QStringList embargo = menuTexts(view.row("Embargo"));
    // Asserted rather than expected, because the next line reads the third entry.
    ASSERT_EQ(embargo.size(), 3);
    EXPECT_EQ(embargo[2], QString("Time Left: 1 day"));
    // No first launch was recorded, so the menu holds this one notice in place of the elapsed and
    // required times.
    EXPECT_EQ(menuTexts(view.row("Min Time Interval First App Launch")), QStringList{"Did not found Apps First Launch Date."});

    // The lazy threshold 0.7 itself counts as reached and 0.69 does not, so the label colour has
    // to change between the two. Both are read without running the event loop, so the label must
    // follow the setter at once.
    tamsel.setCallForActionSuccessPredictionScore(0.7f);
    const QColor atThreshold = view.scoreLabel()->palette().color(QPalette::WindowText);
    tamsel.setCallForActionSuccessPredictionScore(0.69f);
    EXPECT_NE(view.scoreLabel()->palette().color(QPalette::WindowText), atThreshold);
    EXPECT_EQ(view.scoreLabel()->text(), QString("0.69"));
}

TEST(ContextView, ShowingPreviewsAndConsiderNeverPrompts)
{
    tamseltest::Rig rig;
    Tamsel tamsel(tamseltest::openConfig(), rig.environment(60000ms));
    // A missing first launch date fails the requirements, and the preview started by show() would
    // then not give a positive score.
    tamsel.setAppFirstLaunchDate(rig.clock.wallNow);
    MacTamselContextView view(tamsel);
    view.setPreviewDelay(5ms);
    view.show();
    EXPECT_TRUE(view.timer().isActive());
    EXPECT_TRUE(testsupport::waitUntil([&] { return tamsel.callForActionSuccessPredictionScore() > 0; }, 1000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return view.scoreLabel()->text() != "-99.00"; }, 1000));
    view.findChild<QPushButton*>("Consider Call To Action")->click();
    // Runs the event loop well past the 5 ms preview delay, so a prompt caused by the button would
    // have been counted by now.
    testsupport::spin(30);
    EXPECT_EQ(rig.prompter->requests, 0);
    view.findChild<QPushButton*>("Request Review")->click();
    EXPECT_EQ(rig.prompter->requests, 1);
    view.hide();
    EXPECT_FALSE(view.timer().isActive());
}

TEST(ContextView, ChangesShowInPlaceAndAnOpenMenuSurvivesTheRefresh)
{
    tamseltest::Rig rig;
    auto config = tamseltest::openConfig();
    config.minAppLaunches = 3;
    Tamsel tamsel(config, rig.environment(60000ms));
    MacTamselContextView view(tamsel);
    view.setPreviewDelay(1ms);
    view.show();
    // A QPointer becomes null when its object is deleted, which is how the test later notices a
    // row that was rebuilt instead of updated.
    QPointer<tamsel::MacFormLabelValueRowItem> launches = view.row("App Launches");
    const QColor failing = view.row("Min App Launches")->valueColor();

    // The row's menu is open while the 10-second refresh runs and values change.
    bool menuWasOpen = false;
    // Queued before the menu opens, because sendEvent below returns after the menu has closed. The
    // lambda runs in the menu's own event loop, changes values there and finally closes the menu
    // so the test can go on.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menuWasOpen = menu != nullptr;
        QMetaObject::invokeMethod(const_cast<QTimer*>(&view.timer()), "timeout");
        tamsel.setAppLaunches(3);
        tamsel.setBatteryLevel(0.25f);
        // Gives delayed refreshes and deletions time to happen while the menu is still open.
        testsupport::spin(20);
        if (menu) menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), launches->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(launches, &event);

    EXPECT_TRUE(menuWasOpen);
    ASSERT_TRUE(launches) << "the row with the open menu was destroyed";
    EXPECT_EQ(view.row("App Launches"), launches.data());
    EXPECT_EQ(launches->value(), QString("3"));
    EXPECT_EQ(menuTexts(launches), (QStringList{"Increase", "Reset"}));
    EXPECT_EQ(view.row("Battery Level")->value(), QString("25.0%"));
    // Three launches now meet the minimum of three, so the failing colour captured before the
    // change must be gone.
    EXPECT_NE(view.row("Min App Launches")->valueColor(), failing);
    EXPECT_EQ(menuTexts(view.row("Min App Launches")), (QStringList{"App Launches: 3", "Required: 3"}));

    // Without a configuration the rows give way to the notice, in place.
    tamsel.setConfig(std::nullopt);
    tamsel.setAppPrimaryActions(1);
    EXPECT_TRUE(view.findChild<QLabel*>("Config not set")->isVisible());
    // The view itself is shown, so an invisible row means the row was hidden. It still exists,
    // since row() returns it.
    EXPECT_FALSE(view.row("Embargo")->isVisible());
    EXPECT_EQ(view.row("Primary Actions")->value(), QString("1"));
}
