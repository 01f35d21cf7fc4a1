/*
 * Checks the review alert, a few small lookups, the view modifiers, widget snapshots and the
 * jiggle animation on real widgets. Widgets are driven directly, by clicking buttons and setting
 * the animation's time by hand, so little depends on the clock. Only the deletion of the alert is
 * waited for. Callbacks are counted, which shows both that they run and that they stay out when
 * they should.
 */
#include "Ostrel/Foundation/ReviewAlert.h"
#include "Ostrel/Style/ControlActiveState.h"
#include "Ostrel/Foundation/Views/Jiggle.h"
#include "Ostrel/Foundation/Views/ViewModifiers.h"
#include "Ostrel/Foundation/VoiceQuality.h"
#include "Ostrel/Foundation/Corvale.h"
#include "TestSupport.h"

#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(ReviewAlert, ButtonsRunTheActionOnlyForReview)
{
    int runs = 0;
    // QPointer turns null when the box is deleted, which lets the test see that the alert disposes
    // of itself after closing. That happens later in the event loop, hence the waits.
    QPointer<QMessageBox> alert = reviewApp([&] { ++runs; });
    EXPECT_EQ(alert->text(), localized("review_question"));
    EXPECT_EQ(alert->informativeText(), localized("review_hint"));
    // Comparing with localized() alone would also pass for a missing translation, as both sides
    // would carry the same marker.
    EXPECT_FALSE(alert->text().endsWith("___not_localized"));
    auto* review = alert->findChild<QPushButton*>("reviewButton");
    auto* cancel = alert->findChild<QPushButton*>("cancelButton");
    ASSERT_TRUE(review && cancel);
    EXPECT_EQ(alert->defaultButton(), review);
    EXPECT_EQ(alert->escapeButton(), cancel);
    EXPECT_EQ(cancel->text(), localized("action_cancel"));
    alert->show();
    cancel->click();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return alert.isNull(); }));

    QPointer<QMessageBox> second = reviewApp([&] { ++runs; });
    second->show();
    second->findChild<QPushButton*>("reviewButton")->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return second.isNull(); }));
}

TEST(SmallHelpers, VoiceQualityNamesAndActiveStates)
{
    EXPECT_EQ(localizedName(VoiceQuality::standard), "");
    EXPECT_EQ(localizedName(VoiceQuality::enhanced), localized("enhanced"));
    EXPECT_EQ(localizedName(VoiceQuality::premium), localized("premium"));
    EXPECT_FALSE(localizedName(VoiceQuality::premium).isEmpty());
    // A number that matches no quality gives an empty name, the same as standard does.
    EXPECT_EQ(localizedName(9), "");
    EXPECT_TRUE(isActive(ControlActiveState::key));
    EXPECT_TRUE(isActive(ControlActiveState::active));
    EXPECT_FALSE(isActive(ControlActiveState::inactive));
}

TEST(ViewModifiers, HelpOffsetFormAndConditional)
{
    QLabel label("Glyph");
    conditionalHelp(&label, QString("A tip"));
    EXPECT_EQ(label.toolTip(), "A tip");
    conditionalHelp(&label, std::nullopt);
    // Passing no text removes the earlier tip instead of leaving it in place.
    EXPECT_TRUE(label.toolTip().isEmpty());

    label.move(10, 10);
    offset(&label, QPointF(5, -3));
    // The offset is added to the current position: 10 + 5 = 15 and 10 - 3 = 7.
    EXPECT_EQ(label.pos(), QPoint(15, 7));

    QWidget form;
    auto* layout = new QFormLayout(&form);
    conditionalFormStyleGrouped(layout);
    EXPECT_EQ(layout->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);

    int calls = 0;
    auto transform = [&](int v) { ++calls; return v * 2; };
    // The condition is passed as a function, and when it is false the value comes back without the
    // transform being called.
    EXPECT_EQ(applyIf(21, [] { return false; }, transform), 21);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(applyIf(21, [] { return true; }, transform), 42);
    EXPECT_EQ(calls, 1);
}

TEST(ViewModifiers, SnapshotAndPngAtTheSizeHint)
{
    QLabel label("Snapshot");
    label.setStyleSheet("background: rgb(255, 0, 0); color: white;");
    // This size is deliberately unlike the size hint. The snapshot must use the hint and then
    // leave the label at 300 × 7.
    label.resize(300, 7);
    const auto image = snapshot(&label);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), label.sizeHint());
    EXPECT_EQ(label.size(), QSize(300, 7));
    EXPECT_EQ(image->pixelColor(0, 0), QColor(255, 0, 0));
    const auto png = pngData(&label);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));

    testsupport::LogCapture capture;
    QWidget sizeless; // no size hint: nothing to render, nothing logged
    EXPECT_FALSE(snapshot(&sizeless));
    EXPECT_FALSE(pngData(&sizeless));
    EXPECT_TRUE(capture.lines("io.glyphary.ostrel.Extension View").isEmpty());
    EXPECT_FALSE(snapshot(nullptr));
}

TEST(Jiggle, RocksWhileOnAndComesBackToRest)
{
    Jiggle jiggle(4);
    EXPECT_TRUE(testsupport::propertiesWithoutOwnNotify(jiggle).isEmpty());
    jiggle.setActive(true);
    QVariantAnimation& animation = jiggle.animation();
    // In Qt a loop count of -1 means that the animation repeats until it is stopped.
    EXPECT_EQ(animation.loopCount(), -1);
    EXPECT_EQ(animation.duration(), 200); // 0.1 s out, 0.1 s back
    animation.setCurrentTime(100);
    EXPECT_NEAR(jiggle.angle(), 4, 1e-9);
    animation.setCurrentTime(50);
    EXPECT_NEAR(jiggle.angle(), 2, 1e-9); // half way out, eased
    // 75 ms into the way back the angle is past the halfway value of 2 but not yet at 0. The exact
    // figure depends on the easing, so only the range is checked.
    animation.setCurrentTime(175);
    EXPECT_GT(jiggle.angle(), 0);
    EXPECT_LT(jiggle.angle(), 2);
    // 700 ms is three full loops of 200 ms and 100 ms more, so the angle is at its peak again.
    animation.setCurrentTime(100 + 200 * 3); // the fourth swing, still going
    EXPECT_NEAR(jiggle.angle(), 4, 1e-9);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Running);

    // Switching off reuses the same animation for a single run that ends at 0. By 100 ms it has
    // arrived, and because its loops are now finite, it stops by itself.
    jiggle.setActive(false);
    EXPECT_EQ(animation.loopCount(), 1);
    EXPECT_EQ(animation.endValue().toDouble(), 0);
    animation.setCurrentTime(100);
    EXPECT_EQ(jiggle.angle(), 0);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped);
}
