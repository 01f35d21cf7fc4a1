/*
 * Tests the surfaces, rows, badges and header buttons of a settings list in two ways. Tables of
 * cases call the static or const look functions with an explicit environment and compare the
 * colours as text. Other tests build widgets, set the environment on their parent and read
 * rendered pixels or the hover state, which shows that the widgets follow the same rules when
 * selection, scheme or window state changes. Widgets that are not shown need their layout
 * activated before they are rendered.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Panels/MacListHeaderFooterButtonStyle.h"
#include "Ostrel/Panels/MacListItemBadgeView.h"
#include "Ostrel/Panels/MacSettingsListBackground.h"
#include "Ostrel/Panels/MacSettingsListHeaderFooterBackground.h"
#include "Ostrel/Panels/MacSettingsListItemBackground.h"
#include "Ostrel/Panels/MacSettingsListStroke.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using S = ControlActiveState;

// Even rows are filled and odd rows clear, whatever the window state. A missing or negative index
// counts as a filled row. Selection overrides the position, and just there the window matters: key
// and active give the emphasized colour, inactive the unemphasized one.
TEST(MacSettingsListItemBackground, ColourFromPositionSelectionAndWindow)
{
    struct Case { std::optional<int> index; bool selected; S state; const char* colour; };
    const Case cases[] = {
        {0, false, S::key, "system(alternatingContentBackground2)"},
        {1, false, S::key, "system(clear)"},
        {2, false, S::inactive, "system(alternatingContentBackground2)"},
        {3, false, S::active, "system(clear)"},
        {std::nullopt, false, S::key, "system(alternatingContentBackground2)"},
        {-1, false, S::key, "system(alternatingContentBackground2)"},
        {1, true, S::key, "system(selectedContentBackground)"},
        {0, true, S::active, "system(selectedContentBackground)"},
        {std::nullopt, true, S::inactive, "system(unemphasizedSelectedContentBackground)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(MacSettingsListItemBackground::color(c.index, c.selected, light(c.state))), c.colour)
            << c.index.value_or(-99) << c.selected << int(c.state);
}

TEST(MacSettingsListItemBackground, RowsAlternateAndTheSelectionFollowsTheWindow)
{
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        QWidget list;
        list.resize(200, 80);
        auto* layout = new QVBoxLayout(&list);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QList<MacSettingsListItemBackground*> rows;
        // Four rows share a height of 80 without gaps, 20 apiece, so the samples at y = 10, 30, 50
        // and 70 hit the middle of rows 0 to 3.
        for (int i = 0; i < 4; ++i) {
            rows << new MacSettingsListItemBackground(i, false);
            layout->addWidget(rows.last());
        }
        setEnvironment(&list, scheme);
        // The list is not shown, so the layout has to be run by hand; without it the rows might
        // not have their final geometry when rendered.
        layout->activate();
        const QImage image = render(&list);
        EXPECT_GT(alphaAt(image, 100, 10), 0);
        EXPECT_EQ(alphaAt(image, 100, 30), 0);
        EXPECT_GT(alphaAt(image, 100, 50), 0);
        EXPECT_EQ(alphaAt(image, 100, 70), 0);

        // Row 1 is clear when unselected, so an opaque pixel at y = 30 can come from nothing but
        // the selection. The later sample reads the same pixel after the window state alone has
        // changed.
        rows[1]->setSelected(true);
        const QRgb emphasized = render(&list).pixel(100, 30);
        EXPECT_EQ(qAlpha(emphasized), 255);
        setEnvironment(&list, scheme, S::inactive);
        const QRgb unemphasized = render(&list).pixel(100, 30);
        EXPECT_NE(emphasized, unemphasized) << "the selection turns unemphasized in an inactive window";
    }
}

TEST(MacSettingsListSurfaces, PanelOutlineAndHeaderMaterial)
{
    EXPECT_EQ(text(MacSettingsListBackground::backgroundColor()), "asset(macSettingsListBackgroundColor)");
    EXPECT_EQ(text(MacSettingsListStroke::strokeColor()), "asset(strokePrimary)");
    EXPECT_EQ(MacSettingsListStroke::lineWidth, 1);
    // The header adds nothing over its material in light and a 30 percent black layer in dark.
    EXPECT_EQ(text(MacSettingsListHeaderFooterBackground::look(light()).overlay), "system(clear)");
    EXPECT_EQ(text(MacSettingsListHeaderFooterBackground::look(dark()).overlay), "system(black).opacity(0.3)");
    EXPECT_EQ(MacSettingsListHeaderFooterBackground::look(dark()).material, VisualEffectView::Material::headerView);
    EXPECT_EQ(MacSettingsListHeaderFooterBackground::look(dark()).blendingMode, VisualEffectView::BlendingMode::withinWindow);

    // The corner pixel tells the two shapes apart: it is painted when the radius is 0 and left
    // transparent when it is 5, for the fill and the outline alike.
    for (double radius : {0.0, 5.0}) {
        MacSettingsListBackground panel(radius);
        MacSettingsListStroke outline(radius);
        panel.resize(100, 60);
        outline.resize(100, 60);
        const QImage fill = render(&panel);
        const QImage line = render(&outline);
        // The expected alpha comes from the resolved colour, so the panel may be translucent but
        // must paint the colour once and add nothing. The next check rules out a fully clear
        // colour.
        EXPECT_EQ(alphaAt(fill, 50, 30), MacSettingsListBackground::backgroundColor().resolve(light()).alpha());
        EXPECT_GT(alphaAt(fill, 50, 30), 0);
        EXPECT_EQ(alphaAt(fill, 0, 0) > 0, radius == 0) << radius;
        EXPECT_GT(alphaAt(line, 50, 0), 0);
        // The outline leaves its middle empty, so it can lie over the panel without hiding what is
        // below.
        EXPECT_EQ(alphaAt(line, 50, 30), 0);
        EXPECT_EQ(alphaAt(line, 0, 0) > 0, radius == 0) << radius;
    }
}

TEST(MacListItemBadgeView, ToneAndOpacities)
{
    struct Case { bool selected; S state; const char* text; const char* background; };
    // Selection alone picks the opacities, 0.64 and 0.1 or 0.78 and 0.18. The tone turns white
    // just for a selected row in a key or active window, so a selected row in an inactive window
    // pairs the normal tone with the stronger opacities.
    const Case cases[] = {
        {false, S::key, "asset(readingTextPrimary).opacity(0.64)", "asset(readingTextPrimary).opacity(0.1)"},
        {false, S::inactive, "asset(readingTextPrimary).opacity(0.64)", "asset(readingTextPrimary).opacity(0.1)"},
        {true, S::key, "system(white).opacity(0.78)", "system(white).opacity(0.18)"},
        {true, S::active, "system(white).opacity(0.78)", "system(white).opacity(0.18)"},
        {true, S::inactive, "asset(readingTextPrimary).opacity(0.78)", "asset(readingTextPrimary).opacity(0.18)"},
    };
    for (const auto& c : cases) {
        const auto look = MacListItemBadgeView::look(c.selected, light(c.state));
        EXPECT_EQ(text(look.textColor), c.text);
        EXPECT_EQ(text(look.background), c.background);
        EXPECT_EQ(look.cornerRadius, 4);
        // The margins run left, top, right, bottom, so the badge has one more unit of padding
        // below its text than above.
        EXPECT_EQ(look.padding, QMarginsF(5, 1, 5, 2));
        EXPECT_EQ(look.offset, QPointF(0, 0.5));
        EXPECT_TRUE(look.font.smallCaps);
        EXPECT_EQ(look.font.weight, QFont::Medium);
    }

    MacListItemBadgeView badge(QStringLiteral("80 ITEMS"), false);
    // The hint follows the current title, so the short title's size has to be kept before the text
    // is replaced.
    const QSize natural = badge.sizeHint();
    badge.setLocalizedTitle(QStringLiteral("A much longer tag than fits beside a toggle"));
    EXPECT_GT(badge.sizeHint().width(), natural.width());
    EXPECT_EQ(badge.sizeHint().height(), natural.height()) << "one line";
    // The minimum is compared with the short title's width although the long one is set, which
    // shows that it does not grow with the text and a layout may shrink the badge.
    EXPECT_LT(badge.minimumSizeHint().width(), natural.width()) << "it can be squeezed and is then cut";
    EXPECT_EQ(badge.accessibleName(), "A much longer tag than fits beside a toggle");
}

TEST(MacListHeaderFooterButtonStyle, LookAtRestHoveredAndPressed)
{
    const MacListHeaderFooterButtonStyle style(2, 2, 2, 2);
    struct Case { bool hovering; bool pressed; ViewEnvironment env; const char* tone; const char* glow; const char* background; double opacity; };
    // Hovering decides tone, glow and background, and the scheme changes just the hovered
    // background, 0.14 in light and 0.1 in dark. Pressing sets the opacity to 0.64 whether or not
    // the pointer is over the button, replacing both 0.8 at rest and 1.0 on hover.
    const Case cases[] = {
        {false, false, light(), "system(secondary)", "system(secondary).opacity(0)", "system(secondary).opacity(0)", 0.8},
        {true, false, light(), "system(controlAccent)", "system(controlAccent).opacity(0.24)", "system(controlAccent).opacity(0.14)", 1.0},
        {true, false, dark(), "system(controlAccent)", "system(controlAccent).opacity(0.24)", "system(controlAccent).opacity(0.1)", 1.0},
        {true, true, light(), "system(controlAccent)", "system(controlAccent).opacity(0.24)", "system(controlAccent).opacity(0.14)", 0.64},
        {false, true, dark(), "system(secondary)", "system(secondary).opacity(0)", "system(secondary).opacity(0)", 0.64},
    };
    for (const auto& c : cases) {
        const auto look = style.look(c.hovering, c.pressed, c.env);
        EXPECT_EQ(text(look.tone), c.tone);
        EXPECT_EQ(text(look.glow), c.glow);
        EXPECT_EQ(text(look.backgroundColor), c.background);
        EXPECT_EQ(look.opacity, c.opacity);
        EXPECT_EQ(look.glowRadius, 3);
        EXPECT_EQ(look.padding, QMarginsF(6, 6, 6, 6));
    }
}

TEST(MacListHeaderFooterButtonStyle, LightsUpOnHoverOnlyInAnActiveWindow)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Select All"), &window);
    // apply() returns the style it attached, and of() finds the same object again from the button.
    // The button takes the computed size at once, without being shown or laid out.
    auto* style = MacListHeaderFooterButtonStyle::apply(button, 2, 2, 2, 2);
    EXPECT_EQ(MacListHeaderFooterButtonStyle::of(button), style);
    EXPECT_EQ(button->size(), style->sizeFor(button->text()).toSize());
    // The events are sent straight to the button, so the result does not depend on where the real
    // pointer is.
    auto enter = [&] {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &event);
    };
    auto leave = [&] {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(button, &event);
    };
    setEnvironment(&window, ColorScheme::light, S::key);
    enter();
    EXPECT_TRUE(style->isHovering());
    // Lit when the window goes inactive: it stays lit until the pointer leaves.
    setEnvironment(&window, ColorScheme::light, S::inactive);
    EXPECT_TRUE(style->isHovering());
    leave();
    EXPECT_FALSE(style->isHovering());
    // An enter event in an inactive window is dropped and not remembered. That is why making the
    // window key again, with the pointer still inside, does not light the button.
    enter();
    EXPECT_FALSE(style->isHovering()) << "an inactive window's button does not light up";
    setEnvironment(&window, ColorScheme::light, S::key);
    EXPECT_FALSE(style->isHovering()) << "it stays unlit until the pointer enters again";
    // Leaving and entering again gives the style a fresh enter event, this time in a key window.
    leave();
    enter();
    EXPECT_TRUE(style->isHovering());

    // The background follows the style's four corners.
    const MacListHeaderFooterButtonStyle shaped(0, 8, 0, 8);
    // In the 40 by 20 rectangle the top left corner is square and keeps (0.5, 0.5). The top right
    // arc of radius 8 is centred at (32, 8), and (39.5, 0.5) is about 10.6 away, so it is cut off.
    const auto path = shaped.look(true, false, light()).background.path(QRectF(0, 0, 40, 20));
    EXPECT_TRUE(path.contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(path.contains(QPointF(39.5, 0.5)));
}
