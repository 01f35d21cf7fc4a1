// The look tables, pair by pair: each text on its background and each control
// outline on its surface, in light and dark, with standard and increased
// contrast, must reach the common minimums (4.5:1 for text, 3:1 for outlines).
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/CheckBoxOutlineStyle.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/ColorContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <functional>
#include <gtest/gtest.h>

using namespace ostrel;

namespace {

using Resolve = std::function<QColor(const ViewEnvironment&)>;

// Both colours are functions of the environment, so one row can be resolved anew for each
// combination of scheme and contrast. The table is built before main() runs, and keeping functions
// in it puts off palette and asset lookups until a test calls them.
struct Pair {
    const char* what;
    Resolve foreground;
    Resolve background;
    double minimum;
};

Resolve role(QPalette::ColorRole r)
{
    // Active is named so that the colours are those of a focused window, whichever group the
    // palette currently has selected.
    return [r](const ViewEnvironment& e) { return e.palette.color(QPalette::Active, r); };
}
Resolve color(Color (*c)())
{
    // Captures the pointer to the colour function, not a Color, so the colour itself is first made
    // when the row is evaluated.
    return [c](const ViewEnvironment& e) { return c().resolve(e); };
}
// A translucent surface as it shows over the window.
Resolve overWindow(Color (*c)())
{
    // contrastRatio blends a translucent foreground over its background, but the background has to
    // be opaque by then. Blending with the window colour first gives what the user sees behind the
    // outline.
    return [c](const ViewEnvironment& e) { return platform::composited(c().resolve(e), e.palette.color(QPalette::Window)); };
}

const Pair kPairs[] = {
    {"unchecked box outline on a list", CheckBoxOutlineStyle::outline, role(QPalette::Base), platform::minimumOutlineContrast},
    {"unchecked box outline on the window", CheckBoxOutlineStyle::outline, role(QPalette::Window), platform::minimumOutlineContrast},
    {"unchecked box outline on a settings list", CheckBoxOutlineStyle::outline, overWindow(colors::settingsListBackgroundColor),
        platform::minimumOutlineContrast},
    {"unchecked box outline on a list's alternate row", CheckBoxOutlineStyle::outline, role(QPalette::AlternateBase), platform::minimumOutlineContrast},
    {"label text on the window", color(colors::labelTextPrimary), role(QPalette::Window), platform::minimumTextContrast},
    {"secondary label text on the window", color(colors::labelTextSecondary), role(QPalette::Window), platform::minimumTextContrast},
    {"secondary label text on a list", color(colors::labelTextSecondary), role(QPalette::Base), platform::minimumTextContrast},
    {"caption text on the window", color(colors::captionTextPrimary), role(QPalette::Window), platform::minimumTextContrast},
    {"window text", role(QPalette::WindowText), role(QPalette::Window), platform::minimumTextContrast},
    {"list text", role(QPalette::Text), role(QPalette::Base), platform::minimumTextContrast},
    {"button text", role(QPalette::ButtonText), role(QPalette::Button), platform::minimumTextContrast},
    {"selected text", role(QPalette::HighlightedText), role(QPalette::Highlight), platform::minimumTextContrast},
};

ViewEnvironment environment(ColorScheme scheme, ColorSchemeContrast contrast)
{
    ViewEnvironment e;
    e.colorScheme = scheme;
    e.colorSchemeContrast = contrast;
    // The scheme alone does not fill the palette, and the role() rows read nothing else, so both
    // have to be set together. The palette depends on the scheme and not on the contrast: role()
    // colours have to reach their minimum without help from increased contrast.
    e.palette = paletteFor(scheme);
    return e;
}

} // namespace

TEST(ContrastTable, EveryPairReachesTheMinimumInEveryAppearance)
{
    // A fixed style keeps the result independent of the desktop the tests run on. The application
    // takes ownership of it and keeps it for the tests that follow.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const ColorSchemeContrast contrast : {ColorSchemeContrast::standard, ColorSchemeContrast::increased}) {
            const ViewEnvironment e = environment(scheme, contrast);
            for (const Pair& pair : kPairs) {
                const QColor background = pair.background(e);
                const QColor foreground = pair.foreground(e);
                // Does not stop at the first failure, so one run lists the failing pairs among the
                // 48 combinations of 12 rows and 4 environments, with both colours as #AARRGGBB.
                EXPECT_GE(platform::contrastRatio(foreground, background), pair.minimum)
                    << pair.what << " (" << e.description().toStdString() << "): " << foreground.name(QColor::HexArgb).toStdString() << " on "
                    << background.name(QColor::HexArgb).toStdString();
            }
        }
}

TEST(ContrastTable, TheRatioIsTheCommonOne)
{
    struct Case {
        QColor foreground, background;
        double ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black is
    // 1.05 / 0.05 = 21. A translucent foreground is blended first, so fully transparent black on
    // white counts as white on white, 1. Black at alpha 128 becomes a middle grey of luminance
    // 0.21, and 1.05 / 0.26 is about 4.
    for (const Case& c : {Case{Qt::black, Qt::white, 21.0}, Case{Qt::white, Qt::white, 1.0}, Case{QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
             Case{QColor(0, 0, 0, 0), Qt::white, 1.0}, Case{QColor(0, 0, 0, 128), Qt::white, 4.0}})
        EXPECT_NEAR(platform::contrastRatio(c.foreground, c.background), c.ratio, 0.02) << c.foreground.name(QColor::HexArgb).toStdString();
    // Moving a colour keeps its hue and reaches the minimum from either side.
    const QColor lightBlue(0x55, 0xaa, 0xff);
    // Light blue on white starts below 4.5 and has to get darker; the dark blue on black further
    // down has to get lighter. Together they cover both directions of the search.
    const QColor darkened = platform::withContrast(lightBlue, Qt::white, 4.5);
    // The arguments are swapped here compared with the table; for opaque colours the order makes
    // no difference to the ratio.
    EXPECT_GE(platform::contrastRatio(Qt::white, darkened), 4.5);
    EXPECT_NEAR(darkened.hslHueF(), lightBlue.hslHueF(), 0.01);
    EXPECT_GE(platform::contrastRatio(Qt::black, platform::withContrast(QColor(0x40, 0x40, 0x80), Qt::black, 4.5)), 4.5);
    // Black on white is already at 21, and a colour that meets the minimum comes back unchanged.
    EXPECT_EQ(platform::withContrast(Qt::black, Qt::white, 4.5), QColor(Qt::black));
}

// The style draws an unchecked box's outline in the table's colour.
TEST(ContrastTable, TheUncheckedBoxIsDrawnWithTheTableOutline)
{
    CheckBoxOutlineStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        QStyleOptionButton option;
        option.palette = paletteFor(scheme);
        // Enabled and unchecked, without the hover, focus or pressed flags that could change how
        // the box is drawn.
        option.state = QStyle::State_Enabled | QStyle::State_Off;
        option.rect = QRect(2, 2, 14, 14);
        QImage image(18, 18, QImage::Format_ARGB32);
        // The fill stands in for the list behind the box, the same Base colour that the outline is
        // measured against below.
        image.fill(option.palette.color(QPalette::Base));
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
        }
        ViewEnvironment e = environment(scheme, ColorSchemeContrast::standard);
        // The box starts at x = 2, so (2, 9) lies on its left outline, halfway down the 14 pixel
        // side and clear of the corners. The exact comparison also requires the line to be drawn
        // there without blending.
        EXPECT_EQ(QColor(image.pixel(2, 9)), CheckBoxOutlineStyle::outline(e)) << name(scheme).toStdString();
        EXPECT_GE(platform::contrastRatio(QColor(image.pixel(2, 9)), option.palette.color(QPalette::Base)), platform::minimumOutlineContrast);
    }
}
