/*
 * Tests the button styles at two levels. The look() functions turn a ButtonState into fonts,
 * colours and sizes, so tables of states can check them without a window. StyledButton then puts a
 * style to work in a real widget, where sizes, input events, accessibility and painted pixels are
 * checked. Most widget tests set environment overrides on the root before creating buttons, and
 * those that check hovering hold a TestMode so that hover changes finish at once.
 */
#include "Ostrel/Style/Animator.h"
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CustomRoundButtonStyle.h"
#include "Ostrel/Style/FlatLinkStyle.h"
#include "Ostrel/Style/MacInspectorButtonStyle.h"
#include "Ostrel/Style/StyledButton.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {
// The defaults describe an enabled button of regular size at rest in a light key window. Arguments
// are positional, so a case that changes a late one has to spell out those before it.
ButtonState stateFor(ColorScheme scheme = ColorScheme::light, bool pressed = false, bool hovered = false,
    ControlActiveState active = ControlActiveState::key, bool reduceMotion = false, ControlSize size = ControlSize::regular, bool enabled = true)
{
    ButtonState s;
    s.pressed = pressed;
    s.hovered = hovered;
    s.environment.colorScheme = scheme;
    s.environment.controlActiveState = active;
    s.environment.reduceMotion = reduceMotion;
    s.environment.controlSize = size;
    s.environment.isEnabled = enabled;
    return s;
}

// Paints onto a transparent image with DrawChildren alone, which leaves out the window background.
// The alpha of a pixel therefore comes from what the button itself draws. The widget needs its
// final size first, because the image copies it and an empty size gives a null image.
QImage rendered(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Fixes scheme, contrast, window activity and motion so that results do not depend on the desktop
// running the tests. The last two settings stay unset.
EnvironmentOverrides activeLight()
{
    return {ColorScheme::light, ColorSchemeContrast::standard, ControlActiveState::key, false, std::nullopt, std::nullopt};
}
} // namespace

TEST(CustomRoundButtonStyle, SizesPaddingsAndCornersByControlSizeAndPosition)
{
    using P = RoundedCornerPosition;
    // Padding reads left, top, right, bottom. An end button gets two more points on its outer
    // side, as in 13 against 11 for a regular leading one, and rounds the corners on that side by
    // 12 while the inner ones get 1.
    struct Case { ControlSize size; P position; double fontSize; QMarginsF padding; CornerRadii radii; };
    const Case cases[] = {
        {ControlSize::regular, P::all, 14, {11, 8, 11, 8}, {12, 12, 12, 12}},
        {ControlSize::regular, P::none, 14, {11, 8, 11, 8}, {1, 1, 1, 1}},
        {ControlSize::regular, P::leading, 14, {13, 8, 11, 8}, {12, 1, 12, 1}},
        {ControlSize::regular, P::trailing, 14, {11, 8, 13, 8}, {1, 12, 1, 12}},
        {ControlSize::mini, P::all, 10, {6, 4, 6, 4}, {12, 12, 12, 12}},
        {ControlSize::small, P::none, 11, {9, 6, 9, 6}, {1, 1, 1, 1}},
        {ControlSize::large, P::leading, 16, {16, 10, 14, 10}, {12, 1, 12, 1}},
    };
    for (const auto& c : cases) {
        const auto look = CustomRoundButtonStyle::look(c.position, stateFor(ColorScheme::light, false, false, ControlActiveState::key, false, c.size));
        const std::string what = name(c.size).toStdString() + " " + name(c.position).toStdString();
        EXPECT_EQ(look.font.pointSize, c.fontSize) << what;
        EXPECT_EQ(look.font.weight, QFont::Medium) << what;
        EXPECT_TRUE(look.font.monospacedDigits) << what;
        EXPECT_EQ(look.padding, c.padding) << what;
        EXPECT_EQ(look.radii, c.radii) << what;
    }
    // font() has its own weight for each size, but look() reports Medium for every case in the
    // table above, so it replaces that weight.
    EXPECT_EQ(CustomRoundButtonStyle::font(ControlSize::mini).weight, QFont::DemiBold);
    EXPECT_EQ(CustomRoundButtonStyle::font(ControlSize::small).weight, QFont::Bold);
    // This is the wider, outer value. The inner sides and the all and none positions use two less,
    // 11.
    EXPECT_EQ(CustomRoundButtonStyle::paddingHorizontal(ControlSize::regular), 13);
}

TEST(CustomRoundButtonStyle, PlateGlowAndPressedLookAsATable)
{
    using P = RoundedCornerPosition;
    struct Case { ButtonState state; double contentOpacity; double plateOpacity; bool hasGlow; double glow; double glowCentreAlpha; };
    // The glow shows at full strength when the button is hovered in a key window, and an inactive
    // window keeps it at 0. Reduced motion removes the glow and its animation altogether. Pressing
    // halves the content opacity and leaves the plate as it is.
    const Case cases[] = {
        {stateFor(ColorScheme::light), 1.0, 0.1, true, 0, 0.48},
        {stateFor(ColorScheme::dark), 1.0, 0.12, true, 0, 0.28},
        {stateFor(ColorScheme::light, true), 0.5, 0.1, true, 0, 0.48},
        {stateFor(ColorScheme::light, false, true), 1.0, 0.1, true, 1, 0.48},
        {stateFor(ColorScheme::dark, false, true, ControlActiveState::inactive), 1.0, 0.12, true, 0, 0.28},
        {stateFor(ColorScheme::light, false, true, ControlActiveState::key, true), 1.0, 0.1, false, 0, 0.48},
    };
    for (const auto& c : cases) {
        const auto look = CustomRoundButtonStyle::look(P::all, c.state);
        const std::string what = c.state.environment.description().toStdString();
        EXPECT_EQ(look.contentOpacity, c.contentOpacity) << what;
        EXPECT_EQ(look.plate, colors::primaryReadingText().opacity(c.plateOpacity)) << what;
        EXPECT_EQ(look.hasGlow, c.hasGlow) << what;
        EXPECT_EQ(look.glowOpacity, c.glow) << what;
        EXPECT_EQ(look.glowCentreColor, Color::system(SystemColor::white).opacity(c.glowCentreAlpha)) << what;
        EXPECT_EQ(look.glowAnimation.has_value(), c.hasGlow) << what;
    }
    ButtonState moved = stateFor();
    moved.mouseOffset = QPointF(10, -4);
    // The numbers fit half the diameter less the offset: 42 - 10 = 32 across and 42 - (-4) = 46
    // down.
    EXPECT_EQ(CustomRoundButtonStyle::look(P::all, moved).glowCentre, QPointF(32, 46));
    EXPECT_EQ(CustomRoundButtonStyle::look(P::all, moved).glowDiameter, 84);
}

TEST(CustomRoundButtonStyle, RealButtonSizesHoverAndAccessibility)
{
    // Declared before the root so that it is destroyed after it, which keeps test mode on while
    // the buttons are torn down.
    Animator::TestMode testMode;
    QWidget root;
    setEnvironmentOverrides(&root, activeLight());
    auto* withImage = new StyledButton(std::make_shared<CustomRoundButtonStyle>(QStringLiteral("star.fill"), RoundedCornerPosition::all), "Rate", &root);
    auto* plain = new StyledButton(std::make_shared<CustomRoundButtonStyle>(std::nullopt, RoundedCornerPosition::all), "Rate", &root);
    // No symbol: the row holds only the label, with no gap before it.
    EXPECT_EQ(withImage->sizeHint().width() - plain->sizeHint().width(), 16 + 2);
    // The 16 is the top and bottom padding of 8 each. The tolerance of 1 covers rounding to whole
    // pixels, and the Medium weight matches the one look() uses.
    EXPECT_NEAR(plain->sizeHint().height() - QFontMetricsF(CustomRoundButtonStyle::font(ControlSize::regular).withWeight(QFont::Medium).font()).height(), 16, 1);

    root.resize(200, 100);
    plain->move(10, 10);
    plain->resize(plain->sizeHint());
    root.show();
    QTest::mouseMove(plain, QPoint(5, 5));
    // Sent by hand so that hovering does not depend on the window system delivering an enter
    // event.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(plain, &enter);
    EXPECT_TRUE(plain->state().hovered);
    const auto hover = Animator::lastRequest(QStringLiteral("hover"));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->motion, AnimationSpec::easeOut());
    // Reads 1.0 straight away because test mode jumps to the end of the hover animation.
    EXPECT_EQ(plain->state().hoverLevel, 1.0);

    QSignalSpy clicked(plain, &QAbstractButton::clicked);
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_Space);
    // The spy keeps counting, so 2 means that the space key added one click to the mouse click.
    EXPECT_EQ(clicked.count(), 2);

    EXPECT_EQ(plain->accessibleName(), QStringLiteral("Rate"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plain);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Rate"));
    auto* iconOnly = new StyledButton(std::make_shared<CustomRoundButtonStyle>(QStringLiteral("gearshape"), RoundedCornerPosition::all), {}, &root);
    iconOnly->setToolTip(QStringLiteral("Settings"));
    // Without a label the tooltip serves as the accessible name, so an icon-only button needs one.
    EXPECT_EQ(iconOnly->accessibleName(), QStringLiteral("Settings"));
}

TEST(CustomRoundButtonStyle, ReducedMotionTracksNoPointer)
{
    Animator::TestMode testMode;
    QWidget root;
    EnvironmentOverrides reduced = activeLight();
    reduced.reduceMotion = true;
    setEnvironmentOverrides(&root, reduced);
    auto* button = new StyledButton(std::make_shared<CustomRoundButtonStyle>(std::nullopt, RoundedCornerPosition::all), "Go", &root);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    // Under reduced motion the enter event is not even noted as hovering, so there is no change to
    // animate.
    EXPECT_FALSE(button->state().hovered);
    // An earlier test also requests "hover", so when both run in one process this relies on a new
    // TestMode starting without old requests.
    EXPECT_FALSE(Animator::lastRequest(QStringLiteral("hover")));
}

TEST(CustomRoundButtonStyle, PixelsThePlateIsDrawnAndPressingDimsOnlyTheLabel)
{
    Animator::TestMode testMode;
    QWidget root;
    setEnvironmentOverrides(&root, activeLight());
    // The wide letters put several strokes across the middle row, which the ink sums below depend
    // on.
    auto* button = new StyledButton(std::make_shared<CustomRoundButtonStyle>(std::nullopt, RoundedCornerPosition::all), "MMMM", &root);
    button->resize(button->sizeHint());
    auto render = [&] { return rendered(button); };
    const QImage rest = render();
    // The plate: the reading-text colour at 0.1 in the middle of the left padding.
    const QColor plate = rest.pixelColor(4, rest.height() / 2);
    // The colour's own alpha may be below 1, so it is resolved in the button's environment and
    // then scaled by 0.1. The tolerance covers rounding to eight bits.
    EXPECT_NEAR(plate.alphaF(), colors::primaryReadingText().resolve(resolveEnvironment(button)).alphaF() * 0.1, 0.02);
    // The corners of an all-rounded plate stay clear.
    EXPECT_EQ(qAlpha(rest.pixel(0, 0)), 0);
    // Shows the pressed look without a click, so no release follows to undo it before the second
    // image.
    button->setDown(true);
    const QImage pressed = render();
    EXPECT_EQ(pressed.pixelColor(4, pressed.height() / 2), plate);
    // Adds up the alpha along the middle row of both images. The plate is the same in each, so a
    // smaller sum when pressed must come from the label.
    int restInk = 0, pressedInk = 0;
    for (int x = 0; x < rest.width(); ++x) {
        restInk += qAlpha(rest.pixel(x, rest.height() / 2));
        pressedInk += qAlpha(pressed.pixel(x, pressed.height() / 2));
    }
    EXPECT_LT(pressedInk, restInk);
}

TEST(MacInspectorButtonStyle, LookAsATable)
{
    using P = RoundedCornerPosition;
    using W = MacInspectorButtonStyle::InspectorButtonWidth;
    const Color accent = Color::system(SystemColor::pink);
    struct Case { ButtonState state; bool hovering; Color plate; double plateOpacity; Color label; double offset; double opacity; };
    const Color secondary = Color::system(SystemColor::secondary);
    // Rows four and five are hovered yet report no hovering: the window has to be active and the
    // button enabled. Disabling also dims the plate to 0.64 and the label to half. Pressing moves
    // the label down by one, from -0.5 to 0.5, and fades the whole button to 0.54.
    const Case cases[] = {
        {stateFor(ColorScheme::light), false, secondary.opacity(0.16), 1, secondary, -0.5, 1},
        {stateFor(ColorScheme::light, false, true), true, accent.opacity(0.14), 1, accent.systemEffect(SystemEffect::rollover), -0.5, 1},
        {stateFor(ColorScheme::dark, false, true), true, accent.opacity(0.2), 1, accent.systemEffect(SystemEffect::rollover), -0.5, 1},
        {stateFor(ColorScheme::light, false, true, ControlActiveState::inactive), false, secondary.opacity(0.16), 1, secondary, -0.5, 1},
        {stateFor(ColorScheme::light, false, true, ControlActiveState::key, false, ControlSize::regular, false), false, secondary.opacity(0.16),
            0.64, secondary.opacity(0.5), -0.5, 1},
        {stateFor(ColorScheme::light, true), false, secondary.opacity(0.16), 1, secondary, 0.5, 0.54},
    };
    for (const auto& c : cases) {
        const auto look = MacInspectorButtonStyle::look(accent, W::regular, P::none, c.state);
        // The environment's description does not cover hovered and pressed, so they are added to
        // tell failing rows apart.
        const std::string what = c.state.environment.description().toStdString() + (c.state.hovered ? " hovered" : "") + (c.state.pressed ? " pressed" : "");
        EXPECT_EQ(look.isHovering, c.hovering) << what;
        EXPECT_EQ(look.plate, c.plate) << what;
        EXPECT_EQ(look.plateOpacity, c.plateOpacity) << what;
        EXPECT_EQ(look.label, c.label) << what;
        EXPECT_EQ(look.labelOffsetY, c.offset) << what;
        EXPECT_EQ(look.opacity, c.opacity) << what;
    }
    EXPECT_EQ(MacInspectorButtonStyle::look(accent, W::regular, P::leading, stateFor()).radii, (CornerRadii{5, 1, 5, 1}));
    EXPECT_EQ(MacInspectorButtonStyle::look(accent, W::regular, P::trailing, stateFor()).radii, (CornerRadii{1, 5, 1, 5}));
    // A position of none rounds all four corners here, unlike the round style above, where it
    // gives 1 on each.
    EXPECT_EQ(MacInspectorButtonStyle::look(accent, W::regular, P::none, stateFor()).radii, CornerRadii::all(5));
    EXPECT_EQ(MacInspectorButtonStyle::look(accent, W::regular, P::all, stateFor()).radii, CornerRadii::all(5));
    struct Width { W style; std::optional<double> width; };
    // An infinite button reports no width, which leaves the size to the layout.
    for (const Width& w : {Width{W::tiny, 18}, Width{W::small, 25}, Width{W::regular, 37}, Width{W::infinite, std::nullopt}})
        EXPECT_EQ(MacInspectorButtonStyle::width(w.style), w.width);

    // Laid out for real: a regular button is 37 by 24, an infinite one takes the row's width.
    QWidget root;
    auto* layout = new QHBoxLayout(&root);
    // Margins and spacing must be zero for the widths below to add up to the full row.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* regular = new StyledButton(std::make_shared<MacInspectorButtonStyle>(accent, W::regular, P::none), {}, &root);
    regular->setSystemImageName(QStringLiteral("doc.on.doc"));
    auto* infinite = new StyledButton(std::make_shared<MacInspectorButtonStyle>(accent, W::infinite, P::none), QStringLiteral("Copy"), &root);
    layout->addWidget(regular);
    layout->addWidget(infinite);
    root.resize(300, 40);
    root.show();
    // Lets pending layout work finish before the sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(regular->size(), QSize(37, 24));
    // The regular button takes its fixed 37 of the 300, which leaves 263. The height stays 24
    // although the row is 40 high.
    EXPECT_EQ(infinite->size(), QSize(263, 24));
}

TEST(FlatLinkStyle, PressedLooksLikeReleased)
{
    QWidget root;
    setEnvironmentOverrides(&root, activeLight());
    auto* link = new StyledButton(std::make_shared<FlatLinkStyle>(), QStringLiteral("Terms"), &root);
    link->resize(link->sizeHint());
    auto render = [&] { return rendered(link); };
    const QImage released = render();
    link->setDown(true);
    // Compares whole images, so a change in even one pixel on pressing would fail.
    EXPECT_EQ(render(), released);
    // Two null images also compare equal, so this makes sure that something was rendered.
    EXPECT_FALSE(released.isNull());
}
