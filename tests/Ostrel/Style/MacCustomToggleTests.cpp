/*
 * Checks the custom switch from its static geometry and colour tables up to clicks, keys,
 * hovering, drawing and accessibility. A click changes the state and knob position of the switch
 * at once, but the value reaches the binding only after a delay that each new click restarts. The
 * interaction tests therefore use the test clock of the animator and a host that counts writes.
 * Animations are not watched frame by frame: the last request stored under a key is compared with
 * the expected motion. The binding seeds the switch when it is made and does not move it later.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/MacCustomToggle.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
ViewEnvironment sized(ViewEnvironment env, ControlSize size)
{
    env.controlSize = size;
    return env;
}

// Stands in for the owner of the setting. The value and the write counter are shared with the
// closures of the binding, and counting each write separately from the value reveals a repeated
// write of the same value.
struct Host {
    std::shared_ptr<bool> value = std::make_shared<bool>(false);
    std::shared_ptr<int> writes = std::make_shared<int>(0);
    Binding<bool> binding()
    {
        auto v = value;
        auto w = writes;
        return {[v] { return *v; }, [v, w](const bool& b) { *v = b; ++*w; }};
    }
};

// The centre comes from the current rectangle, so the widget must have its size before this is
// called.
void clickCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
} // namespace

TEST(MacCustomToggle, FrameSizeAndCheckMarkFollowTheControlSize)
{
    struct Case { ControlSize size; QSizeF frame; bool checkmark; double fontSize; };
    const Case cases[] = {
        {ControlSize::mini, {37, 15}, false, 0},
        {ControlSize::small, {41, 17}, false, 0},
        {ControlSize::regular, {52, 24}, true, pointSize(TextStyle::caption)},
        {ControlSize::large, {63, 29}, true, pointSize(TextStyle::body)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MacCustomToggle::size(c.size), c.frame) << name(c.size).toStdString();
        // The look is taken with the switch on, and the check mark still depends on the size: mini
        // and small leave it out.
        const auto look = MacCustomToggle::look(true, false, sized(light(), c.size));
        EXPECT_EQ(look.showsCheckmark, c.checkmark) << name(c.size).toStdString();
        if (c.checkmark) {
            EXPECT_EQ(look.checkmarkFont, FontSpec::system(c.fontSize, QFont::Bold));
        }
    }
    // A size beyond large gets 52 by 23 and no check mark.
    EXPECT_EQ(MacCustomToggle::size(static_cast<ControlSize>(9)), QSizeF(52, 23));
    EXPECT_FALSE(MacCustomToggle::look(true, false, sized(light(), static_cast<ControlSize>(9))).showsCheckmark);
}

TEST(MacCustomToggle, KnobCoversSixtyFourPercentAndTravelsThirtySix)
{
    // The fill is the frame inset by 3.5 on each side: 52 by 24 becomes 45 by 17.
    const QRectF fill = MacCustomToggle::fillRect(QRectF(0, 0, 52, 24));
    EXPECT_EQ(fill, QRectF(3.5, 3.5, 45, 17));
    const auto off = MacCustomToggle::knobGeometry(fill, 0);
    const auto on = MacCustomToggle::knobGeometry(fill, 1);
    // 64 percent of 45 is 28.8, less a margin of 1 on both sides gives 26.8. The same margin turns
    // the height of 17 into 15 and the left edge of 3.5 into 4.5.
    EXPECT_NEAR(off.knob.width(), 26.8, 1e-9);
    EXPECT_NEAR(off.knob.height(), 15, 1e-9);
    EXPECT_NEAR(off.knob.left(), 4.5, 1e-9);
    // The travel is 16.2, which puts the knob at 20.7 when on. Its right edge is then 47.5, again
    // 1 inside the fill, which ends at 48.5. A change to either share has to keep the two adding
    // up to the full width.
    EXPECT_NEAR(on.knob.left() - off.knob.left(), 0.36 * 45, 1e-9);
    EXPECT_NEAR(off.checkmarkArea.width(), 0.38 * 45, 1e-9);
}

TEST(MacCustomToggle, ColoursTable)
{
    struct Case { bool on; bool hovering; ViewEnvironment env; std::string fill; std::string knob; std::string knobShadow; std::string rimBottom; };
    const auto darkIncreased = environment(ColorScheme::dark, ColorSchemeContrast::increased);
    // Hovering multiplies the opacity of the off fill by 1.3: 0.1 becomes 0.13 in light and 0.14
    // becomes 0.182 in dark. When on, the fill stays the accent and only the shadow and check mark
    // react. The knob is dimmed to 0.74 only when off in dark.
    const Case cases[] = {
        {false, false, light(), "system(black).opacity(0.1)", "asset(customSwitchKnobColor)", "asset(customSwitchKnobShadowColor).opacity(0.22)", "asset(customSwitchStrokeColor)"},
        {false, true, light(), "system(black).opacity(0.13)", "asset(customSwitchKnobColor)", "asset(customSwitchKnobShadowColor).opacity(0.28)", "asset(customSwitchStrokeColor)"},
        {false, false, dark(), "system(black).opacity(0.14)", "asset(customSwitchKnobColor).opacity(0.74)", "asset(customSwitchKnobShadowColor).opacity(0.22)", "asset(customSwitchStrokeColor).opacity(0)"},
        {false, true, dark(), "system(black).opacity(0.182)", "asset(customSwitchKnobColor).opacity(0.74)", "asset(customSwitchKnobShadowColor).opacity(0.28)", "asset(customSwitchStrokeColor).opacity(0)"},
        {true, false, dark(), "system(controlAccent)", "asset(customSwitchKnobColor)", "asset(customSwitchKnobShadowColor).opacity(0.44)", "asset(customSwitchStrokeColor).opacity(0)"},
        {true, true, light(), "system(controlAccent)", "asset(customSwitchKnobColor)", "asset(customSwitchKnobShadowColor).opacity(0.68)", "asset(customSwitchStrokeColor)"},
        // Increased contrast: no shadows, a one-colour rim.
        {true, true, darkIncreased, "system(controlAccent)", "asset(customSwitchKnobColor)", "system(clear)", "asset(customSwitchStrokeColor)"},
    };
    for (const auto& c : cases) {
        const auto look = MacCustomToggle::look(c.on, c.hovering, c.env);
        const std::string where = c.env.description().toStdString() + (c.on ? " on" : " off") + (c.hovering ? " hovering" : "");
        EXPECT_EQ(text(look.fill.first()), c.fill) << where;
        // The on state has a second fill colour, the accent with an effect, while the off state is
        // a single flat colour.
        EXPECT_EQ(look.fill.size(), c.on ? 2 : 1) << where;
        EXPECT_EQ(text(look.knob), c.knob) << where;
        EXPECT_EQ(text(look.knobShadow), c.knobShadow) << where;
        EXPECT_EQ(text(look.rimBottom), c.rimBottom) << where;
        // The strength of the check mark follows hovering alone; its colour is defined even in the
        // off state.
        EXPECT_EQ(text(look.checkmark), c.hovering ? "system(white).opacity(0.96)" : "system(white).opacity(0.84)") << where;
    }
    EXPECT_EQ(text(MacCustomToggle::look(true, false, light()).fill.last()), "system(controlAccent).effect(deepPressed)");
    const auto rest = MacCustomToggle::look(false, false, light());
    EXPECT_EQ(rest.cornerRadius, 5);
    EXPECT_EQ(rest.fillRadius, 3);
    EXPECT_EQ(rest.knobRadius, 2);
    EXPECT_EQ(rest.opacity, 1.0);
    auto disabled = light();
    disabled.isEnabled = false;
    EXPECT_EQ(MacCustomToggle::look(false, false, disabled).opacity, 0.54);
}

TEST(MacCustomToggle, ClickDrawsAtOnceAndWritesTheBindingAQuarterSecondAfterTheLastClick)
{
    // Time now moves through advanceTestClock, which lets the delay be checked to the millisecond.
    Animator::TestMode testMode;
    Host host;
    MacCustomToggle toggle(host.binding());
    toggle.resize(toggle.sizeHint());
    toggle.show();
    clickCentre(&toggle);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.knobTravel(), 1.0);
    // The switch already shows the new state while the host has not been told yet.
    EXPECT_EQ(*host.writes, 0);
    const auto on = Animator::lastRequest(QStringLiteral("toggle.knob"));
    // The request exists whether or not it animates; its motion is empty when the change is
    // immediate. Both are checked before the motion is read.
    ASSERT_TRUE(on && on->motion);
    EXPECT_EQ(*on->motion, MacCustomToggle::turnOnAnimation());

    // Three clicks 100 ms apart: one write, of the final value, 250 ms after the third.
    Animator::advanceTestClock(0.1);
    clickCentre(&toggle);
    const auto off = Animator::lastRequest(QStringLiteral("toggle.knob"));
    ASSERT_TRUE(off && off->motion);
    EXPECT_EQ(*off->motion, MacCustomToggle::turnOffAnimation());
    Animator::advanceTestClock(0.1);
    clickCentre(&toggle);
    EXPECT_TRUE(toggle.isOn());
    // The clicks came at 0, 0.1 and 0.2 s, so the clock is now at 0.449. A delay counted from the
    // first click would have written at 0.25, so no write here proves that each click restarts it.
    Animator::advanceTestClock(0.249);
    EXPECT_EQ(*host.writes, 0);
    // This passes the limit of 0.45 s by one millisecond.
    Animator::advanceTestClock(0.002);
    EXPECT_EQ(*host.writes, 1);
    EXPECT_TRUE(*host.value);
    // A full second more shows that the earlier clicks left no write of their own pending.
    Animator::advanceTestClock(1);
    EXPECT_EQ(*host.writes, 1);

    // The keyboard flips it too.
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle.isOn());
    // Exactly a quarter of a second is enough for the write.
    Animator::advanceTestClock(0.25);
    EXPECT_FALSE(*host.value);
}

TEST(MacCustomToggle, ReducedMotionFlipsWithoutAnimationAndABindingChangeDoesNotMoveTheKnob)
{
    Animator::TestMode testMode;
    Host host;
    *host.value = true;
    MacCustomToggle toggle(host.binding());
    EXPECT_TRUE(toggle.isOn()) << "seeded from the binding";
    // The fourth override is reduced motion; the others stay empty.
    setEnvironmentOverrides(&toggle, {std::nullopt, std::nullopt, std::nullopt, true, std::nullopt, std::nullopt});
    toggle.resize(toggle.sizeHint());
    toggle.show();
    clickCentre(&toggle);
    const auto request = Animator::lastRequest(QStringLiteral("toggle.knob"));
    ASSERT_TRUE(request);
    // Reduced motion still records a request under the same key, only without a motion, and the
    // state flips as usual.
    EXPECT_FALSE(request->motion);
    EXPECT_FALSE(toggle.isOn());
    *host.value = true; // changed elsewhere
    toggle.update();
    // The switch keeps its own state after construction, so a repaint does not read the binding
    // again.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggle.knobTravel(), 0.0);

    // Nor does the hover tint animate; without reduced motion it eases out over 0.12 s.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The events are sent straight to the widget, so the test does not depend on where the real
    // pointer is.
    QCoreApplication::sendEvent(&toggle, &enter);
    EXPECT_TRUE(toggle.isHovering());
    auto hover = Animator::lastRequest(QStringLiteral("toggle.hover"));
    ASSERT_TRUE(hover);
    EXPECT_FALSE(hover->motion);
    // An empty set of overrides lifts the reduced motion set above, so leaving animates again.
    setEnvironmentOverrides(&toggle, {});
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&toggle, &leave);
    // The variable holds the request of the enter event until it is fetched again.
    hover = Animator::lastRequest(QStringLiteral("toggle.hover"));
    ASSERT_TRUE(hover && hover->motion);
    EXPECT_EQ(*hover->motion, AnimationSpec::easeOut(0.12));
    EXPECT_FALSE(toggle.isHovering());
}

TEST(MacCustomToggle, DrawsTheAccentWhenOnAndFadesWhenDisabled)
{
    Animator::TestMode testMode;
    Host host;
    MacCustomToggle toggle(host.binding());
    setEnvironment(&toggle, ColorScheme::light);
    toggle.resize(toggle.sizeHint());
    // Rendered before the click, as the reference for the pixel that must change.
    const QImage off = render(&toggle);
    clickCentre(&toggle);
    const QImage on = render(&toggle);
    // The fill's leading end, left of the knob once it has moved right.
    const QPoint fillPoint(8, toggle.height() / 2);
    // The accent is resolved for this widget, so the expected colour comes from the same
    // environment as the drawn one.
    const QColor accent = Color::system(SystemColor::controlAccent).resolve(&toggle);
    const QColor drawn = on.pixelColor(fillPoint);
    EXPECT_NEAR(drawn.red(), accent.red(), 12);
    EXPECT_NEAR(drawn.blue(), accent.blue(), 12);
    EXPECT_NE(off.pixelColor(fillPoint), drawn);
    toggle.setEnabled(false);
    const QImage disabled = render(&toggle);
    // 255 times 0.54 is 137.7, cut to 137, with 4 allowed for rounding.
    EXPECT_NEAR(alphaAt(disabled, fillPoint.x(), fillPoint.y()), int(255 * 0.54), 4);
}

TEST(MacCustomToggle, ScreenReadersSeeACheckBoxWithItsState)
{
    Host host;
    MacCustomFormToggle row(host.binding(), QStringLiteral("Show Grid"));
    // The interface is fetched once, before the click, and must report the new state afterwards,
    // so the state is read live.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.toggle());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Show Grid");
    EXPECT_FALSE(accessible->state().checked);
    Animator::TestMode testMode;
    row.resize(300, 30);
    row.show();
    clickCentre(row.toggle());
    EXPECT_TRUE(accessible->state().checked);
    // The title leads, the switch trails.
    const auto* title = row.findChild<QLabel*>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Show Grid");
    EXPECT_LT(title->geometry().right(), row.toggle()->geometry().left());
    // The right edge of a QRect is its left plus its width minus 1, so a switch flush with the row
    // of 300 ends at 299.
    EXPECT_EQ(row.toggle()->geometry().right(), row.width() - 1);
}
