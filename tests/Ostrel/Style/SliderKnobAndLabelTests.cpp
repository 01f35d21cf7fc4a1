/*
 * Checks that changing numbers don't make a control jump, and how a slider knob looks and reacts
 * to the pointer. Digits are measured in cells as wide as the widest digit, and both the knob and
 * the width-sharing labels are tested for the steadiness this brings. The knob's colours come from
 * a static look function that needs no widget, so they are compared as a table; hovering and
 * drawing are then tested on real widgets. Labels that share one SharedWidth raise it to the
 * widest text among them, and it doesn't go down again.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/MacCustomSliderKnob.h"
#include "Ostrel/Style/MonoWidthControlLabel.h"
#include "Ostrel/Style/MonospacedDigits.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;

namespace {
// Sends the event straight to the widget and returns once it is handled, so a test needs neither
// the real pointer nor an event loop run.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &event);
}
void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}
} // namespace

TEST(MonospacedDigits, EveryDigitTakesTheWidestDigitsCell)
{
    QFont font = FontSpec::system(13).font();
    const double cell = widestDigitAdvance(font);
    const QFontMetricsF metrics(font);
    for (char c = '0'; c <= '9'; ++c) EXPECT_LE(metrics.horizontalAdvance(QChar(c)), cell);
    EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, "111"), monospacedDigitsWidth(font, "888"));
    EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, "1"), cell);
    // Digits take a cell each, while the space and the percent sign keep their natural advance.
    EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, "12 %"), 2 * cell + metrics.horizontalAdvance(" %"));
    EXPECT_EQ(monospacedDigitsWidth(font, ""), 0);
}

TEST(MacCustomSliderKnob, InnerRadiusSizeAndLookTable)
{
    EXPECT_EQ(MacCustomSliderKnob::innerCornerRadius(6), 4.2);
    EXPECT_EQ(MacCustomSliderKnob::innerCornerRadius(5), 3.5);
    // The factor is 0.7 and the result is rounded to one decimal: 7.5 * 0.7 = 5.25 becomes 5.3.
    // The rounding also makes these exact comparisons of doubles possible.
    EXPECT_EQ(MacCustomSliderKnob::innerCornerRadius(7.5), 5.3);
    EXPECT_EQ(MacCustomSliderKnob(std::nullopt, 6, std::nullopt, std::nullopt).look().size, QSizeF(44, 26));
    EXPECT_EQ(MacCustomSliderKnob(std::nullopt, 6, QSizeF(30, 20), std::nullopt).look().size, QSizeF(30, 20));

    const Color accent = Color::fixed(QColor(200, 40, 40));
    struct Case { ViewEnvironment env; bool hovering; bool withAccent; std::vector<std::string> highlight; std::string border; std::string bottom; std::string textColour; };
    // Increased contrast removes the 0.64 opacity from the bottom border, and also the shadow, as
    // checked after the loop.
    const auto increased = environment(ColorScheme::light, ColorSchemeContrast::increased);
    const Case cases[] = {
        {light(), false, true, {"fixed(#ffc82828).opacity(0.08)", "system(black).opacity(0.075)"}, "asset(depthMaterialThick)", "asset(depthMaterialThick).opacity(0.64)", "system(primary)"},
        {light(), true, true, {"fixed(#ffc82828).opacity(0.08)", "system(black).opacity(0.075)"}, "asset(depthMaterialThick)", "asset(depthMaterialThick).opacity(0.64)", "fixed(#ffc82828)"},
        {dark(), true, true, {"fixed(#ffc82828).opacity(0.11)", "system(black).opacity(0.36)"}, "asset(depthMaterialUltraThick)", "asset(depthMaterialUltraThick).opacity(0.64)", "fixed(#ffc82828).effect(rollover)"},
        {dark(), true, false, {"system(black).opacity(0.36)"}, "asset(depthMaterialUltraThick)", "asset(depthMaterialUltraThick).opacity(0.64)", "system(primary)"},
        {increased, false, false, {"system(black).opacity(0.075)"}, "asset(depthMaterialThick)", "asset(depthMaterialThick)", "system(primary)"},
    };
    for (const auto& c : cases) {
        // Hovering doesn't change the highlight's layers, just their opacity, which goes from 0 to
        // 1. The accent adds a layer in front of the black one and colours the text while
        // hovering; in dark mode that text colour also gets the rollover effect.
        const auto l = MacCustomSliderKnob::look(c.withAccent ? std::optional<Color>(accent) : std::nullopt, 6, {44, 26}, c.hovering, c.env);
        const std::string where = c.env.description().toStdString() + (c.hovering ? " hovering" : "");
        std::vector<std::string> highlight;
        for (const auto& h : l.highlight) highlight.push_back(text(h));
        EXPECT_EQ(highlight, c.highlight) << where;
        EXPECT_EQ(text(l.borderTop), c.border) << where;
        EXPECT_EQ(text(l.borderBottom), c.bottom) << where;
        EXPECT_EQ(text(l.text), c.textColour) << where;
        EXPECT_EQ(l.highlightOpacity, c.hovering ? 1 : 0) << where;
    }
    EXPECT_EQ(text(MacCustomSliderKnob::look(std::nullopt, 6, {44, 26}, false, increased).shadow), "system(clear)");
    EXPECT_EQ(MacCustomSliderKnob::look(std::nullopt, 6, {44, 26}, false, light()).font, FontSpec::system(13 * 0.9, QFont::Medium).withMonospacedDigits());
}

TEST(MacCustomSliderKnob, HoverShowsAtOnceFadesOutAndNeverWhenDisabledOrInactive)
{
    // Has to live for the whole test, so that the animation requests can be read back by name with
    // lastRequest.
    Animator::TestMode testMode;
    MacCustomSliderKnob knob(Color::fixed(Qt::red), 6, std::nullopt, QStringLiteral("12"));
    setEnvironment(&knob, ColorScheme::light, ControlActiveState::key);
    knob.show();
    enter(&knob);
    EXPECT_TRUE(knob.isHovering());
    auto in = Animator::lastRequest(QStringLiteral("sliderKnob.hover"));
    ASSERT_TRUE(in);
    // A request without motion applies its end value immediately; leaving below asks for a 0.14 s
    // ease instead.
    EXPECT_FALSE(in->motion) << "at once";
    leave(&knob);
    auto out = Animator::lastRequest(QStringLiteral("sliderKnob.hover"));
    ASSERT_TRUE(out && out->motion);
    EXPECT_EQ(*out->motion, AnimationSpec::easeInOut(0.14));
    EXPECT_FALSE(knob.isHovering());

    auto disabled = light();
    disabled.isEnabled = false;
    // The rule itself, without a widget: a pointer inside counts as hovering when the control is
    // enabled and its window is key or active.
    EXPECT_FALSE(MacCustomSliderKnob::hoveringAfter(true, disabled));
    EXPECT_FALSE(MacCustomSliderKnob::hoveringAfter(true, light(ControlActiveState::inactive)));
    EXPECT_TRUE(MacCustomSliderKnob::hoveringAfter(true, light(ControlActiveState::active)));
    knob.setEnabled(false);
    enter(&knob);
    EXPECT_FALSE(knob.isHovering());
    knob.setEnabled(true);
    // The knob is enabled again at this point, so the inactive state alone has to stop the
    // hovering.
    setEnvironment(&knob, ColorScheme::light, ControlActiveState::inactive);
    enter(&knob);
    EXPECT_FALSE(knob.isHovering());
}

TEST(MacCustomSliderKnob, DrawsItsValueWithoutShiftingAsDigitsChange)
{
    MacCustomSliderKnob knob(std::nullopt, 6, std::nullopt, QStringLiteral("11"));
    setEnvironment(&knob, ColorScheme::light);
    const QImage a = render(&knob);
    knob.setDisplayedValue(QStringLiteral("88"));
    const QImage b = render(&knob);
    // Returns the first and last column with dark, nearly opaque pixels. The margins keep the
    // plate's border and shadow out of the search. Without any ink, left stays at the image width
    // and right at -1, a reversed span that the ASSERT_LE below catches.
    auto inkSpan = [](const QImage& image) {
        // The text's darkest columns inside the plate.
        int left = image.width(), right = -1;
        for (int x = 6; x < image.width() - 6; ++x)
            for (int y = 6; y < image.height() - 8; ++y)
                if (qGray(image.pixel(x, y)) < 90 && qAlpha(image.pixel(x, y)) > 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::make_pair(left, right);
    };
    const auto spanA = inkSpan(a), spanB = inkSpan(b);
    ASSERT_LE(spanA.first, spanA.second);
    // Each digit is centred in the same cells: the ink of "11" lies within that of "88".
    EXPECT_GE(spanA.first, spanB.first - 1);
    // One pixel of slack on both sides allows for antialiased glyph edges.
    EXPECT_LE(spanA.second, spanB.second + 1);
    // The value is exposed as the description, so the accessible name can stay the same while the
    // number changes.
    EXPECT_EQ(knob.accessibleDescription(), "88");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&knob);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Slider Knob");
}

TEST(MonoWidthControlLabel, SharedWidthGrowsToTheWidestAndNeverShrinks)
{
    // The labels keep a pointer to this object. It is declared before the column that owns them,
    // so it is destroyed after them.
    SharedWidth width(0);
    QWidget column;
    auto* row = new QHBoxLayout(&column);
    auto* nine = new MonoWidthControlLabel(QStringLiteral("9"), &width, Qt::AlignRight, &column);
    auto* big = new MonoWidthControlLabel(QStringLiteral("10000"), &width, Qt::AlignLeft, &column);
    row->addWidget(nine);
    row->addWidget(big);
    column.show();
    const double widest = MonoWidthControlLabel::measuredWidth(QStringLiteral("10000"));
    // Once shown, both labels have reported their widths, and the larger one wins whatever the
    // order.
    EXPECT_DOUBLE_EQ(width.width(), widest);
    EXPECT_EQ(nine->sizeHint().width(), big->sizeHint().width());
    // Trailing alignment puts the short text at the end of the reserved width.
    EXPECT_NEAR(nine->textRect().right(), widest, 1e-9);
    EXPECT_EQ(big->textRect().left(), 0);
    nine->setStringValue(QStringLiteral("1"));
    // Hiding and showing gives the label another chance to report its width, now with a shorter
    // text.
    nine->hide();
    nine->show();
    EXPECT_DOUBLE_EQ(width.width(), widest) << "a shorter text keeps the larger width";
    // NaN must be ignored as well: stored once, it would make later comparisons with the width
    // false.
    width.widen(std::nan(""));
    width.widen(1);
    EXPECT_DOUBLE_EQ(width.width(), widest);
    SharedWidth wide(500);
    MonoWidthControlLabel label(QStringLiteral("12"), &wide, Qt::AlignCenter);
    label.show();
    // A starting width larger than the text is kept, so the label doesn't narrow it to its own
    // size.
    EXPECT_EQ(wide.width(), 500);
    // Digits of equal count take equal width.
    EXPECT_DOUBLE_EQ(MonoWidthControlLabel::measuredWidth("1111"), MonoWidthControlLabel::measuredWidth("8888"));
}
