/*
 * Tests two views at two levels: first the static look() functions, which turn a state and an
 * environment into plain values, then real widgets rendered to images. The tables fix the numbers;
 * the widget tests show that hovering, targeting and the reduced motion setting lead to those
 * looks and ask the Animator for the right motion. Animator::TestMode has to be alive while
 * requests are read back by label. The last test runs without it, because it waits for the dashes
 * to move in real time.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/ContentBox.h"
#include "Ostrel/Style/MacDropletDropZoneView.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using L = BackgroundLevelColor;

namespace {
ViewEnvironment increased(ColorScheme scheme) { return environment(scheme, ColorSchemeContrast::increased); }

// The events are sent straight to the widget, so hovering does not depend on where the real
// pointer is, and the handler has finished when this returns.
void hover(QWidget* widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}
} // namespace

TEST(ContentBox, BorderAndShadowTable)
{
    // hoverEffect says whether the box reacts to the pointer and hovering whether the pointer is
    // over it. Standard contrast needs both for a stronger look: tertiary in dark goes from 0.08
    // and 0.1 to 0.12 and 0.15, and its shadow from 0.04 to 0.12.
    struct Case { L level; bool hoverEffect; bool hovering; ViewEnvironment env; const char* top; const char* bottom; const char* shadow; double width; };
    const Case cases[] = {
        {L::secondary, true, false, dark(), "system(primary).opacity(0.07)", "system(primary).opacity(0.11)", "system(primary).opacity(0.04)", 1},
        {L::secondary, true, false, light(), "system(primary).opacity(0.09)", "system(primary).opacity(0.15)", "system(primary).opacity(0.04)", 1},
        {L::tertiary, true, false, light(), "system(primary).opacity(0.06)", "system(primary).opacity(0.08)", "system(primary).opacity(0.04)", 1},
        {L::tertiary, true, false, dark(), "system(primary).opacity(0.08)", "system(primary).opacity(0.1)", "system(primary).opacity(0.04)", 1},
        {L::primary, true, false, dark(), "system(primary).opacity(0.11)", "system(primary).opacity(0.15)", "system(primary).opacity(0.04)", 1},
        {L::quinternary, true, true, dark(), "system(primary).opacity(0.14)", "system(primary).opacity(0.22)", "system(primary).opacity(0.12)", 1},
        {L::tertiary, true, true, dark(), "system(primary).opacity(0.12)", "system(primary).opacity(0.15)", "system(primary).opacity(0.12)", 1},
        {L::quaternary, true, true, light(), "system(primary).opacity(0.16)", "system(primary).opacity(0.2)", "system(primary).opacity(0.12)", 1},
        // Without a hover effect hovering changes nothing under standard contrast ...
        {L::secondary, false, true, light(), "system(primary).opacity(0.09)", "system(primary).opacity(0.15)", "system(primary).opacity(0.04)", 1},
        // ... and increased contrast: no shadow, one secondary colour, 2 points while hovered whatever the effect.
        {L::secondary, false, true, increased(ColorScheme::light), "system(secondary)", "system(secondary)", "system(clear)", 2},
        {L::primary, true, false, increased(ColorScheme::dark), "system(secondary)", "system(secondary)", "system(clear)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env.description().toStdString() + " " + std::to_string(int(c.level)) + (c.hovering ? " hovering" : ""));
        const auto look = ContentBox::look(c.level, std::nullopt, c.hoverEffect, c.hovering, c.env);
        EXPECT_EQ(text(look.borderTop), c.top);
        EXPECT_EQ(text(look.borderBottom), c.bottom);
        EXPECT_EQ(text(look.shadowColor), c.shadow);
        EXPECT_EQ(look.borderWidth, c.width);
        // Radius, offset and fill are the same for all rows, including those with increased
        // contrast, where the shadow is hidden by its clear colour and not by a zero radius.
        EXPECT_EQ(look.shadowRadius, 2);
        EXPECT_EQ(look.shadowOffset, QPointF(0, 1.5));
        EXPECT_EQ(look.fill, colorView(c.level));
    }
    EXPECT_EQ(ContentBox::look(L::primary, images::Pattern::dots, false, false, light()).pattern, images::Pattern::dots);
    EXPECT_EQ(ContentBox::look(L::primary, images::Pattern::dots, false, false, light()).patternOverhang, 1.5);
}

TEST(ContentBox, HoverEasesInAndReducedMotionIgnoresThePointer)
{
    // Declared before the box so that it outlives it. The hovered image is rendered below without
    // waiting for the 0.11 seconds to pass.
    Animator::TestMode testMode;
    ContentBox box(12, std::nullopt, L::secondary, true);
    box.resize(80, 60);
    setEnvironment(&box, ColorScheme::light);
    const QImage idle = render(&box);
    hover(&box, true);
    EXPECT_TRUE(box.isHovering());
    ASSERT_TRUE(Animator::lastRequest("hover"));
    EXPECT_EQ(Animator::lastRequest("hover")->motion, AnimationSpec::easeIn(0.11));
    // Pixel (40, 0) is halfway along the top edge of the 80 pixel wide box, far from the corners
    // with their radius of 12.
    const QImage hovered = render(&box);
    // The border line at the top edge darkens while hovered.
    EXPECT_LT(qGray(hovered.pixel(40, 0)), qGray(idle.pixel(40, 0)));

    // Reduce motion switched on while hovered keeps the hovered look until the pointer leaves with it off.
    setEnvironment(&box, ColorScheme::light, ControlActiveState::key, true);
    hover(&box, false);
    EXPECT_TRUE(box.isHovering());
    setEnvironment(&box, ColorScheme::light);
    // The first leave was ignored, so another one has to be sent to clear the hovered state.
    hover(&box, false);
    EXPECT_FALSE(box.isHovering());

    // Increased contrast changes at once.
    EnvironmentOverrides o;
    o.colorScheme = ColorScheme::dark;
    o.colorSchemeContrast = ColorSchemeContrast::increased;
    setEnvironmentOverrides(&box, o);
    hover(&box, true);
    // The change is still requested, but without a motion. The overrides set scheme and contrast
    // and leave reduced motion unset, so the contrast alone is what removes the easing.
    EXPECT_FALSE(Animator::lastRequest("hover")->motion);
}

TEST(ContentBox, PatternTilesFillTheRoundedPanel)
{
    ContentBox plain(16, std::nullopt, L::primary, false);
    ContentBox patterned(16, images::Pattern::chess8Opaque, L::primary, false);
    for (auto* b : {&plain, &patterned}) {
        // Equal size and scheme leave the pattern as the one difference between the two images.
        b->resize(64, 64);
        setEnvironment(b, ColorScheme::light);
    }
    const QImage a = render(&plain);
    const QImage b = render(&patterned);
    EXPECT_NE(a.pixel(20, 20), b.pixel(20, 20)) << "the pattern covers the fill";
    // With a radius of 16 the pixel at (0, 0) lies outside the arc. The limit of 40 instead of 0
    // leaves room for the soft shadow around the panel.
    EXPECT_LT(qAlpha(b.pixel(0, 0)), 40) << "the rounded corner clips the tiles";
    EXPECT_EQ(qAlpha(b.pixel(32, 30)), 255);
}

using O = MacDropletDropZoneView::Outline;

TEST(MacDropletDropZoneView, OutlineTable)
{
    // The second control value, 1.56, lies above 1, so the curve runs past its target before it
    // settles; the outlines briefly overshoot.
    const auto curve = [](double d) { return AnimationSpec::timingCurve(0.34, 1.56, 0.64, 1.0, d); };
    const Color accent = colors::accentColorExcludingGraphite();
    struct Case { O outline; bool targeted; ViewEnvironment env; Color color; double width; double opacity; double blur; AnimationSpec motion; };
    // Glow and ring lose their width as well as their opacity when not targeted, while the dashed
    // border stays 12 wide and just fades. Ring and dashes are sharp when shown and blurred by 5
    // when hidden, so they come into focus as they appear; the glow keeps its blur of 10. Dark
    // needs a stronger glow, 0.58 against 0.36.
    const Case cases[] = {
        {O::glow, true, light(), Color::system(SystemColor::black), 14, 0.36, 10, curve(0.16)},
        {O::glow, true, dark(), Color::system(SystemColor::black), 14, 0.58, 10, curve(0.16)},
        {O::glow, false, dark(), Color::system(SystemColor::black), 0, 0, 10, curve(0.16)},
        {O::ring, true, light(), accent, 8, 1, 0, curve(0.36)},
        {O::ring, false, light(), accent, 0, 0, 5, curve(0.36)},
        {O::dashedBorder, true, dark(), accent, 12, 1, 0, curve(0.36)},
        {O::dashedBorder, false, dark(), accent, 12, 0, 5, curve(0.36)},
    };
    for (const auto& c : cases) {
        const auto look = MacDropletDropZoneView::look(c.outline, c.targeted, c.env);
        SCOPED_TRACE(int(c.outline));
        EXPECT_EQ(look.color, c.color);
        EXPECT_EQ(look.lineWidth, c.width);
        // Allows a difference in the last few bits, which an opacity arrived at by arithmetic may
        // have.
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity);
        EXPECT_EQ(look.blurRadius, c.blur);
        EXPECT_EQ(look.animation, c.motion);
    }
    EXPECT_EQ(MacDropletDropZoneView::dashPattern(), (QList<qreal>{2, 2}));
}

TEST(MacDropletDropZoneView, DrawsNothingUntilTargetedAndFollowsEachCorner)
{
    Animator::TestMode testMode;
    // Just the second corner, the top right one, is rounded, so a single image can show a sharp
    // and a round corner side by side.
    MacDropletDropZoneView view(0, 40, 0, 0, false);
    view.resize(120, 90);
    setEnvironment(&view, ColorScheme::light);
    EXPECT_EQ(maxAlpha(render(&view), view.rect()), 0) << "nothing visible, though the view takes the space";
    EXPECT_EQ(view.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents)) << "the host receives the drag";

    QSignalSpy changed(&view, &MacDropletDropZoneView::dropZoneIsTargetedChanged);
    view.setDropZoneIsTargeted(true);
    EXPECT_EQ(changed.count(), 1);
    for (const char* label : {"glow", "ring", "dashedBorder"}) ASSERT_TRUE(Animator::lastRequest(label)) << label;
    // 160 and 360 milliseconds are the 0.16 and 0.36 seconds of the outline table.
    EXPECT_EQ(Animator::lastRequest("glow")->motion->durationMs(), 160);
    EXPECT_EQ(Animator::lastRequest("ring")->motion->durationMs(), 360);
    const QImage targeted = render(&view);
    // The sharp top-left corner of the track (7 points in) is covered by the ring; the round top-right corner is not.
    EXPECT_GT(qAlpha(targeted.pixel(8, 8)), 200);
    // The track's top right arc has its centre at (73, 47) and radius 40. This pixel is about 54
    // from that centre, so 14 outside the arc and beyond half the ring's width of 8 and half the
    // dashes' width of 12; what remains is glow.
    EXPECT_LT(qAlpha(targeted.pixel(111, 8)), 60);
    EXPECT_GT(qAlpha(targeted.pixel(60, 8)), 200) << "the edge is lit";
    // The track is inset by 7 on each side: 120 - 14 = 106 wide and 90 - 14 = 76 high.
    EXPECT_EQ(view.shape().boundingRect(), QRectF(7, 7, 106, 76));
    EXPECT_EQ(qAlpha(targeted.pixel(60, 45)), 0) << "the middle stays clear";
    EXPECT_FALSE(view.accessibleDescription().isEmpty());

    // Reduced motion switches the outlines at once.
    setEnvironment(&view, ColorScheme::light, ControlActiveState::key, true);
    view.setDropZoneIsTargeted(false);
    EXPECT_FALSE(Animator::lastRequest("ring")->motion);
    // Rendered straight after the change: with reduced motion the outlines have to be gone at
    // once, not fading.
    EXPECT_EQ(maxAlpha(render(&view), view.rect()), 0);
}

TEST(MacDropletDropZoneView, TheDashesKeepMovingWhileShown)
{
    MacDropletDropZoneView view(8, 8, 8, 8, true);
    view.resize(100, 60);
    view.show();
    const double start = view.dashPhase();
    // The phase moves downwards, so the wait is for a fall of more than 0.5 and not for just any
    // change.
    QTRY_VERIFY(view.dashPhase() < start - 0.5);
    const QImage first = render(&view);
    // A changing phase is not enough; this shows that it also reaches the painted picture.
    QTRY_VERIFY(render(&view) != first);
    view.hide();
    // Read after hiding, so a step taken just before does not count. The 50 milliseconds then give
    // a timer that is still running the time to move the phase.
    const double hidden = view.dashPhase();
    QTest::qWait(50);
    EXPECT_EQ(view.dashPhase(), hidden) << "the dashes rest while the view is not on screen";
}
