/*
 * Checks the plain drawing values: rounded paths, press effects, font specs, colour files and the
 * colours resolved from them. The path test paints into an image and adds up its alpha to measure
 * area, and the colour file test loads a temporary folder it fills itself. The last test resolves
 * colours against a light and a dark environment and changes the accent of the shared desktop
 * object. Its steps depend on their order: palette fallback first, then a published accent, then
 * an invalid one that brings the fallback back.
 */
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/FontSpec.h"
#include "Ostrel/Style/RoundedRectPath.h"
#include "Ostrel/Style/SystemEffect.h"
#include "Platform/DesktopAppearance.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(RoundedRectPath, FillsItsRectangleWithSoftCornersAndLimitedRadii)
{
    const QRectF rect(0, 0, 100, 40);
    const QPainterPath path = roundedRectPath(rect, 8);
    EXPECT_EQ(path.boundingRect(), rect);
    EXPECT_TRUE(path.contains(QPointF(50, 20)));
    // This point is about 10.6 from the corner's centre at (8, 8), beyond the radius of 8, so it
    // is outside although the bounding box is still the full rectangle.
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));
    // The continuous corner eases in along each edge, so it trims a little more than a circular one.
    auto inked = [](const QPainterPath& p) {
        QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(p, Qt::black);
        painter.end();
        // Each pixel adds its coverage, so a half-covered edge pixel counts about 0.5 and the sum
        // approximates the path's area.
        double sum = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
        return sum;
    };
    const double circularArea = inked(roundedRectPath(rect, 8, CornerStyle::circular));
    // A circular corner loses r² - πr²/4, here 64 - 50.27 = 13.73, so four of them leave about
    // 3945 of 4000 pixels.
    EXPECT_NEAR(circularArea, 4000 - 4 * (64 - 3.14159 * 16), 3);
    const double continuousArea = inked(path);
    EXPECT_LT(continuousArea, circularArea - 2);
    EXPECT_GT(continuousArea, circularArea - 15);
    EXPECT_FALSE(path == roundedRectPath(rect, 8, CornerStyle::circular));

    // Radii are limited to half the width and half the height.
    EXPECT_EQ((CornerRadii{30, 5, -3, 1000}.limitedTo(QSizeF(100, 40))), (CornerRadii{20, 5, 0, 20}));
    // 1000 is cut to 20, half the height, which makes both ends round. (3, 3) is then about 24
    // from the centre at (20, 20) and falls outside.
    const QPainterPath capsule = roundedRectPath(rect, 1000);
    EXPECT_EQ(capsule.boundingRect(), rect);
    EXPECT_TRUE(capsule.contains(QPointF(20, 20)));
    EXPECT_FALSE(capsule.contains(QPointF(3, 3)));
    // Square corners where the radius is 0.
    const QPainterPath mixed = roundedRectPath(rect, CornerRadii{12, 0, 0, 12});
    EXPECT_TRUE(mixed.contains(QPointF(99.5, 0.5)));
    EXPECT_FALSE(mixed.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(roundedRectPath(QRectF(), 4).isEmpty());
}

TEST(SystemEffect, PressedDarkensLightColoursAndLightensDarkOnes)
{
    const QColor light(220, 220, 220), dark(40, 40, 40);
    EXPECT_LT(withSystemEffect(light, SystemEffect::pressed).lightness(), light.lightness());
    EXPECT_LT(withSystemEffect(light, SystemEffect::deepPressed).lightness(), withSystemEffect(light, SystemEffect::pressed).lightness());
    EXPECT_GT(withSystemEffect(dark, SystemEffect::pressed).lightness(), dark.lightness());
    EXPECT_GT(withSystemEffect(dark, SystemEffect::rollover).lightness(), dark.lightness());
    EXPECT_EQ(withSystemEffect(light, SystemEffect::none), light);
    // Disabling halves the alpha the colour already has, from 200 to 100, instead of setting a
    // fixed one.
    EXPECT_NEAR(withSystemEffect(QColor(10, 20, 30, 200), SystemEffect::disabled).alphaF(), 100 / 255.0, 0.01);
}

TEST(FontSpec, OnePointIsOneDeviceIndependentPixel)
{
    for (double size : {10.0, 13.0, 14.5, 28.0}) {
        const QFont font = FontSpec::system(size, QFont::Bold).font();
        // QFontInfo reports a whole pixel size for the matched font, so 14.5 needs the tolerance.
        // A size taken as points at 96 dpi would fail: 28 would give about 37 pixels.
        EXPECT_NEAR(QFontInfo(font).pixelSize(), size, 1.0) << size;
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
    EXPECT_EQ(FontSpec::textStyle(TextStyle::body).withWeight(QFont::DemiBold).withSmallCaps().description(),
        QStringLiteral("13pt semibold smallCaps"));
    EXPECT_EQ(FontSpec::textStyle(TextStyle::body).withSmallCaps().font().capitalization(), QFont::SmallCaps);
}

TEST(ColorAssets, ValuesPerSchemeAndContrastWithFallbacks)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("Colors"));
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QStringLiteral("Colors/") + name));
        // ASSERT_TRUE returns from the lambda alone, so a failed open is reported but the test
        // goes on. The file is closed when f goes out of scope, before anything is loaded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("a.json", R"({"version":1,"colors":{
        "full":{"light":"#102030","dark":"#405060","lightIncreasedContrast":"#000000","darkIncreasedContrast":"#FFFFFF80"},
        "lightOnly":{"light":"#11223344"},
        "broken":{"light":"red"}}})");
    write("b.json", "not json");
    write("c.json", R"({"version":2,"colors":{"future":{"light":"#000000"}}})");
    const ColorAssets assets = ColorAssets::load(dir.path());
    // Bad input is dropped at the smallest level: "broken" goes without its neighbours, while the
    // non-JSON file and the version 2 file add no names.
    EXPECT_EQ(assets.names(), (QStringList{"full", "lightOnly"}));
    using S = ColorScheme;
    using C = ColorSchemeContrast;
    EXPECT_EQ(assets.color("full", S::light, C::standard), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(assets.color("full", S::dark, C::standard), QColor(0x40, 0x50, 0x60));
    EXPECT_EQ(assets.color("full", S::light, C::increased), QColor(0, 0, 0));
    // Eight digits carry the alpha last, as #RRGGBBAA, unlike the #AARRGGBB order QColor uses for
    // its own names.
    EXPECT_EQ(assets.color("full", S::dark, C::increased), QColor(255, 255, 255, 0x80));
    // With just a light value given, dark with increased contrast falls back to it, alpha
    // included.
    EXPECT_EQ(assets.color("lightOnly", S::dark, C::increased), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_FALSE(assets.color("missing", S::light, C::standard));

    for (const char* text : {"#12345", "123456", "#GG0000", "#1234567", ""}) EXPECT_FALSE(ColorAssets::parse(text)) << text;
}

TEST(Color, ResolvesAssetsSystemColoursOpacityAndEffects)
{
    ViewEnvironment light;
    ViewEnvironment dark;
    dark.colorScheme = ColorScheme::dark;
    const Color text = Color::asset("readingTextPrimary");
    EXPECT_NE(text.resolve(light), text.resolve(dark));
    // Opacities multiply, 0.5 * 0.5 = 0.25, so a later call does not replace an earlier one.
    EXPECT_EQ(text.opacity(0.5).opacity(0.5).opacityValue(), 0.25);
    EXPECT_NEAR(Color::system(SystemColor::white).opacity(0.28).resolve(dark).alphaF(), 0.28, 0.01);
    EXPECT_EQ(Color::system(SystemColor::black).opacity(0.08).description(), QStringLiteral("system(black).opacity(0.08)"));
    EXPECT_EQ(Color::asset("x").systemEffect(SystemEffect::deepPressed).description(), QStringLiteral("asset(x).effect(deepPressed)"));
    // An unknown asset draws nothing rather than a made-up colour.
    EXPECT_EQ(Color::asset("noSuchColour").resolve(light).alpha(), 0);
    // This holds only while the shared desktop object has no accent, so it has to run before one
    // is applied.
    EXPECT_EQ(Color::system(SystemColor::controlAccent).resolve(light), light.palette.color(QPalette::Highlight));
    // The desktop's own accent wins over the palette while it publishes one.
    auto& desktop = platform::DesktopAppearance::shared();
    desktop.applyAccentColor(QVariantList{0.0, 0.5, 1.0});
    EXPECT_EQ(Color::system(SystemColor::controlAccent).resolve(light), QColor::fromRgbF(0, 0.5f, 1));
    // A component above 1 makes the whole list invalid and drops the earlier accent too, which
    // also leaves the shared object without one for later tests.
    desktop.applyAccentColor(QVariantList{2.0, 0.5, 1.0});
    EXPECT_EQ(Color::system(SystemColor::controlAccent).resolve(light), light.palette.color(QPalette::Highlight));
    EXPECT_EQ(Color::asset("a"), Color::asset("a"));
    EXPECT_FALSE(Color::asset("a") == Color::asset("a").opacity(0.5));
}
