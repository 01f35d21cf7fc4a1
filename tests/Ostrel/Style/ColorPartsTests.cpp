/*
 * Checks the colour types mostly by table: an input and the expected hex text, description, asset
 * name or system colour. Comparing names keeps many of these checks free of a particular
 * appearance. Where appearance does matter, a label under a root widget gets an environment
 * override, or a gradient is painted into a small image and single pixels are read back. The
 * accent test writes to the shared user defaults and takes its key out again, because that store
 * outlives the test. The identity tests rely on copies keeping their identifier while newly built
 * values get another one.
 */
#include "Ostrel/Style/AppColors.h"
#include "Ostrel/Style/AppStyle.h"
#include "Ostrel/Style/ColorAssets.h"
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/HexColor.h"
#include "Ostrel/Style/UUIDColor.h"
#include "Ostrel/Style/UUIDGradient.h"
#include "Platform/UserDefaults.h"
#include "TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(HexColor, ReadingHexTextFollowsTheScannerAndRefusesTextWithoutDigits)
{
    struct Case { const char* text; std::optional<QRgb> rgb; };
    // Leading white space and a 0x prefix are skipped, digits are read up to the first character
    // that is not hexadecimal, and the low 24 bits of the number become the colour. So "fff" is
    // 0x000fff and not a short form of white, "ffff0000" drops its top byte to give 0xff0000, and
    // "ff000012" gives 0x000012. A leading # is not skipped, so "#ff0000" has no digit to start
    // from and yields nothing.
    const Case cases[] = {
        {"ff0000", 0xff0000}, {"FF0000", 0xff0000}, {"0xff0000", 0xff0000}, {" ff0000", 0xff0000}, {"\n\tff0000", 0xff0000},
        {"fff", 0x000fff}, {"ff00", 0x00ff00}, {"ffff0000", 0xff0000}, {"ff0000zz", 0xff0000}, {"ff000012", 0x000012},
        {"ffffffffffffffffff", 0xffffff}, // overflow reads as all ones
        {"#ff0000", std::nullopt}, {"", std::nullopt}, {"zz", std::nullopt}, {"0x", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = colorFromHex(QString::fromUtf8(c.text));
        // This has to stop the test on a mismatch, because the comparison below dereferences the
        // optional.
        ASSERT_EQ(color.has_value(), c.rgb.has_value()) << c.text;
        if (c.rgb) {
            // QColor::rgb() puts the alpha of 255 in the top byte; the mask removes it so that the
            // table can hold plain RRGGBB numbers.
            EXPECT_EQ(color->rgb() & 0xffffff, *c.rgb) << c.text;
        }
    }
}

TEST(HexColor, WritingClampsAndRoundsHalvesUp)
{
    // 0.5 × 255 is 127.5, which rounds up to 128 and is written as 80; 1 gives FF and 0 gives 00.
    EXPECT_EQ(hexString(deviceColor(1, 0.5, 0)), QStringLiteral("FF8000"));
    EXPECT_EQ(hexString(nsColor(HexColor::darkRed)), QStringLiteral("A83A27"));
    EXPECT_EQ(rawValue(HexColor::darkRed), QStringLiteral("a83a27"));
    // hexString writes upper case while the raw values are lower case, and the lookup compares
    // case. The output of hexString therefore has to be lowered before it can be used as a raw
    // value.
    EXPECT_FALSE(hexColorFromRawValue(QStringLiteral("A83A27")));
    EXPECT_EQ(hexColorFromRawValue(QStringLiteral("a83a27")), HexColor::darkRed);
    // Extended-range components are clamped rather than written as three digits.
    EXPECT_EQ(hexString(QColor::fromRgbF(1.5f, -0.2f, 0.5f)), QStringLiteral("FF0080"));
    // The 27 colours are the 15 bright and 12 dark ones that the random draws in the next test can
    // return.
    EXPECT_EQ(allHexColors().size(), 27);
    EXPECT_EQ(allHexColors().first(), HexColor::brightPurple1);
}

TEST(HexColor, LightnessSaturationAndRandomDraws)
{
    // Black, white and greys have no spread between their components, and at black and white the
    // usual saturation formula becomes 0 / 0. The exact comparisons require a plain 0 there
    // instead of NaN.
    EXPECT_EQ(hslLightnessComponent(Qt::black), 0);
    EXPECT_EQ(hslSaturationComponent(Qt::black), 0);
    EXPECT_EQ(hslLightnessComponent(Qt::white), 1);
    EXPECT_EQ(hslSaturationComponent(Qt::white), 0);
    // For pure red the largest component is 1 and the smallest 0: lightness is (1 + 0) / 2 = 0.5,
    // and saturation is 1 / (1 - |2 × 0.5 - 1|) = 1.
    EXPECT_NEAR(hslLightnessComponent(deviceColor(1, 0, 0)), 0.5, 1e-6);
    EXPECT_NEAR(hslSaturationComponent(deviceColor(1, 0, 0)), 1, 1e-6);
    QSet<int> bright, dark;
    // With even draws the chance that some bright colour stays unseen is about 15 × (14/15)^400,
    // near 1.5 in 10^11, so the exact set sizes below can be relied on although the draws are
    // random.
    for (int i = 0; i < 400; ++i) {
        bright.insert(int(randomBrightHexColor()));
        dark.insert(int(randomDarkHexColor()));
    }
    EXPECT_EQ(bright.size(), 15);
    EXPECT_EQ(dark.size(), 12);
    // The enum's order carries meaning: values 0 to 14 are bright and those from 15 on are dark. A
    // colour inserted among the bright ones shifts this boundary and the counts above.
    EXPECT_LT(*std::max_element(bright.begin(), bright.end()), 15);
    EXPECT_GE(*std::min_element(dark.begin(), dark.end()), 15);
}

TEST(HexColor, TheArchiveRoundTripsAndRejectsOtherData)
{
    // Four different component values, alpha among them, would expose a swapped or dropped
    // component after the round trip.
    const QColor colour = QColor::fromRgbF(0.25f, 0.5f, 0.75f, 0.5f);
    const auto data = colorData(colour);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->contains("\"version\":1"));
    EXPECT_EQ(colorFromData(*data), colour);
    // An archive from before the version field still reads.
    EXPECT_TRUE(colorFromData(R"({"class":"NSColor","space":"sRGB","components":[1,0,0,1]})"));
    // The capture starts after the readable archives, so the count below covers just the two
    // refused ones: text that is not JSON, and a well-formed archive whose version is 2.
    testsupport::LogCapture log;
    for (const QByteArray& bad : {QByteArray("junk"), QByteArray(R"({"class":"NSColor","version":2,"space":"sRGB","components":[1,0,0,1]})")})
        EXPECT_FALSE(colorFromData(bad)) << bad.toStdString();
    // Refusing an archive returns nothing and leaves one debug line under this exact category
    // name; renaming the category makes the count 0.
    EXPECT_EQ(log.lines("io.glyphary.ostrel.NSColor Extension", "debug").size(), 2);
    // An invalid QColor has no components to store, so it gives no archive at all.
    EXPECT_FALSE(colorData(QColor()));
}

TEST(AppStyle, TextFormatsAsATable)
{
    using AppStyle::TextFormat;
    // An empty weight keeps the format's own. A given weight replaces just that part of the font:
    // primaryTitleBold with Light turns "28pt bold" into "28pt light", and secondarySettingsLabel
    // with Bold keeps its monospaced digits.
    struct Case { TextFormat format; std::optional<QFont::Weight> weight; const char* font; const char* colour; };
    const Case cases[] = {
        {TextFormat::captionSmallCaps, std::nullopt, "13pt semibold smallCaps", "asset(captionTextPrimary)"},
        {TextFormat::primaryTitleBold, std::nullopt, "28pt bold", "asset(titleTextPrimary)"},
        {TextFormat::primaryTitleBold, QFont::Light, "28pt light", "asset(titleTextPrimary)"},
        {TextFormat::primaryTitleRegular, std::nullopt, "28pt regular", "asset(titleTextPrimary)"},
        {TextFormat::primarySettingsLabel, std::nullopt, "13pt medium", "asset(labelTextPrimary)"},
        {TextFormat::primarySettingsDescription, std::nullopt, "10pt regular monospacedDigits", "asset(labelTextSecondary)"},
        {TextFormat::primarySettingsValue, std::nullopt, "13pt regular monospacedDigits", "asset(labelTextPrimary)"},
        {TextFormat::secondarySettingsLabel, QFont::Bold, "10pt bold monospacedDigits", "asset(labelTextSecondary)"},
        {TextFormat::primaryControlLabel, std::nullopt, "10pt medium monospacedDigits", "asset(readingTextSecondary)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppStyle::font(c.format, c.weight).description(), QString::fromLatin1(c.font)) << AppStyle::name(c.format).toStdString();
        EXPECT_EQ(AppStyle::foregroundColor(c.format).description(), QString::fromLatin1(c.colour));
    }
    // Applied to a label the colour follows the label's scheme.
    QWidget root;
    // The label is a child of root so that an override set on root reaches it by inheritance.
    auto* label = new QLabel(QStringLiteral("Text"), &root);
    AppStyle::textStyle(label, TextFormat::primaryTitleBold);
    // Read before the override, so the inequality below shows that the environment change itself
    // updated the palette without another textStyle call.
    const QColor light = label->palette().color(QPalette::WindowText);
    // The scheme comes first; the five empty values leave the other settings without an override.
    setEnvironmentOverrides(&root, {ColorScheme::dark, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_NE(label->palette().color(QPalette::WindowText), light);
    EXPECT_EQ(label->font().weight(), QFont::Bold);
    // A second format replaces the first, colour watch included.
    AppStyle::textStyle(label, TextFormat::primaryControlLabel);
    // A watcher left over from the first format would still react to environment changes and could
    // put the title colour back over the new one.
    EXPECT_EQ(label->findChildren<EnvironmentWatcher*>().size(), 1);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), colors::secondaryReadingText().resolve(resolveEnvironment(label)));
}

TEST(AppColors, EveryNamedColourIsInTheFrameworkAssets)
{
    using namespace colors;
    const QList<Color> named{captionTextPrimary(), titleTextPrimary(), labelTextPrimary(), labelTextSecondary(), primaryReadingText(),
        secondaryReadingText(), tertiaryReadingText(), quaternaryReadingText(), controlBackground(), controlBorder(),
        controlInnerActionSurface(), controlShadow(), sliderNeutralTint(), buttonSurface(), buttonSurfacePressed(), buttonShadow(),
        buttonStroke(), keyFaceColor(), settingsListBackgroundColor(), strokePrimary(), strokeSecondary(), backgroundContainerStroke(),
        lightGray(), turquoise(), Depth::shadow(), Depth::ultraThin(), Depth::thin(), Depth::thick(), Depth::ultraThick(),
        dynamicForeground(false, false)};
    QList<Color> all = named;
    // Levels and gradient sets are taken from their enumerations, so one added later is checked
    // here without editing the list above.
    for (auto level : allBackgroundLevels()) all << colorView(level);
    for (auto set : UUIDGradient::allColorSets()) all << UUIDGradient::colors(set);
    // The lookup is by name alone, which catches a misspelt or absent asset without resolving the
    // colour in an environment.
    for (const Color& c : all) EXPECT_TRUE(ColorAssets::shared().contains(c.assetName())) << c.description().toStdString();
    // The asset name has a "mac" prefix that the function name lacks, so one cannot be derived
    // from the other.
    EXPECT_EQ(settingsListBackgroundColor().assetName(), QStringLiteral("macSettingsListBackgroundColor"));
    EXPECT_EQ(blueGradientP3(), (QList<Color>{blueBrightP3(), blueP3(), blueDarkP3()}));
}

TEST(AppColors, ColoursChosenAtTheMomentOfUse)
{
    using namespace colors;
    auto& defaults = platform::UserDefaults::standard();
    // The stored integer -1 selects blue, while 4 or no value leaves the system accent. The text
    // "-1" also leaves the system accent: the type of the stored value counts, not just what it
    // would convert to.
    struct Accent { QVariant stored; SystemColor expected; };
    for (const Accent& a : {Accent{-1, SystemColor::blue}, Accent{4, SystemColor::controlAccent}, Accent{QVariant(), SystemColor::controlAccent},
             Accent{QStringLiteral("-1"), SystemColor::controlAccent}}) {
        // An invalid QVariant marks the row where the key is absent, so the key is removed instead
        // of being set.
        if (a.stored.isValid()) defaults.set(QStringLiteral("AppleAccentColor"), a.stored);
        else defaults.remove(QStringLiteral("AppleAccentColor"));
        EXPECT_EQ(accentColorExcludingGraphite().systemColor(), a.expected) << a.stored.toString().toStdString();
    }
    // The last row leaves its text value behind. Removing the key keeps it from the check below
    // and from later tests in the same process.
    defaults.remove(QStringLiteral("AppleAccentColor"));
    EXPECT_EQ(accentColorExcludingGraphite(SystemEffect::pressed).effect(), SystemEffect::pressed);

    // Locales are passed in explicitly, so the outcome does not depend on the machine. For China
    // positive is red and negative turquoise; under the C locale the two are exchanged.
    const QLocale china(QLocale::Chinese, QLocale::China), plain(QLocale::c());
    EXPECT_EQ(Semantic::positive(china).systemColor(), SystemColor::red);
    EXPECT_EQ(Semantic::negative(china), turquoise());
    EXPECT_EQ(Semantic::positive(plain), turquoise());
    EXPECT_EQ(Semantic::negative(plain).systemColor(), SystemColor::red);

    using S = ControlActiveState;
    // A selected row has the selection colour in the key window and grey in an inactive one; an
    // unselected row is clear in all three states.
    EXPECT_EQ(selectionAccentColor(true, S::key), selectionColor());
    EXPECT_EQ(selectionAccentColor(true, S::inactive).systemColor(), SystemColor::gray);
    for (S s : {S::key, S::active, S::inactive}) EXPECT_EQ(selectionAccentColor(false, s).systemColor(), SystemColor::clear);
    EXPECT_EQ(selectionTextColor(true, S::active).systemColor(), SystemColor::white);
    // Once the selection has turned grey, its text goes back from white to the ordinary reading
    // colour.
    EXPECT_EQ(selectionTextColor(true, S::inactive), primaryReadingText());
    EXPECT_EQ(dynamicForeground(true, true).systemColor(), SystemColor::white);
    EXPECT_EQ(dynamicForeground(true, false).assetName(), QStringLiteral("dynamicControlColor"));
}

TEST(UUIDColor, IdentityNotColourDecidesEquality)
{
    const UUIDColor a(HexColor::brightRed);
    // 36 characters are the 32 hexadecimal digits and 4 hyphens of a UUID, without the braces that
    // QUuid::toString() adds by default; the letters are upper case.
    EXPECT_EQ(a.identifier().size(), 36);
    EXPECT_EQ(a.identifier(), a.identifier().toUpper());
    UUIDColor copy = a;
    // The copy shares the identifier, so it stays equal to its source even after its colour
    // changes. The hash has to follow the same rule, or a QSet or QHash would treat two equal
    // values as different keys.
    copy.setColor(Color::system(SystemColor::blue));
    EXPECT_EQ(copy, a);
    EXPECT_EQ(qHash(copy), qHash(a));
    // makeDuplicate is the way to get the same colour under a new identity; plain copying does not
    // do that.
    EXPECT_FALSE(a.makeDuplicate() == a);
    EXPECT_EQ(UUIDColor(Color(), QString()).identifier(), QString());
    EXPECT_TRUE(nsColorsData(QList<UUIDColor>{}).isEmpty());
    // The two entries are equal by identifier, yet both are archived: the list is converted entry
    // by entry, without removing duplicates.
    EXPECT_EQ(nsColorsData({a, copy}).size(), 2);
    EXPECT_EQ(colorFromData(*a.nsColorData())->rgb() & 0xffffff, 0xfc573bu);
}

TEST(UUIDGradient, SetsDirectionsAndEquality)
{
    using G = UUIDGradient;
    EXPECT_EQ(G::allColorSets().size(), 17);
    // Raw values run from 0 to 16 for the colour sets and from 0 to 7 for the directions. A value
    // outside the range gives an empty optional instead of the nearest valid case.
    EXPECT_EQ(G::colorSetFromRawValue(16), G::GradientColorSet::noon);
    EXPECT_FALSE(G::colorSetFromRawValue(17));
    EXPECT_FALSE(G::colorSetFromRawValue(-1));
    EXPECT_EQ(G::directionFromRawValue(7), G::GradientDirection::topLeading);
    EXPECT_FALSE(G::directionFromRawValue(8));
    // A direction names where the gradient starts, in unit coordinates with y growing downwards.
    // The end is the start mirrored through the centre: bottomLeading starts at (0, 1) and so ends
    // at (1, 0).
    EXPECT_EQ(G::endPoint(G::GradientDirection::bottomLeading), QPointF(1, 0));
    EXPECT_EQ(G::startPoint(G::GradientDirection::top), QPointF(0.5, 0));
    EXPECT_EQ(G::endPoint(G::GradientDirection::top), QPointF(0.5, 1));
    EXPECT_EQ(G::colors(G::GradientColorSet::dawn), (QList<Color>{colors::purpleP3(), colors::pinkBrightP3()}));

    const G a(G::GradientColorSet::blue, G::GradientDirection::top), b(G::GradientColorSet::blue, G::GradientDirection::top);
    // Built from the same arguments, the two still differ, because each construction makes its own
    // identity.
    EXPECT_FALSE(a == b);
    G shorter = a;
    // Unlike UUIDColor, a gradient also compares its colours, so a copy with a shortened list is
    // no longer equal to its source. The blue set must hold more than two colours for mid(0, 2) to
    // change anything.
    shorter.setColors(a.colors().mid(0, 2));
    EXPECT_FALSE(shorter == a);
    EXPECT_NE(qHash(shorter), qHash(a));
}

TEST(UUIDGradient, AnEmptyColourListDrawsNothing)
{
    ViewEnvironment env;
    auto render = [&](const UUIDGradient& g) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents; clearing it makes alpha 0 mean that nothing was
        // painted there.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        g.paint(painter, QRectF(0, 0, 20, 20), env);
        return image;
    };
    const QImage empty = render(UUIDGradient(QList<Color>{}, UUIDGradient::GradientDirection::top));
    EXPECT_EQ(qAlpha(empty.pixel(10, 10)), 0);
    EXPECT_FALSE(UUIDGradient(QList<Color>{}, UUIDGradient::GradientDirection::top).linearGradient(QRectF(0, 0, 1, 1), env));
    // Black at the top, white at the bottom: the first colour sits at the start edge.
    const QImage drawn = render(UUIDGradient({Color::fixed(Qt::black), Color::fixed(Qt::white)}, UUIDGradient::GradientDirection::top));
    // Row 1 has its centre at 1.5 / 20 = 0.075 of the height, a grey of about 19; row 18 is at
    // 0.925, about 236. The limits of 30 and 225 leave some room for rounding.
    EXPECT_LT(qGray(drawn.pixel(10, 1)), 30);
    EXPECT_GT(qGray(drawn.pixel(10, 18)), 225);
    const QImage single = render(UUIDGradient({Color::fixed(Qt::red)}, UUIDGradient::GradientDirection::leading));
    // With one colour there is nothing to blend, so a pixel near the start edge already has the
    // exact colour.
    EXPECT_EQ(QColor(single.pixel(3, 3)), QColor(Qt::red));
}
