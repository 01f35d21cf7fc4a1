/*
 * Checks how a grid cell's caption and selection ring look and how the ring pulses when its flag
 * flips. Most tests call static look functions with a state and an environment and compare the
 * resulting values, so no widget is needed. Others build the widgets to check sizes and painted
 * pixels. The pulse tests hold an Animator test mode, flip the flag, move the test clock by hand
 * and read the recorded requests. The test mode has to exist before the first flip, or the timing
 * would not follow that clock.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/MacGridItemCaption.h"
#include "Ostrel/Style/MacGridItemSelectionBorder.h"
#include "Platform/UserDefaults.h"

#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using S = ControlActiveState;

TEST(MacGridItemCaption, TextLookFollowsSelectionHoverAndWindow)
{
    struct Case { bool selected; bool hovered; S state; const char* textColor; };
    // Selection turns the text white only in a key or active window; in an inactive one it takes
    // the full primary colour. Without selection, hovering lifts the opacity from 0.8 to full
    // whatever the window state.
    const Case cases[] = {
        {false, false, S::key, "asset(readingTextPrimary).opacity(0.8)"},
        {false, false, S::inactive, "asset(readingTextPrimary).opacity(0.8)"},
        {false, true, S::key, "asset(readingTextPrimary)"},
        {false, true, S::inactive, "asset(readingTextPrimary)"},
        {true, false, S::key, "system(white)"},
        {true, true, S::active, "system(white)"},
        {true, false, S::inactive, "asset(readingTextPrimary)"},
        {true, true, S::inactive, "asset(readingTextPrimary)"},
    };
    for (const auto& c : cases) {
        for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            const auto env = environment(scheme, ColorSchemeContrast::standard, c.state);
            const auto look = MacGridItemCaption::look("A", 4, c.selected, c.hovered, env);
            const bool isLight = scheme == ColorScheme::light;
            EXPECT_EQ(text(look.textColor), c.textColor) << c.selected << c.hovered << int(c.state);
            // The shadow follows selection and scheme but not the window state, so a selected cell
            // in an inactive window keeps it.
            const double shadow = c.selected ? (isLight ? 0.14 : 0.28) : 0;
            // Without selection the colour is still black, at opacity 0, and the radius stays 3;
            // the opacity alone hides the shadow.
            EXPECT_EQ(look.textShadowColor, Color::system(SystemColor::black).opacity(shadow));
            EXPECT_EQ(look.textShadowRadius, 3);
            EXPECT_EQ(look.showsFill, c.selected);
            EXPECT_EQ(look.font.weight, isLight ? QFont::DemiBold : QFont::Bold);
        }
    }
}

TEST(MacGridItemCaption, FillBackingAndMetrics)
{
    const auto active = MacGridItemCaption::look("A", 5, true, false, light());
    EXPECT_EQ(text(active.fillColor), "system(controlAccent)");
    EXPECT_EQ(text(active.fillShadowColor), "system(controlAccent).opacity(0.28)");
    EXPECT_EQ(active.fillShadowRadius, 4);
    const auto activeDark = MacGridItemCaption::look("A", 5, true, false, dark());
    EXPECT_EQ(text(activeDark.fillShadowColor), "system(controlAccent).opacity(0.54)");
    EXPECT_EQ(activeDark.fillShadowRadius, 5);
    // In an inactive window the accent gives way to a neutral fill that contrasts with the scheme:
    // black on light, white on dark.
    EXPECT_EQ(text(MacGridItemCaption::look("A", 5, true, false, light(S::inactive)).fillColor), "system(black).opacity(0.16)");
    EXPECT_EQ(text(MacGridItemCaption::look("A", 5, true, false, dark(S::inactive)).fillColor), "system(white).opacity(0.24)");

    // The backing always shows the unselected depth.
    EXPECT_EQ(active.backing.depthLevel, VisualEffectView::DepthLevel::tertiary3);
    EXPECT_EQ(activeDark.backing.depthLevel, VisualEffectView::DepthLevel::primary1);
    // The product is 11.44 points, compared with a tiny tolerance because it is a floating-point
    // result.
    EXPECT_NEAR(active.font.pointSize, 13 * 0.88, 1e-9);
    EXPECT_EQ(active.font.design, FontDesign::monospaced);
    EXPECT_EQ(active.kerning, 0.1);
    // These paddings return in the sizing test below: 4 above and 4 below make the 8 taken off the
    // height, and the outer 6 on each side makes the 12 taken off the width.
    EXPECT_EQ(active.textPadding, QMarginsF(6, 4, 6, 4));
    EXPECT_EQ(active.outerHorizontalPadding, 6);
    EXPECT_EQ(MacGridItemCaption::captionText(std::nullopt), "unkown");

    // With the graphite accent the selected fill and the ring are the system blue.
    platform::UserDefaults::standard().set(QStringLiteral("AppleAccentColor"), -1);
    // The look is computed anew on each call, so the changed default shows at once. The ring swaps
    // its colour but keeps its opacity of 0.68.
    EXPECT_EQ(text(MacGridItemCaption::look("A", 5, true, false, light()).fillColor), "system(blue)");
    EXPECT_EQ(text(MacGridItemSelectionBorder::ringColor(true, false, light())), "system(blue).opacity(0.68)");
    // The defaults store is shared, so leaving the key set would turn the accent expected by later
    // tests into blue.
    platform::UserDefaults::standard().remove(QStringLiteral("AppleAccentColor"));
}

TEST(MacGridItemCaption, StaysOnOneLineAndSizesFromItsText)
{
    MacGridItemCaption caption(std::nullopt, 4, false, false);
    EXPECT_EQ(caption.caption(), "unkown");
    const QSize natural = caption.sizeHint();
    const auto look = caption.look();
    // Taking off the vertical text padding of 4 + 4 leaves the height of the text line itself.
    const double textHeight = natural.height() - 8;
    EXPECT_GT(textHeight, 8);
    caption.setCaption(QStringLiteral("LATIN CAPITAL LETTER A WITH A VERY LONG NAME INDEED"));
    EXPECT_GT(caption.sizeHint().width(), natural.width());
    EXPECT_EQ(caption.sizeHint().height(), natural.height()) << "one line whatever the length";
    caption.resize(80, caption.sizeHint().height());
    const QRectF capsule = MacGridItemCaption::capsuleRect(caption.look(), QRectF(caption.rect()));
    // The width given is far less than the long text wants, and the capsule follows the widget: 80
    // less 6 on each side is 68.
    EXPECT_NEAR(capsule.width(), 80 - 12, 0.5);
    EXPECT_EQ(look.cornerRadius, 4);
}

TEST(MacGridItemSelectionBorder, RingColourTable)
{
    struct Case { bool selected; bool hovered; bool reduceMotion; S state; const char* lightRing; const char* darkRing; };
    // Selection is decided first, so hover and reduced motion do not change a selected ring. Hover
    // alone shows a faint ring only in an active window without reduced motion. The remaining
    // cases keep a colour at opacity 0 instead of having none.
    const Case cases[] = {
        {true, false, false, S::key, "system(controlAccent).opacity(0.68)", "system(controlAccent).opacity(0.68)"},
        {true, true, true, S::active, "system(controlAccent).opacity(0.68)", "system(controlAccent).opacity(0.68)"},
        {true, false, false, S::inactive, "system(black).opacity(0.18)", "system(white).opacity(0.28)"},
        {false, true, false, S::key, "system(black).opacity(0.08)", "system(white).opacity(0.08)"},
        {false, true, false, S::inactive, "system(black).opacity(0)", "system(white).opacity(0)"},
        {false, true, true, S::key, "system(black).opacity(0)", "system(white).opacity(0)"},
        {false, false, false, S::key, "system(black).opacity(0)", "system(white).opacity(0)"},
    };
    for (const auto& c : cases) {
        auto l = light(c.state);
        auto d = dark(c.state);
        l.reduceMotion = d.reduceMotion = c.reduceMotion;
        EXPECT_EQ(text(MacGridItemSelectionBorder::ringColor(c.selected, c.hovered, l)), c.lightRing);
        EXPECT_EQ(text(MacGridItemSelectionBorder::ringColor(c.selected, c.hovered, d)), c.darkRing);
    }
}

TEST(MacGridItemSelectionBorder, RestAndPulseLooks)
{
    const auto rest = MacGridItemSelectionBorder::look(true, false, false, 8, 2, 3, light());
    EXPECT_EQ(rest.ringWidth, 3);
    EXPECT_EQ(text(rest.ringColor), "system(controlAccent).opacity(0.68)");
    // The shadow is the ring colour thinned once more: 0.68 * 0.16 = 0.1088.
    EXPECT_EQ(text(rest.ringShadowColor), "system(controlAccent).opacity(0.1088)");
    EXPECT_EQ(rest.ringShadowRadius, 4);
    // At rest the halo has no width, opacity or blur, so it is invisible until a pulse raises all
    // three.
    EXPECT_EQ(rest.haloWidth, 0);
    EXPECT_EQ(rest.haloOpacity, 0);
    EXPECT_EQ(rest.haloBlurRadius, 0);

    const auto pulse = MacGridItemSelectionBorder::look(true, false, true, 8, 2, 3, light());
    // The ring thins to 0.8 of its stroke during a pulse, 3 * 0.8 = 2.4, while the halo spreads to
    // 12.
    EXPECT_DOUBLE_EQ(pulse.ringWidth, 2.4);
    EXPECT_EQ(text(pulse.ringColor), "system(controlAccent).opacity(0.68).effect(deepPressed)");
    EXPECT_EQ(pulse.haloWidth, 12);
    EXPECT_EQ(pulse.haloOpacity, 0.28);
    EXPECT_EQ(pulse.haloBlurRadius, 1);
    EXPECT_EQ(text(pulse.haloColor), "system(controlAccent)");

    // A hover ring has a visible colour of its own at 0.08 but casts no shadow; that is kept for
    // selection.
    EXPECT_EQ(text(MacGridItemSelectionBorder::look(false, true, false, 8, 2, 3, light()).ringShadowColor), "system(black).opacity(0)");
}

TEST(MacGridItemSelectionBorder, RingIsDrawnOnlyWhenSelectedOrHovered)
{
    struct Case { bool selected; bool hovered; bool reduceMotion; bool drawn; };
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true}, {false, true, false, true}, {false, true, true, false}, {true, true, true, true},
    };
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const auto& c : cases) {
            MacGridItemSelectionBorder border(c.selected, c.hovered, false, 8, 2, 2);
            border.resize(60, 60);
            // The environment is set before rendering because the hover ring depends on reduced
            // motion.
            setEnvironment(&border, scheme, S::key, c.reduceMotion);
            const QImage image = render(&border);
            // The ring runs along the padded frame; the middle stays empty.
            EXPECT_EQ(maxAlpha(image, QRect(1, 28, 4, 4)) > 0, c.drawn) << c.selected << c.hovered << c.reduceMotion;
            EXPECT_EQ(alphaAt(image, 30, 30), 0);
        }
    }
    // This border is selected, so its colour is visible and the zero stroke is the one reason for
    // an empty image.
    MacGridItemSelectionBorder none(true, false, false, 8, 2, 0);
    none.resize(60, 60);
    EXPECT_EQ(maxAlpha(render(&none), QRect(0, 0, 60, 60)), 0) << "a stroke width of 0 draws nothing";
}

TEST(MacGridItemSelectionBorder, EachFlipPlaysOnePulseThatTogglesTwice)
{
    Animator::TestMode testMode;
    MacGridItemSelectionBorder border(true, false, false, 8, 2, 2);
    border.setShouldAnimate(true);
    EXPECT_TRUE(border.isAnimating());
    auto request = Animator::lastRequest(QStringLiteral("isAnimating"));
    // Both the request and its motion are optional and are dereferenced next, so the test stops
    // here if either is absent.
    ASSERT_TRUE(request && request->motion);
    EXPECT_EQ(*request->motion, MacGridItemSelectionPulse::inAnimation());
    EXPECT_EQ(request->to.toDouble(), 1.0);
    // The return step is due 0.18 s after the flip: at 0.17 s the pulse is still on, and 0.01 s
    // later it is off.
    Animator::advanceTestClock(0.17);
    EXPECT_TRUE(border.isAnimating());
    Animator::advanceTestClock(0.01);
    EXPECT_FALSE(border.isAnimating());
    request = Animator::lastRequest(QStringLiteral("isAnimating"));
    EXPECT_EQ(*request->motion, MacGridItemSelectionPulse::outAnimation());
    EXPECT_EQ(request->to.toDouble(), 0.0);

    // From true to false plays the same pulse; reduced motion does not stop it.
    setEnvironment(&border, ColorScheme::light, S::key, true);
    // Old requests are cleared so that the lookup below cannot find one left by the first pulse.
    Animator::clearRequests();
    border.setShouldAnimate(false);
    EXPECT_TRUE(border.isAnimating());
    EXPECT_EQ(*Animator::lastRequest(QStringLiteral("isAnimating"))->motion, MacGridItemSelectionPulse::inAnimation());
    Animator::advanceTestClock(0.2);
    EXPECT_FALSE(border.isAnimating());

    // Setting the same value again is no flip.
    border.setShouldAnimate(false);
    // A queued return step would show here, so zero proves that no second pulse began.
    EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
}

TEST(MacGridItemSelectionBorder, TwoQuickFlipsEndWhereTheyBegan)
{
    Animator::TestMode testMode;
    MacGridItemSelectionBorder border(false, false, false, 8, 2, 2);
    QList<bool> states;
    border.setShouldAnimate(true); // 0 s
    states << border.isAnimating();
    Animator::advanceTestClock(0.05);
    border.setShouldAnimate(false); // 0.05 s
    states << border.isAnimating();
    Animator::advanceTestClock(0.13); // 0.18 s: the first return
    states << border.isAnimating();
    Animator::advanceTestClock(0.05); // 0.23 s: the second return
    states << border.isAnimating();
    // Each flip toggles the state at once and again 0.18 s later, so returns fall at 0.18 s and
    // 0.23 s. Steps toggle and do not set a fixed value: the second flip turns the state off, the
    // first return turns it on and the second turns it off. Four toggles end at the start value.
    EXPECT_EQ(states, (QList<bool>{true, false, true, false}));
    EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
}

TEST(MacGridItemSelectionPulse, APaintedGridPlaysOnePerCell)
{
    Animator::TestMode testMode;
    MacGridItemSelectionPulse first;
    MacGridItemSelectionPulse second;
    QList<double> progress;
    QObject::connect(&first, &MacGridItemSelectionPulse::progressChanged, [&](double p) { progress << p; });
    first.play();
    EXPECT_TRUE(first.isAnimating());
    EXPECT_FALSE(second.isAnimating());
    // Advancing by exactly the delay is enough, so a step due at the present moment is run.
    Animator::advanceTestClock(MacGridItemSelectionPulse::returnDelay);
    EXPECT_FALSE(first.isAnimating());
    // In test mode the progress jumps straight to each target, which gives two values and none in
    // between.
    EXPECT_EQ(progress, (QList<double>{1.0, 0.0}));
}

TEST(MacGridItemSelectionBorder, APendingReturnStepDiesWithTheBorder)
{
    Animator::TestMode testMode;
    {
        // The inner scope destroys the border while its return step is still waiting.
        MacGridItemSelectionBorder border(false, false, false, 8, 2, 2);
        border.setShouldAnimate(true);
    }
    Animator::advanceTestClock(1); // must not touch the destroyed border
    EXPECT_EQ(Animator::pendingDelayedSteps(), 0);
}
