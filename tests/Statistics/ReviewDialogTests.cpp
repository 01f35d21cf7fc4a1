/*
 * Drives the prompter with a fake clock to check its yearly limit, its single open dialog and the
 * effect of the two buttons. The dates of past showings live in the defaults store, and the
 * prompter counts them before it opens a dialog.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/ReviewDialog.h"
#include "Statistics/ReviewDialogPrompter.h"

#include <QPushButton>
#include <gtest/gtest.h>

using tamsel::ReviewDialogPrompter;

TEST(ReviewDialogPrompter, ShowsAtMostThreeTimesIn365Days)
{
    tamseltest::FakeClock clock;
    auto& defaults = tamseltest::defaultsStore();
    int rated = 0;
    ReviewDialogPrompter prompter(defaults, clock, [&] { ++rated; });

    struct Step { double advanceDays; bool shown; };
    // The steps land on days 0, 100, 200, 300, 364.9, 365.1 and 366.1. The first three fill the
    // limit; on day 365.1 the showing of day 0 has left the window, and the new one fills it
    // again.
    const Step steps[] = {{0, true}, {100, true}, {100, true}, {100, false}, {64.9, false}, {0.2, true}, {1, false}};
    int i = 0;
    for (const Step& step : steps) {
        clock.advance(step.advanceDays * 86400);
        EXPECT_EQ(prompter.mayShow(), step.shown) << "step " << i;
        prompter.requestReview();
        EXPECT_EQ(prompter.dialog() != nullptr, step.shown) << "step " << i;
        if (auto* dialog = prompter.dialog()) {
            EXPECT_TRUE(dialog->isVisible());
            dialog->notNowButton()->click();
            // The dialog closes with a delay, and one still open would get in the way of the next
            // step.
            testsupport::waitUntil([&] { return prompter.dialog() == nullptr; }, 1000);
        }
        ++i;
    }
    EXPECT_EQ(rated, 0);
    // Four dialogs were shown but three dates remain, so the date of day 0 was dropped.
    EXPECT_EQ(defaults.arrayValue(ReviewDialogPrompter::shownDatesKey)->size(), 3);
}

TEST(ReviewDialogPrompter, AcceptingOpensTheRatingPageAndAnOpenDialogIsNotStacked)
{
    tamseltest::FakeClock clock;
    auto& defaults = tamseltest::defaultsStore();
    int rated = 0;
    ReviewDialogPrompter prompter(defaults, clock, [&] { ++rated; });
    prompter.requestReview();
    auto* dialog = prompter.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->rateButton()->text(), QString("Rate Glyphary"));
    prompter.requestReview();
    EXPECT_EQ(prompter.dialog(), dialog);
    EXPECT_EQ(defaults.arrayValue(ReviewDialogPrompter::shownDatesKey)->size(), 1);
    dialog->rateButton()->click();
    EXPECT_EQ(rated, 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return prompter.dialog() == nullptr; }, 1000));
}
