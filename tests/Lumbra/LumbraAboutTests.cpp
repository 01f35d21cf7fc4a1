// The about view's lines and widths, the about window's configuration, the
// bars, and the welcome page's name row and shadings.
#include "LumbraViewFixture.h"

#include "Lumbra/MacAboutCopyrightView.h"
#include "Lumbra/MacAboutView.h"
#include "Lumbra/MacAssistantBottomBarView.h"
#include "Lumbra/MacAssistantStepBackground.h"
#include "Lumbra/MacAssistantWelcomeStepView.h"
#include "Lumbra/MacSheetTitleBarView.h"
#include "Lumbra/MovingImageEffect.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace lumbratest;

namespace {
using LumbraAbout = LumbraFixture;
}

// The view is shown before it is measured, because the geometry checks below need a finished
// layout.
TEST_F(LumbraAbout, ShowsNameVersionBuildAndALineForEachLegalText)
{
    int reviews = 0;
    lumbra::MacAboutView about([&] { ++reviews; });
    about.show();
    EXPECT_EQ(about.width(), 340);
    EXPECT_EQ(about.header()->height(), 280);
    // The height must match the size hint, so the view fits its content with no spare or clipped
    // space.
    EXPECT_EQ(about.height(), about.sizeHint().height());
    EXPECT_EQ(about.nameLabel()->text(), "Glyphary");
    EXPECT_EQ(about.findChild<QLabel*>("versionTitle")->text(), "Version");
    // The expected version and build texts come from the same static helpers and the same bundle.
    // The test therefore checks that the labels are wired to them, and holds for whatever version
    // the bundle carries.
    EXPECT_EQ(about.findChild<QLabel*>("version")->text(), lumbra::MacAboutView::versionText(platform::Bundle::main()));
    EXPECT_EQ(about.buildLabel()->text(), lumbra::MacAboutView::buildText(platform::Bundle::main()));
    QStringList labels;
    for (auto* button : about.legalButtons()) labels << button->text();
    EXPECT_EQ(labels, (QStringList{"Terms of Use", "Privacy Policy", "Acknowledgements"}));
    // The footer spans the full width; the star sits in the top trailing corner.
    EXPECT_EQ(about.footer()->width(), 340);
    // In a view 340 wide, a left edge of at least 300 places the button within the last 40 pixels.
    EXPECT_GE(about.reviewButton()->geometry().left(), 300);
    EXPECT_EQ(about.reviewButton()->geometry().top(), 5);
    // The click runs the constructor's callback before it returns, so the counter can be read
    // without waiting.
    about.reviewButton()->click();
    EXPECT_EQ(reviews, 1);
}

TEST_F(LumbraAbout, LegalButtonsOpenTheirSheetsAndDoneClosesThem)
{
    QWidget window;
    // The view is a child of the window, and the sheet's button is then searched for from that
    // window.
    lumbra::MacAboutView about([] {}, platform::Bundle::main(), &window);
    window.show();
    about.legalButtons().first()->click();
    EXPECT_TRUE(about.presentsTermsOfUse());
    auto* done = window.findChild<QPushButton*>("done");
    ASSERT_NE(done, nullptr);
    done->click();
    // The sheet may close after the click has returned, so its state is polled for a limited time.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !about.presentsTermsOfUse(); }, 1000));
    // A second opening shows that closing the sheet reset its state and left the button usable.
    about.legalButtons().first()->click();
    EXPECT_TRUE(about.presentsTermsOfUse());
}

TEST_F(LumbraAbout, FallbackCopyrightAndTheFlippingLayers)
{
    // The year is optional: without one the digits disappear, while the sign and the sentence
    // stay.
    EXPECT_EQ(lumbra::MacAboutCopyrightView::fallbackCopyright(2024), "©2024. All rights reserved.");
    EXPECT_EQ(lumbra::MacAboutCopyrightView::fallbackCopyright(std::nullopt), "©. All rights reserved.");
    using V = lumbra::MacAboutCopyrightView;
    // At rest the text faces the viewer and the icon stands edge-on.
    EXPECT_EQ(V::textLayer(0, false).angle, 0);
    // The two layers stay a quarter turn apart: text at 0 with icon at -90 becomes text at 90 with
    // icon at 0. One faces the viewer while the other is edge-on.
    EXPECT_EQ(V::iconLayer(0, false).angle, -90);
    EXPECT_EQ(V::iconLayer(0, false).blur, 2);
    // Hovering turns them over; with reduced motion it only dims the text.
    EXPECT_EQ(V::textLayer(1, false).angle, 90);
    EXPECT_EQ(V::iconLayer(1, false).angle, 0);
    // The second argument is reduced motion. Both angles then keep their resting values, 0 and
    // -90, even at full hover, and the text's opacity of 0.5 is the feedback.
    EXPECT_EQ(V::textLayer(1, true).angle, 0);
    EXPECT_EQ(V::textLayer(1, true).opacity, 0.5);
    EXPECT_EQ(V::iconLayer(1, true).angle, -90);
}

TEST_F(LumbraAbout, WindowKeepsOnlyItsCloseButtonAndIsNotRestored)
{
    QWidget* window = lumbra::MacAboutView::makeAboutWindow([] {});
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A property that was never set reads as an invalid QVariant, which is not equal to false, so
    // the window has to set this one explicitly.
    EXPECT_EQ(window->property("restorable"), QVariant(false));
    window->show();
    EXPECT_EQ(window->width(), 340);
    // The window was made without a parent, so the test deletes it itself.
    delete window;
}

TEST_F(LumbraAbout, BarsKeepTheirHeightAndAnUntitledBarTakesNoSpace)
{
    lumbra::MacSheetTitleBarView titled(QStringLiteral("terms_of_use"));
    EXPECT_EQ(titled.height(), 52);
    EXPECT_EQ(titled.titleLabel()->text(), "Terms of Use");
    lumbra::MacSheetTitleBarView subtitled(QStringLiteral("terms_of_use"), QStringLiteral("privacy"));
    // A font sized in points reports a pixel size of -1. Requiring a positive value first makes
    // the comparison on the next line one of real pixel sizes.
    EXPECT_GT(subtitled.titleLabel()->font().pixelSize(), 0);
    EXPECT_LT(subtitled.titleLabel()->font().pixelSize(), titled.titleLabel()->font().pixelSize());
    lumbra::MacSheetTitleBarView untitled(std::nullopt, QStringLiteral("privacy"));
    // The second text is given here too, yet without a title the bar must still collapse.
    EXPECT_EQ(untitled.maximumHeight(), 0);
    lumbra::MacAssistantBottomBarView bar(nullptr, nullptr, new QPushButton("x"));
    bar.resize(580, 52);
    bar.show();
    EXPECT_EQ(bar.height(), 52);
    // QRect::right() is the last column inside the rectangle, left + width - 1. With a bar 580
    // wide and a margin of 10, that is column 569.
    EXPECT_EQ(bar.trailing()->geometry().right(), 580 - 10 - 1);
}

TEST_F(LumbraAbout, WelcomeNameRowAndTheShadingsFollowConfigurationAndAppearance)
{
    lumbra::Lumbra titled(lumbra::LumbraConfig(QStringLiteral("Glyph"), QStringLiteral("Pro"), "AppIconMac", "AppIconPhonePad"), timing());
    lumbra::MacAssistantWelcomeStepView withTitle(titled);
    // The name is rich text, and the non-breaking space keeps its two parts on one line.
    EXPECT_TRUE(withTitle.nameLabel()->text().startsWith("Glyph&nbsp;"));
    EXPECT_TRUE(withTitle.nameLabel()->text().contains("Pro"));
    EXPECT_EQ(withTitle.nameLabel()->toolTip(), "Glyphary") << "the tooltip is the bundle's name";
    EXPECT_EQ(withTitle.welcomeLabel()->text(), "Welcome to");
    EXPECT_EQ(withTitle.backButton(), nullptr);

    // With no configuration the name row falls back to the bundle's name.
    lumbra::Lumbra plain(std::nullopt, timing());
    lumbra::MacAssistantWelcomeStepView bundleName(plain);
    EXPECT_EQ(bundleName.nameLabel()->text(), "Glyphary");
    ASSERT_NE(bundleName.movingImage(), nullptr);
    EXPECT_EQ(bundleName.movingImage()->rotation(), 64);

    const auto light = lumbra::MacAssistantWelcomeStepView::maskColors(false);
    const auto dark = lumbra::MacAssistantWelcomeStepView::maskColors(true);
    // The tolerance absorbs rounding in the stored alpha: in 8 bits, 0.04 becomes 10/255, about
    // 0.039.
    EXPECT_NEAR(light.first().alphaF(), 0.2, 0.01);
    EXPECT_NEAR(light.last().alphaF(), 0.04, 0.01);
    EXPECT_NEAR(dark.first().alphaF(), 0.21, 0.01);
    // The dark mask ends fully transparent, which can be compared exactly, whereas the light one
    // keeps a trace of colour.
    EXPECT_EQ(dark.last().alpha(), 0);
    EXPECT_TRUE(lumbra::MacAssistantStepBackground::colors(false, true).isEmpty()) << "increased contrast draws nothing";
    EXPECT_EQ(lumbra::MacAssistantStepBackground::colors(false, false).size(), 4);
    EXPECT_EQ(lumbra::MacAssistantStepBackground::colors(true, false).size(), 2);
}
