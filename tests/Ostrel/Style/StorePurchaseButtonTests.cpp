/*
 * Checks a purchase button in two layers. The style's look function turns a label, a button state
 * and a sweep progress into plain values such as paddings, colours, suffix and trim range, so most
 * rules are tested without a widget. The progress runs from -1 to 0 and is derived from elapsed
 * time by sweepProgress. The widget tests then render the button, click it, and check that the
 * sweep starts and stops with visibility, the motion setting and the style's attention effect.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/StorePurchaseButton.h"
#include "Ostrel/Style/StorePurchaseButtonStyle.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using S = StorePurchaseButtonStyle;

namespace {
// The size and motion arguments overwrite what env carries. An environment that already has
// reduced motion loses it unless reduceMotion is passed as well.
ButtonState stateOf(const ViewEnvironment& env, bool pressed = false, ControlSize size = ControlSize::regular, bool reduceMotion = false)
{
    ButtonState s;
    s.environment = env;
    s.environment.controlSize = size;
    s.environment.reduceMotion = reduceMotion;
    s.pressed = pressed;
    return s;
}
} // namespace

TEST(StorePurchaseButtonStyle, PaddingsByControlSizeAndSuffixPosition)
{
    struct Case { ControlSize size; double trailing; double bottom; double horizontal; };
    const Case cases[] = {{ControlSize::mini, 4, 3, 8}, {ControlSize::small, 6, 4, 11}, {ControlSize::regular, 8, 5, 13}, {ControlSize::large, 10, 6, 16}};
    for (const auto& c : cases) {
        const S::Paddings p = S::paddings(c.size);
        EXPECT_EQ(p.verticalTrailing, c.trailing);
        EXPECT_EQ(p.verticalBottom, c.bottom);
        EXPECT_EQ(p.horizontal, c.horizontal);
        // The bottom column takes its smaller padding even without a suffix.
        const auto bottom = S(false, std::nullopt, S::SuffixPosition::bottom, false).look("Buy", stateOf(light(), false, c.size), -1);
        // QMarginsF takes left, top, right, bottom, so the horizontal value comes first and third.
        EXPECT_EQ(bottom.padding, QMarginsF(c.horizontal, c.bottom, c.horizontal, c.bottom));
        // No position given is exactly the trailing position.
        const auto unset = S(false, std::nullopt, std::nullopt, false).look("Buy", stateOf(light(), false, c.size), -1);
        EXPECT_EQ(unset.padding, QMarginsF(c.horizontal, c.trailing, c.horizontal, c.trailing));
        EXPECT_EQ(unset.suffixPosition, S::SuffixPosition::trailing);
    }
}

TEST(StorePurchaseButtonStyle, ContentPlateAndEdgeByState)
{
    const Color accent = colors::accentColorExcludingGraphite();
    struct Case {
        const char* name; bool purchased; bool pressed; ViewEnvironment env;
        const char* title; const char* plate; double opacity; double offset; bool checkmark;
    };
    // The plate column holds markers: empty stands for the accent, deep for its deep-pressed form
    // and lightGray for that app colour; other text is compared with the colour's description. A
    // purchase takes precedence for the plate, which stays light grey when pressed or inactive.
    // Pressing still halves the content's opacity then, but no longer moves it down by 0.5.
    const Case cases[] = {
        {"idle", false, false, light(), "Buy", "", 1, 0, false},
        {"pressed", false, true, light(), "Buy", "deep", 0.5, 0.5, false},
        {"inactive", false, false, light(ControlActiveState::inactive), "Buy", "system(gray)", 1, 0, false},
        {"bought", true, false, light(), "Purchased", "lightGray", 1, 0, true},
        {"bought pressed", true, true, light(), "Purchased", "lightGray", 0.5, 0, true},
        {"bought inactive", true, false, dark(ControlActiveState::inactive), "Purchased", "lightGray", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = S(true, QStringLiteral("Month"), S::SuffixPosition::trailing, c.purchased).look("Buy", stateOf(c.env, c.pressed), -0.5);
        EXPECT_EQ(l.title.toStdString(), c.title);
        EXPECT_EQ(l.showsCheckmark, c.checkmark);
        EXPECT_EQ(l.contentOpacity, c.opacity);
        EXPECT_EQ(l.contentOffsetY, c.offset);
        EXPECT_EQ(l.foreground, Color::system(SystemColor::white));
        // Converted to std::string because == on two char pointers would compare addresses and not
        // text.
        if (std::string(c.plate) == "") EXPECT_EQ(l.plate, accent);
        else if (std::string(c.plate) == "deep") EXPECT_EQ(l.plate, colors::accentColorExcludingGraphite(SystemEffect::deepPressed));
        else if (std::string(c.plate) == "lightGray") EXPECT_EQ(l.plate, colors::lightGray());
        else EXPECT_EQ(text(l.plate), c.plate);
        // The style is given the suffix Month in all six cases, so an empty one must result from
        // the purchase.
        EXPECT_EQ(l.suffix.isEmpty(), c.purchased) << "a bought button shows no label and no suffix";
        EXPECT_EQ(l.hasSweep, !c.purchased);
        EXPECT_EQ(l.glowOpacity, c.env.isInactive() ? 0 : 1);
    }
    const auto trailing = S(false, QStringLiteral("Month"), S::SuffixPosition::trailing, false).look("Buy", stateOf(light()), -1);
    // The trailing position adds the slash itself; the bottom position shows the bare text, drawn
    // closer by a negative spacing.
    EXPECT_EQ(trailing.suffix, "/ Month");
    EXPECT_EQ(trailing.suffixSpacing, 4);
    EXPECT_EQ(trailing.suffixFont.weight, QFont::Normal);
    const auto bottom = S(false, QStringLiteral("Month"), S::SuffixPosition::bottom, false).look("Buy", stateOf(light()), -1);
    EXPECT_EQ(bottom.suffix, "Month");
    EXPECT_EQ(bottom.suffixSpacing, -2);
    EXPECT_EQ(bottom.suffixKerning, 0.1);
    EXPECT_EQ(bottom.suffixFont.pointSize, FontSpec::textStyle(TextStyle::caption).pointSize);
    EXPECT_TRUE(bottom.font.monospacedDigits);
    EXPECT_EQ(bottom.font, CustomRoundButtonStyle::font(ControlSize::regular).withMonospacedDigits());

    // The edge's shades swap between light and dark.
    const auto lightEdge = S(false, std::nullopt, std::nullopt, false).look("Buy", stateOf(light()), -1).edge;
    const auto darkEdge = S(false, std::nullopt, std::nullopt, false).look("Buy", stateOf(dark()), -1).edge;
    // Joining the descriptions checks the number, order and value of the shades in one comparison.
    // Light mode has its strongest shade, 0.18, last; dark mode has it in the first two places.
    QStringList l, d;
    for (const auto& c : lightEdge) l << c.description();
    for (const auto& c : darkEdge) d << c.description();
    EXPECT_EQ(l.join(' ').toStdString(),
        "asset(storePurchaseButtonStrokeColor).opacity(0.06) asset(storePurchaseButtonStrokeColor).opacity(0.06) asset(storePurchaseButtonStrokeColor).opacity(0.18)");
    EXPECT_EQ(d.join(' ').toStdString(),
        "asset(storePurchaseButtonStrokeColor).opacity(0.18) asset(storePurchaseButtonStrokeColor).opacity(0.18) asset(storePurchaseButtonStrokeColor).opacity(0.06)");
}

TEST(StorePurchaseButtonStyle, SweepAndGlowFollowMotionSettings)
{
    const S style(true, std::nullopt, std::nullopt, false);
    struct Case { double p; double from; double to; double opacity; double blur; };
    // The expected values follow from p: the trim runs from -p to -1.5 * p, the blur is -3 * p,
    // and the opacity is 0.5 - p but at most 1. For p = -0.2 that gives 0.2 to 0.3, a blur of 0.6
    // and an opacity of 0.7.
    const Case cases[] = {{-1, 1, 1.5, 1, 3}, {-0.5, 0.5, 0.75, 1, 1.5}, {-0.2, 0.2, 0.3, 0.7, 0.6}, {0, 0, 0, 0.5, 0}};
    for (const auto& c : cases) {
        const auto l = style.look("Buy", stateOf(light()), c.p);
        EXPECT_DOUBLE_EQ(l.sweepFrom, c.from);
        EXPECT_DOUBLE_EQ(l.sweepTo, c.to);
        EXPECT_NEAR(l.sweepOpacity, c.opacity, 1e-9);
        EXPECT_NEAR(l.sweepBlurRadius, c.blur, 1e-9);
        EXPECT_EQ(l.sweepWidth, 4);
    }
    // At the start the trim lies wholly beyond the outline's end, and at the end it has shrunk to nothing.
    const QPainterPath pill = S::pill(QRectF(0, 0, 100, 30));
    EXPECT_TRUE(S::trimmedPath(pill, 1, 1.5).isEmpty());
    EXPECT_TRUE(S::trimmedPath(pill, 0, 0).isEmpty());
    // A quarter of the outline should remain. The tolerance is a whole unit because lengths along
    // the curved ends are approximated.
    EXPECT_NEAR(S::trimmedPath(pill, 0.5, 0.75).length(), pill.length() * 0.25, 1.0);

    // The style asks for the attention effect, yet the reduced motion setting wins and removes
    // both glow and sweep.
    const auto reduced = style.look("Buy", stateOf(light(), false, ControlSize::regular, true), -0.5);
    EXPECT_FALSE(reduced.hasGlow);
    EXPECT_FALSE(reduced.hasSweep);
    EXPECT_FALSE(style.tracksPointer(reduced.edge.isEmpty() ? ViewEnvironment() : stateOf(light(), false, ControlSize::regular, true).environment));
    // No animation at all is returned here, rather than a shorter one.
    EXPECT_FALSE(style.hoverAnimation(stateOf(light(), false, ControlSize::regular, true).environment));
    EXPECT_EQ(style.hoverAnimation(light()), AnimationSpec::easeOut());
    EXPECT_FALSE(S(false, std::nullopt, std::nullopt, false).look("Buy", stateOf(light()), -0.5).hasSweep);

    // The sweep waits 1.6 s at -1 and runs to 0 over 1.1 s, every 2.7 s.
    EXPECT_EQ(StorePurchaseButton::sweepProgress(0), -1);
    EXPECT_EQ(StorePurchaseButton::sweepProgress(1.59), -1);
    // 2.15 s is 0.55 s into the run of 1.1 s, so half of the way from -1 to 0 is done.
    EXPECT_NEAR(StorePurchaseButton::sweepProgress(2.15), -0.5, 1e-6);
    EXPECT_NEAR(StorePurchaseButton::sweepProgress(2.6999), 0, 1e-3);
    EXPECT_EQ(StorePurchaseButton::sweepProgress(2.7), -1) << "each repetition starts again at -1";
}

TEST(StorePurchaseButton, ClickingDimsWhilePressedAndTheBoughtStateIsLightGrey)
{
    Animator::TestMode testMode;
    auto style = std::make_shared<S>(true, QStringLiteral("Year"), S::SuffixPosition::trailing, false);
    StorePurchaseButton buy(style, QStringLiteral("Buy 4,99 €"));
    // The button isn't in a layout, so it has to be given its size before it is rendered and
    // clicked.
    buy.resize(buy.sizeHint());
    setEnvironment(&buy, ColorScheme::light);
    EXPECT_EQ(buy.accessibleName(), "Buy 4,99 €");
    // The expected height is built from the font's own metrics, so it holds for whichever font the
    // system supplies.
    const double label = QFontMetricsF(CustomRoundButtonStyle::font(ControlSize::regular).font()).height();
    EXPECT_EQ(buy.sizeHint().height(), int(std::ceil(label + 16 + 1.5))) << "regular padding 8 above and below the label, and the shadow";
    QSignalSpy clicked(&buy, &QAbstractButton::clicked);
    // Row 3 lies within the top padding of 8, above the label, so the pixel shows the plate and
    // not a letter.
    const QColor plateColour = QColor(render(&buy).pixel(buy.width() / 2, 3));
    QTest::mousePress(&buy, Qt::LeftButton, {}, buy.rect().center());
    EXPECT_TRUE(buy.state().pressed);
    // Rendered between press and release, since the pressed colour exists just for that time.
    const QColor pressedColour = QColor(render(&buy).pixel(buy.width() / 2, 3));
    EXPECT_NE(pressedColour, plateColour) << "the plate takes the deep-pressed accent";
    QTest::mouseRelease(&buy, Qt::LeftButton, {}, buy.rect().center());
    EXPECT_EQ(clicked.count(), 1);

    // The label passed in is still Buy; the purchased flag makes the button show and announce
    // Purchased instead.
    StorePurchaseButton bought(std::make_shared<S>(true, std::nullopt, std::nullopt, true), QStringLiteral("Buy"));
    bought.resize(bought.sizeHint());
    setEnvironment(&bought, ColorScheme::light);
    bought.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(bought.accessibleName(), "Purchased") << "named by what it shows, also after it is laid out";
    const QColor grey = colors::lightGray().resolve(light());
    // Column 6 lies within the left padding of 13, in front of the checkmark and title, so the
    // plate's colour is read there.
    const QColor drawn = QColor(render(&bought).pixel(6, bought.height() / 2));
    // The channels may differ by up to 12 of 255 levels, so the drawn plate needn't match the
    // resolved colour exactly.
    EXPECT_NEAR(drawn.red(), grey.red(), 12);
    EXPECT_NEAR(drawn.green(), grey.green(), 12);
    EXPECT_NEAR(drawn.blue(), grey.blue(), 12);
}

TEST(StorePurchaseButton, TheSweepRunsWhileShownUnlessMotionIsReduced)
{
    auto style = std::make_shared<S>(true, std::nullopt, std::nullopt, false);
    StorePurchaseButton button(style, QStringLiteral("Buy"));
    button.resize(button.sizeHint());
    EXPECT_FALSE(button.isSweeping());
    button.show();
    EXPECT_TRUE(button.isSweeping());
    // The sweep rests at -1 for its first 1.6 s, so this value holds right after showing.
    EXPECT_EQ(button.startEffectPercentage(), -1);
    // The last argument turns on reduced motion. Leaving it out below turns it off, and the sweep
    // must resume without the button being shown again.
    setEnvironment(&button, ColorScheme::light, ControlActiveState::key, true);
    EXPECT_FALSE(button.isSweeping());
    setEnvironment(&button, ColorScheme::light);
    EXPECT_TRUE(button.isSweeping());
    button.hide();
    // A hidden button must not keep its animation running.
    EXPECT_FALSE(button.isSweeping());

    // Differs from the first button in the attention argument alone, so that is what keeps the
    // sweep from starting.
    StorePurchaseButton quiet(std::make_shared<S>(false, std::nullopt, std::nullopt, false), QStringLiteral("Buy"));
    quiet.show();
    EXPECT_FALSE(quiet.isSweeping()) << "without the attention effect nothing runs";
}
