/*
 * Checks the font records and the helpers that turn them into Qt fonts. A record is compared with
 * its preset, sent through JSON or built from a raw list, then resolved to a QFont through nsFont,
 * which may give nothing, or through font, which falls back to the system font. Some results
 * depend on the machine: the Noto Sans cases need that family installed, and the Chalkduster case
 * is skipped where that face exists.
 */
#include "Ostrel/Style/FontHelpers.h"
#include "Ostrel/Foundation/Fonts/Fontconfig.h"
#include "TestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(FontPresets, RecordsEqualityAndJson)
{
    ASSERT_EQ(allFontPresets().size(), 20);
    const FontFamilyMember& futura = fontPreset(FontPreset::futuraCondensedExtraBold);
    EXPECT_EQ(futura.familyName, "Futura");
    EXPECT_EQ(futura.postScriptName, "Futura-CondensedExtraBold");
    EXPECT_EQ(futura.weight, 11);
    EXPECT_EQ(futura.traits, 66);
    // Addresses are compared here, not values: two lookups must return a reference to the same
    // stored record.
    EXPECT_EQ(&fontPreset(FontPreset::arial), &fontPreset(FontPreset::arial));

    const QByteArray json = QJsonDocument(fontPreset(FontPreset::systemFontHeavy).toJson()).toJson(QJsonDocument::Compact);
    QJsonObject object = QJsonDocument::fromJson(json).object();
    // The short name is changed before decoding, yet the record must still equal the preset and
    // hash alike, so neither comparison nor hash may count it. If only the hash did, equal records
    // could be missed in a QSet.
    object["shortName"] = "Schwer";
    const auto decoded = FontFamilyMember::fromJson(object);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, fontPreset(FontPreset::systemFontHeavy));
    EXPECT_EQ(qHash(*decoded), qHash(fontPreset(FontPreset::systemFontHeavy)));

    // One key at a time is taken from a good object, so a refusal can only come from that key, and
    // the error text must name it.
    for (const char* key : {"familyName", "postScriptName", "shortName", "weight", "traits"}) {
        QJsonObject missing = object;
        missing.remove(key);
        QString error;
        EXPECT_FALSE(FontFamilyMember::fromJson(missing, &error)) << key;
        EXPECT_TRUE(error.contains(key)) << key;
    }
    QJsonObject wrongType = object;
    // The weight must be a JSON number with a whole value: the text "5" is not converted and 5.5
    // is not rounded.
    wrongType["weight"] = "5";
    EXPECT_FALSE(FontFamilyMember::fromJson(wrongType));
    wrongType["weight"] = 5.5;
    EXPECT_FALSE(FontFamilyMember::fromJson(wrongType));
}

TEST(FontPresets, RawMembers)
{
    // A raw list holds PostScript name, short name, weight and traits in that order, with the
    // family passed beside it. Three or five entries are refused, as is a wrong type at any
    // position tried below.
    EXPECT_EQ(FontFamilyMember::from({"ArialMT", "Regular", 5, 0}, "Arial"), fontPreset(FontPreset::arial));
    EXPECT_FALSE(FontFamilyMember::from({"ArialMT", "Regular", 5}, "Arial"));
    EXPECT_FALSE(FontFamilyMember::from({"ArialMT", "Regular", "5", 0}, "Arial"));
    EXPECT_FALSE(FontFamilyMember::from({"ArialMT", 3, 5, 0}, "Arial"));
    EXPECT_FALSE(FontFamilyMember::from({"ArialMT", "Regular", 5, 0, 1}, "Arial"));
}

TEST(FontPresets, SystemIdentifiersGiveDesktopFonts)
{
    const QFont medium = *fontPreset(FontPreset::systemFontMedium).nsFont(14);
    const QFont regular = *fontPreset(FontPreset::systemFontRegular).nsFont(14);
    // Medium resolves to the regular weight, while bold must be heavier. Weights are compared with
    // each other instead of with fixed numbers.
    EXPECT_EQ(medium.weight(), regular.weight());
    EXPECT_EQ(medium.pointSizeF(), 14);
    EXPECT_GT(fontPreset(FontPreset::systemFontBold).nsFont(14)->weight(), regular.weight());
    EXPECT_GT(fontPreset(FontPreset::systemFontRoundedMedium).nsFont(14)->weight(), regular.weight()); // semibold
    EXPECT_TRUE(fontPreset(FontPreset::systemFontSerifRegular).nsFont(12));
    EXPECT_TRUE(fontPreset(FontPreset::systemFontRoundedLight).nsFont(12));
}

TEST(FontPresets, UninstalledFacesFallBack)
{
    const FontFamilyMember unknown{"Nowhere Sans", "NowhereSans-Regular", "Regular", 5, 0};
    EXPECT_FALSE(unknown.nsFont(12));
    const QFont fallback = unknown.font(12);
    EXPECT_EQ(fallback.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(fallback.pointSizeF(), 12);

    // A preset whose face is missing resolves to the nearest installed face, and says so.
    if (fontconfig::faceWithPostScriptName("Chalkduster")) GTEST_SKIP() << "Chalkduster is installed here";
    // The capture has to exist before the lookup, since it is the lookup that writes the one debug
    // line counted below.
    testsupport::LogCapture capture;
    const auto chalk = fontPreset(FontPreset::chalkduster).nsFont(20);
    ASSERT_TRUE(chalk);
    EXPECT_EQ(chalk->pointSizeF(), 20);
    EXPECT_EQ(capture.lines("io.glyphary.ostrel.FontFamilyMember", "debug").size(), 1);
}

TEST(FontHelpers, FamiliesAndMembers)
{
    const QStringList curated = curatedFontFamilies();
    ASSERT_EQ(curated.size(), 30);
    EXPECT_LT(curated.indexOf("Andale Mono"), curated.indexOf("Apple Chancery"));
    EXPECT_LT(curated.indexOf("Bodoni 72"), curated.indexOf("Bradley Hand"));
    // QString's own ordering compares character codes, so capitals sort before small letters; a
    // new family has to be placed by that order, not by a dictionary's.
    EXPECT_TRUE(std::is_sorted(curated.begin(), curated.end()));

    const auto system = familyMembers("System Font");
    ASSERT_EQ(system.size(), 4);
    for (const auto& member : system) {
        EXPECT_EQ(member.familyName, "System Font");
        EXPECT_NE(member.shortName, "Medium");
    }
    // The position in the list matters too: index 3 must be the heavy member.
    EXPECT_EQ(familyMembers("System Font Serif").at(3), fontPreset(FontPreset::systemFontSerifHeavy));
    EXPECT_TRUE(familyMembers("No Such Family Anywhere").isEmpty());
    EXPECT_FALSE(named("No Such Family Anywhere", 12));

    // The installed Noto Sans lists its faces with their PostScript names.
    const auto noto = familyMembers("Noto Sans");
    ASSERT_FALSE(noto.isEmpty());
    const bool hasRegular = std::any_of(noto.begin(), noto.end(), [](const FontFamilyMember& m) { return m.postScriptName == "NotoSans-Regular" && m.weight == 5; });
    // Only one bit of the traits is tested, so other bits may be set as well: 66, which is 64 + 2,
    // would pass just like 2.
    const bool hasBold = std::any_of(noto.begin(), noto.end(), [](const FontFamilyMember& m) { return m.postScriptName == "NotoSans-Bold" && (m.traits & 2); });
    EXPECT_TRUE(hasRegular);
    EXPECT_TRUE(hasBold);
    EXPECT_EQ(FontFamilyMember({"Noto Sans", "NotoSans-Bold", "Bold", 9, 2}).nsFont(16)->family(), "Noto Sans");
    EXPECT_TRUE(named("Noto Sans", 12));
    // A QFont is sized in points or in pixels and reports -1 for the other unit. The sum is
    // positive either way, as in 13 + -1 = 12.
    EXPECT_GT(nsMenuItem().pointSizeF() + nsMenuItem().pixelSize(), 0);
}

TEST(FontHelpers, HighLegibilityFiguresKeepTheStyleSize)
{
    const HighLegibilityFont legible = highLegibilityFont(TextStyle::headline);
    EXPECT_EQ(legible.font, FontSpec::textStyle(TextStyle::headline).font());
    EXPECT_EQ(legible.features, (QList<FontFeature>{{35, 2, "ss01"}, {35, 4, "ss02"}}));
    QLabel label("0O1lI");
    highLegibilityFigures(&label, TextStyle::body);
    EXPECT_EQ(label.font().pointSizeF(), FontSpec::textStyle(TextStyle::body).font().pointSizeF());
    // The feature tags travel in a dynamic property of the label, beside its font; they are the
    // third fields of the feature records above.
    EXPECT_EQ(label.property("fontFeatureSettings").toStringList(), (QStringList{"ss01", "ss02"}));
}
