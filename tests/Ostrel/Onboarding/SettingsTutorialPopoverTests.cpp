/*
 * Checks a popover that walks through illustrated steps: the index arithmetic behind it, the ways
 * a user can pick a step, and its placement under a control. The tests write PNG files to a
 * temporary directory, build the popover from them and drive it with simulated clicks and keys.
 * The selected index is the state that matters; tool tip, icon width and checked segment are read
 * back to see that they follow it.
 */
#include "Ostrel/Onboarding/SettingsTutorialPopover.h"
#include "TestSupport.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ostrel;
using Step = SettingsTutorialPopover::TutorialStep;

namespace {
// Three pictures of different widths, so the shown one tells which step is selected.
QList<Step> threeSteps(const QTemporaryDir& dir)
{
    QList<Step> steps;
    for (int i = 0; i < 3; ++i) {
        // The widths come out as 200, 250 and 300, which the icon size checks rely on.
        QImage picture(200 + 50 * i, 100, QImage::Format_ARGB32);
        picture.fill(QColor::fromHsv(120 * i, 200, 200));
        // The files vanish with the caller's directory object, so a test declares that before its
        // popover.
        const QString path = dir.filePath(QString("step%1.png").arg(i));
        picture.save(path);
        steps.append(Step(QString("Title %1").arg(i + 1), path));
    }
    return steps;
}
} // namespace

TEST(SettingsTutorialPopover, NextStepWrapsAndIndicesAreClamped)
{
    struct Case {
        int current, count, next;
    };
    // An index outside the range leads to 0. A bare (current + 1) % count would give 2 for 7 of 3
    // and -1 for -5 of 3, and would divide by zero for an empty list.
    const Case cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {0, 1, 0}, {0, 0, 0}, {7, 3, 0}, {-5, 3, 0}};
    for (const auto& c : cases) EXPECT_EQ(SettingsTutorialPopover::nextStep(c.current, c.count), c.next) << c.current << "/" << c.count;
    EXPECT_EQ(SettingsTutorialPopover::clampedStep(5, 3), 2);
    EXPECT_EQ(SettingsTutorialPopover::clampedStep(-1, 3), 0);
    EXPECT_EQ(SettingsTutorialPopover::clampedStep(4, 0), 0);

    EXPECT_EQ(Step("A", "a"), Step("A", "a"));
    EXPECT_NE(Step("A", "a"), Step("A", "b"));
    // Equal steps must hash alike, or a QHash or QSet could hold the same step twice.
    EXPECT_EQ(qHash(Step("A", "a")), qHash(Step("A", "a")));
}

TEST(SettingsTutorialPopover, ClicksAndSegmentsChooseTheStep)
{
    QTemporaryDir dir;
    SettingsTutorialPopover popover("Turn on the hot key", threeSteps(dir), 2);
    popover.show();
    EXPECT_EQ(popover.width(), 540);
    EXPECT_EQ(popover.stepStripText(), QString("Title 1 → Title 2 → Title 3"));
    EXPECT_EQ(popover.findChild<QLabel*>("tutorialStepStrip")->text(), popover.stepStripText());
    ASSERT_EQ(popover.segments().size(), 3);
    EXPECT_EQ(popover.selectedStep(), 2);
    EXPECT_TRUE(popover.segments().at(2)->isChecked());
    QToolButton* picture = popover.pictureButton();
    EXPECT_EQ(picture->toolTip(), "Title 3");
    // 300 is the width of the third picture, so the icon really belongs to index 2 and not just
    // the tool tip.
    EXPECT_EQ(picture->iconSize().width(), 300);
    EXPECT_EQ(popover.segments().at(0)->accessibleName(), "Step 1 of 3: Title 1");

    // A click on the picture after the last step goes back to the first.
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_EQ(popover.selectedStep(), 0);
    EXPECT_EQ(picture->toolTip(), "Title 1");
    EXPECT_EQ(picture->iconSize().width(), 200);
    EXPECT_TRUE(popover.segments().at(0)->isChecked());
    // A segment chooses its step directly.
    QTest::mouseClick(popover.segments().at(1), Qt::LeftButton, {}, popover.segments().at(1)->rect().center());
    EXPECT_EQ(popover.selectedStep(), 1);
    EXPECT_EQ(picture->toolTip(), "Title 2");
    // The keyboard: Space on the picture, arrows between segments.
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(popover.selectedStep(), 2);
    // The arrows wrap at both ends: Right goes from 2 to 0, and Left goes from 0 back to 2.
    QTest::keyClick(&popover, Qt::Key_Right);
    EXPECT_EQ(popover.selectedStep(), 0);
    QTest::keyClick(&popover, Qt::Key_Left);
    EXPECT_EQ(popover.selectedStep(), 2);
}

TEST(SettingsTutorialPopover, EmptyOrOutOfRangeStepsNeverBreakThePanel)
{
    SettingsTutorialPopover empty("Nothing yet", {}, 3);
    empty.show();
    EXPECT_EQ(empty.selectedStep(), 0);
    EXPECT_TRUE(empty.segments().isEmpty());
    EXPECT_EQ(empty.pictureButton(), nullptr);
    // With no steps there is no valid index, so every way of moving has to leave the selection at
    // 0.
    empty.advance();
    empty.setSelectedStep(5);
    QTest::keyClick(&empty, Qt::Key_Right);
    EXPECT_EQ(empty.selectedStep(), 0);

    QTemporaryDir dir;
    SettingsTutorialPopover beyond("Too far", threeSteps(dir), 9);
    EXPECT_EQ(beyond.selectedStep(), 2);
    SettingsTutorialPopover before("Too early", threeSteps(dir), -4);
    EXPECT_EQ(before.selectedStep(), 0);
    // A single step stays at 0; a missing picture leaves the button empty.
    SettingsTutorialPopover single("One", {Step("Only", dir.filePath("missing.png"))}, 0);
    single.show();
    QTest::mouseClick(single.pictureButton(), Qt::LeftButton, {}, single.pictureButton()->rect().center());
    EXPECT_EQ(single.selectedStep(), 0);
    EXPECT_TRUE(single.pictureButton()->icon().isNull());
}

TEST(SettingsTutorialPopover, ShowsAsAPopupUnderItsControl)
{
    QTemporaryDir dir;
    QWidget host;
    host.resize(600, 400);
    auto* anchor = new QPushButton("Help", &host);
    anchor->setGeometry(250, 20, 100, 30);
    host.show();
    // The host owns the popover and deletes it when the test ends.
    auto* popover = new SettingsTutorialPopover("Turn on the hot key", threeSteps(dir), 0, &host);
    popover->showAnchored(anchor);
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(popover->isVisible());
    // The middle of the button's lower edge, local point (50, 30), in screen coordinates, because
    // a popup's geometry is given on the screen.
    const QPoint anchorBottom = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    // Integer rectangle centres round, hence the small tolerance.
    EXPECT_NEAR(popover->geometry().center().x(), anchorBottom.x(), 2);
    EXPECT_GE(popover->geometry().top(), anchorBottom.y());
    QTest::keyClick(popover, Qt::Key_Escape);
    EXPECT_FALSE(popover->isVisible());
}
