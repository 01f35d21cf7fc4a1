/*
 * Checks the surfaces that lie behind content: materials with a tint, the empty-state pill, the
 * invisible hit area, the line and the tiled patterns. Where a type has a static look or table
 * function, the test calls it with an explicit environment and compares plain values, so no widget
 * is needed. The rest gives a real widget a size, renders it to an image and reads single pixels.
 * Colours are mostly compared through the string that text() makes of them, which fixes the base
 * colour and its opacity at once.
 */
#include "tests/Ostrel/LookSupport.h"
#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/ImagePattern.h"
#include "Ostrel/Style/InvisibleHitArea.h"
#include "Ostrel/Style/LineShape.h"
#include "Ostrel/Style/MacContentBackgroundMaterial.h"
#include "Ostrel/Style/MacGridEmptyStateLabel.h"
#include "Ostrel/Style/MacGridItemBackgroundMaterial.h"
#include "Ostrel/Style/SettingsPreviewCanvasBackground.h"
#include "Ostrel/Style/VisualEffectView.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrel;
using namespace looksupport;
using V = VisualEffectView;

// Lighten is weaker than darken at the same level: tertiary3 gives 0.3 for black but 0.225 for
// white, and nonary9 gives 0.9 against 0.675, a factor of 0.75 both times. The neutral style stays
// clear even at nonary9.
TEST(VisualEffectView, TintTableAndLevels)
{
    struct Case { V::DepthStyle style; V::DepthLevel level; const char* tint; };
    const Case cases[] = {
        {V::DepthStyle::neutral, V::DepthLevel::nonary9, "system(clear)"},
        {V::DepthStyle::darken, V::DepthLevel::neutral, "system(black).opacity(0)"},
        {V::DepthStyle::lighten, V::DepthLevel::neutral, "system(white).opacity(0)"},
        {V::DepthStyle::darken, V::DepthLevel::tertiary3, "system(black).opacity(0.3)"},
        {V::DepthStyle::darken, V::DepthLevel::nonary9, "system(black).opacity(0.9)"},
        {V::DepthStyle::lighten, V::DepthLevel::tertiary3, "system(white).opacity(0.225)"},
        {V::DepthStyle::lighten, V::DepthLevel::nonary9, "system(white).opacity(0.675)"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(V::tint(c.style, c.level)), c.tint);
    // The neutral level draws nothing in any style.
    for (auto style : {V::DepthStyle::neutral, V::DepthStyle::darken, V::DepthStyle::lighten})
        EXPECT_EQ(V::tint(style, V::DepthLevel::neutral).resolve(light()).alpha(), 0);

    // The levels are the ten tenths from 0 to 0.9. Dividing i by 10.0 gives the double nearest to
    // each tenth; adding 0.1 step by step would drift away from it.
    for (int i = 0; i <= 9; ++i) {
        const auto level = V::depthLevelFromRawValue(i / 10.0);
        // Must stop here on failure, as the next line dereferences the optional.
        ASSERT_TRUE(level) << i;
        EXPECT_DOUBLE_EQ(V::rawValue(*level), i / 10.0);
    }
    // 0.25 and 0.95 lie between two steps, -0.1 and 1.0 just outside the range. None of them is
    // rounded or clamped to a neighbour.
    for (double v : {0.25, -0.1, 1.0, 0.95}) EXPECT_FALSE(V::depthLevelFromRawValue(v)) << v;
}

// look() hands back an environment next to the material. The colour has to be resolved against
// that one and not the one passed in, or a forced appearance would have no effect.
TEST(VisualEffectView, MaterialIsAFixedColourAndAForcedAppearanceReplacesTheScheme)
{
    const auto inherited = V::look(V::Material::windowBackground, std::nullopt, V::DepthStyle::neutral, V::DepthLevel::neutral, light());
    EXPECT_EQ(text(inherited.material), "asset(visualEffectMaterialWindowBackground)");
    const QColor lightColour = inherited.material.resolve(inherited.environment);
    EXPECT_EQ(lightColour.alpha(), 255) << "every material has a colour asset";

    // The environment passed in is light, so a dark scheme in the result can come from nothing but
    // the appearance name.
    const auto forced = V::look(V::Material::windowBackground, QStringLiteral("NSAppearanceNameDarkAqua"), V::DepthStyle::neutral,
        V::DepthLevel::neutral, light());
    EXPECT_EQ(forced.environment.colorScheme, ColorScheme::dark);
    EXPECT_NE(forced.material.resolve(forced.environment), lightColour);
    // A name the platform does not know leaves the inherited appearance.
    const auto unknown = V::look(V::Material::windowBackground, QStringLiteral("NSAppearanceNameNoSuch"), V::DepthStyle::neutral,
        V::DepthLevel::neutral, light());
    EXPECT_EQ(unknown.environment.colorScheme, ColorScheme::light);

    // These materials are resolved by asset name, without look(). The name is printed on failure,
    // since the line is the same for all of them.
    for (auto m : {V::Material::titlebar, V::Material::selection, V::Material::menu, V::Material::popover, V::Material::sidebar,
             V::Material::headerView, V::Material::sheet, V::Material::hudWindow, V::Material::fullScreenUI, V::Material::toolTip,
             V::Material::contentBackground, V::Material::underWindowBackground, V::Material::underPageBackground})
        EXPECT_GT(Color::asset(V::assetName(m)).resolve(dark()).alpha(), 0) << V::assetName(m).toStdString();
}

// The test does not turn the event loop between setDepth() and the second render, so a depth that
// waited for a later update would fail here.
TEST(VisualEffectView, TheTintFollowsAtOnceWhileTheMaterialStaysAsMade)
{
    V view(V::BlendingMode::behindWindow, V::Material::sidebar, std::nullopt, std::nullopt, V::DepthStyle::neutral, V::DepthLevel::neutral);
    view.resize(20, 20);
    // The scheme is fixed before the first render. Both pixels then come from the same light
    // colours and differ by the depth alone.
    setEnvironment(&view, ColorScheme::light);
    const QRgb plain = render(&view).pixel(10, 10);
    view.setDepth(V::DepthStyle::darken, V::DepthLevel::quinary5);
    const QRgb darkened = render(&view).pixel(10, 10);
    // Compares brightness instead of exact colours: a black tint has to darken the light material,
    // but by how much depends on the colour asset.
    EXPECT_LT(qGray(darkened), qGray(plain));
    EXPECT_EQ(view.state(), V::State::followsWindowActiveState);
    EXPECT_EQ(view.material(), V::Material::sidebar);
}

// The scheme picks the style and the selection raises the level: light goes from tertiary3 to
// nonary9 with lighten, dark just from primary1 to secondary2 with darken. Material, blending mode
// and radius are the same in all four cases.
TEST(MacGridItemBackgroundMaterial, DepthFollowsSchemeAndSelection)
{
    struct Case { ViewEnvironment env; bool selected; V::DepthStyle style; V::DepthLevel level; };
    const Case cases[] = {
        {light(), false, V::DepthStyle::lighten, V::DepthLevel::tertiary3},
        {light(), true, V::DepthStyle::lighten, V::DepthLevel::nonary9},
        {dark(), false, V::DepthStyle::darken, V::DepthLevel::primary1},
        {dark(), true, V::DepthStyle::darken, V::DepthLevel::secondary2},
    };
    for (const auto& c : cases) {
        const auto look = MacGridItemBackgroundMaterial::look(c.selected, 6, c.env);
        EXPECT_EQ(look.depthStyle, c.style);
        EXPECT_EQ(look.depthLevel, c.level);
        EXPECT_EQ(look.material, V::Material::windowBackground);
        EXPECT_EQ(look.blendingMode, V::BlendingMode::withinWindow);
        EXPECT_EQ(look.cornerRadius, 6);
    }

    // A radius of 0 fills the corners; a radius clips them.
    MacGridItemBackgroundMaterial square(false, 0);
    square.resize(40, 40);
    EXPECT_EQ(alphaAt(render(&square), 0, 0), 255);
    // With a circular corner, the middle of pixel (0, 0) is about 16.3 away from the arc's centre
    // at (12, 12). That is well beyond the radius of 12, so no antialiasing reaches it and its
    // alpha is exactly 0.
    MacGridItemBackgroundMaterial rounded(false, 12);
    rounded.resize(40, 40);
    EXPECT_EQ(alphaAt(render(&rounded), 0, 0), 0);
    EXPECT_EQ(alphaAt(render(&rounded), 20, 20), 255);
}

// pillRect() depends on the label's current size, so each label is resized before it is measured.
TEST(MacGridEmptyStateLabel, CentredPillWithPaddedWrappedCaption)
{
    const auto look = MacGridEmptyStateLabel::look(V::Material::hudWindow, light());
    EXPECT_EQ(text(look.textColor), "system(primary).opacity(0.36)");
    EXPECT_EQ(look.font, FontSpec::textStyle(TextStyle::title2));
    EXPECT_EQ(look.padding, QMarginsF(8, 4, 8, 4));
    EXPECT_EQ(look.cornerRadius, 8);
    EXPECT_EQ(look.blendingMode, V::BlendingMode::behindWindow);

    MacGridEmptyStateLabel label(QStringLiteral("No Results"), V::Material::windowBackground);
    label.resize(400, 300);
    const QRectF pill = label.pillRect();
    EXPECT_NEAR(pill.center().x(), 200, 0.5);
    EXPECT_NEAR(pill.center().y(), 150, 0.5);
    const QImage image = render(&label);
    EXPECT_EQ(alphaAt(image, 5, 5), 0) << "only the pill is drawn";
    // Four points in from the left edge is within the left padding of 8, so this pixel shows the
    // pill's own fill and not a letter.
    EXPECT_GT(alphaAt(image, int(pill.left() + 4), int(pill.center().y())), 0);
    EXPECT_EQ(label.accessibleName(), "No Results");

    // The layout is the same for every material.
    MacGridEmptyStateLabel other(QStringLiteral("No Results"), V::Material::popover);
    other.resize(400, 300);
    EXPECT_EQ(other.pillRect(), pill);

    // A long caption wraps within the space instead of being cut.
    const QString longCaption = QStringLiteral("Nothing matches the search in this group; try another term or look in all groups");
    MacGridEmptyStateLabel wrapped(longCaption, V::Material::windowBackground);
    wrapped.resize(200, 300);
    EXPECT_LE(wrapped.pillRect().width(), 200);
    // The first pill stands for the height of one line. With a line height h and 4 points of
    // padding above and below, two lines give 2h + 8 against a limit of 1.5 × (h + 8), which holds
    // for any h above 8.
    EXPECT_GT(wrapped.pillRect().height(), pill.height() * 1.5);
}

TEST(InvisibleHitArea, DrawsNothingVisibleYetTakesHoverAndPresses)
{
    // An opacity of 0.0001 comes to about 0.03 on the scale of 255 and rounds to 0. That is why
    // the render below can demand an alpha of exactly 0 although a fill is set.
    EXPECT_EQ(text(InvisibleHitArea::fill()), "system(primary).opacity(0.0001)");
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        QWidget host;
        host.resize(60, 60);
        // The host owns the area as its Qt parent and deletes it at the end of each pass.
        auto* area = new InvisibleHitArea(&host);
        area->setGeometry(10, 10, 40, 40);
        setEnvironment(&host, scheme);
        EXPECT_EQ(maxAlpha(render(&host), QRect(0, 0, 60, 60)), 0);
        QSignalSpy pressed(area, &InvisibleHitArea::pressed);
        QSignalSpy released(area, &InvisibleHitArea::released);
        // The points are local to the 40 × 40 area, so (39, 39) is its last pixel. Pressing there
        // and releasing near the opposite corner shows that the whole area reacts and that the
        // release need not be where the press was.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(39, 39));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(released.count(), 1);
    }
}

// The path takes the width from the rectangle and ignores its origin: the one at (15, 30) gives
// the same points (0, 0) and (80, 0) as the one at zero. A height of 0 still gives a line.
TEST(LineShape, RunsAlongTheTopFromTheZeroPoint)
{
    for (const QRectF& r : {QRectF(0, 0, 80, 20), QRectF(15, 30, 80, 20), QRectF(0, 0, 80, 0)}) {
        const QPainterPath path = LineShape().path(r);
        // One move and one line. The count is asserted because elementAt() must not be called with
        // an index past the end.
        ASSERT_EQ(path.elementCount(), 2);
        EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 0));
        EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(80, 0));
    }
}

// Increased contrast doubles the pattern's opacity, from 0.06 to 0.12 for dotsOpaque in light and
// from 0.04 to 0.08 for grid in dark. Reducing noise drops the pattern and adds 0.02 to the veil
// instead: black goes from 0.02 to 0.04, white from 0 to 0.02. Contrast does not touch the veil,
// and neither does a missing pattern by itself.
TEST(MacContentBackgroundMaterial, PatternOpacityAndVeilTable)
{
    using P = images::Pattern;
    const auto lightIncreased = environment(ColorScheme::light, ColorSchemeContrast::increased);
    const auto darkIncreased = environment(ColorScheme::dark, ColorSchemeContrast::increased);
    struct Case { std::optional<P> pattern; bool reduce; ViewEnvironment env; std::optional<P> drawn; double opacity; const char* veil; };
    const Case cases[] = {
        {P::dotsOpaque, false, light(), P::dotsOpaque, 0.06, "system(black).opacity(0.02)"},
        {P::dotsOpaque, false, lightIncreased, P::dotsOpaque, 0.12, "system(black).opacity(0.02)"},
        {P::grid, false, dark(), P::grid, 0.04, "system(white).opacity(0)"},
        {P::grid, false, darkIncreased, P::grid, 0.08, "system(white).opacity(0)"},
        {P::dotsOpaque, true, light(), std::nullopt, 0, "system(black).opacity(0.04)"},
        {P::dotsOpaque, true, dark(), std::nullopt, 0, "system(white).opacity(0.02)"},
        {std::nullopt, false, lightIncreased, std::nullopt, 0, "system(black).opacity(0.02)"},
        {std::nullopt, true, darkIncreased, std::nullopt, 0, "system(white).opacity(0.02)"},
    };
    for (const auto& c : cases) {
        const auto look = MacContentBackgroundMaterial::look(c.pattern, c.reduce, c.env);
        EXPECT_EQ(look.pattern, c.drawn) << c.env.description().toStdString();
        EXPECT_DOUBLE_EQ(look.patternOpacity, c.opacity) << c.env.description().toStdString();
        EXPECT_EQ(text(look.veil), c.veil) << c.env.description().toStdString();
        EXPECT_EQ(look.material, V::Material::windowBackground);
        EXPECT_EQ(look.blendingMode, V::BlendingMode::behindWindow);
    }
}

TEST(MacContentBackgroundMaterial, ReducingVisualNoiseLeavesTheDotsOut)
{
    MacContentBackgroundMaterial background(images::Pattern::dotsOpaque, false);
    background.resize(64, 64);
    // Increased contrast gives the dots an opacity of 0.12 instead of 0.06, which sets them
    // further apart from the ground in 8-bit pixels.
    setEnvironmentOverrides(&background, {ColorScheme::light, ColorSchemeContrast::increased, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    // The set drops repeats, so its size is the number of different colours in the top-left 16 ×
    // 16 pixels. This needs no knowledge of where a dot lies; a flat surface gives 1.
    auto distinctColours = [](const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) colours.insert(image.pixel(x, y));
        return colours.size();
    };
    EXPECT_GT(distinctColours(render(&background)), 1) << "the dots show";
    // The same widget is switched after it has been drawn, so a picture kept from the first render
    // would be noticed.
    background.setReduceVisualNoise(true);
    EXPECT_EQ(distinctColours(render(&background)), 1) << "a flat material and veil";
}

TEST(ImagePattern, TilesItsImageOverTheFrame)
{
    // A pattern's raw value is also the name of its image, so a pattern added without an image
    // fails here.
    for (const auto pattern : images::allPatterns()) EXPECT_TRUE(ImageAssets::contains(images::rawValue(pattern))) << images::rawValue(pattern).toStdString();
    ImagePattern tiled(images::Pattern::dots);
    // 40 × 24 makes five tiles across and three down. Pixel (36, 20) is then (4, 4) of the last
    // tile: 4 + 4 × 8 = 36 and 4 + 2 × 8 = 20.
    tiled.resize(40, 24);
    const QImage image = render(&tiled);
    // The 8-point dot tile repeats: the same pixel one tile to the right and below.
    EXPECT_GT(alphaAt(image, 4, 4), 0);
    EXPECT_EQ(image.pixel(4, 4), image.pixel(12, 4));
    EXPECT_EQ(image.pixel(4, 4), image.pixel(36, 20));
    // The tile's corner lies outside the dot and stays clear, so the view must paint no ground of
    // its own.
    EXPECT_EQ(alphaAt(image, 0, 0), 0);
}

TEST(SettingsPreviewCanvasBackground, IncreasedContrastShowsTheFlatColourOnly)
{
    EXPECT_TRUE(SettingsPreviewCanvasBackground::look(light()).showsDepthAndPattern);
    EXPECT_FALSE(SettingsPreviewCanvasBackground::look(environment(ColorScheme::dark, ColorSchemeContrast::increased)).showsDepthAndPattern);
    EXPECT_EQ(text(SettingsPreviewCanvasBackground::backgroundColor()), "asset(settingsPreviewCanvasBackground)");
    EXPECT_TRUE(ImageAssets::contains(SettingsPreviewCanvasBackground::depthImageName()));

    SettingsPreviewCanvasBackground canvas(120, 80);
    EXPECT_EQ(canvas.size(), QSize(120, 80));
    for (auto contrast : {ColorSchemeContrast::standard, ColorSchemeContrast::increased}) {
        // One canvas goes through both contrasts in turn, so the change has to take effect on a
        // widget that was already drawn.
        setEnvironmentOverrides(&canvas, {ColorScheme::light, contrast, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        const QImage image = render(&canvas);
        // Resolved for the same scheme and contrast as the canvas, since a colour asset can differ
        // between them.
        const QColor flat = SettingsPreviewCanvasBackground::backgroundColor().resolve(environment(ColorScheme::light, contrast));
        bool allFlat = true;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) allFlat = allFlat && image.pixel(x, y) == flat.rgba();
        // One check serves both passes: with increased contrast all pixels must equal the flat
        // colour, with standard contrast at least one must differ.
        EXPECT_EQ(allFlat, contrast == ColorSchemeContrast::increased);
    }
}
