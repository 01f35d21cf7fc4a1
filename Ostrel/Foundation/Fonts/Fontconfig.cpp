/*
 * Turns fontconfig patterns into Face records and answers lookups about them. The queries build a
 * pattern, pass it to list or to fontconfig's matcher, and let faceOf read the result into plain
 * Qt values, so no fontconfig pointer leaves the anonymous namespace. One table translates weights
 * both ways. Patterns, object sets and font sets are destroyed by the function that obtained them,
 * after their strings have been copied; the joined character set is the exception and is kept in a
 * static.
 */
#include "Ostrel/Foundation/Fonts/Fontconfig.h"

#include <QMap>
#include <algorithm>
#include <array>
#include <fontconfig/fontconfig.h>

namespace ostrel::fontconfig {
namespace {
// One row of the weight table. Rows are ordered from light to heavy, and both searches return the
// first of equally near rows, so reordering rows would change how ties are settled.
struct WeightStep {
    int manager;
    int fc;
    QFont::Weight qt;
};
// The font manager's scale beside fontconfig's and Qt's weights.
constexpr std::array<WeightStep, 12> weightSteps{{
    {1, FC_WEIGHT_THIN, QFont::Thin},
    {2, FC_WEIGHT_EXTRALIGHT, QFont::ExtraLight},
    {3, FC_WEIGHT_LIGHT, QFont::Light},
    {4, FC_WEIGHT_BOOK, QFont::Normal},
    {5, FC_WEIGHT_REGULAR, QFont::Normal},
    {6, FC_WEIGHT_MEDIUM, QFont::Medium},
    {7, FC_WEIGHT_DEMIBOLD, QFont::DemiBold},
    {8, FC_WEIGHT_DEMIBOLD, QFont::DemiBold},
    {9, FC_WEIGHT_BOLD, QFont::Bold},
    {10, FC_WEIGHT_EXTRABOLD, QFont::ExtraBold},
    {11, FC_WEIGHT_BLACK, QFont::Black},
    {12, FC_WEIGHT_EXTRABLACK, QFont::Black},
}};

// Traits are single bits that are combined with |, so a bold italic face carries 1 + 2 = 3.
constexpr int italicTrait = 1;
constexpr int boldTrait = 2;
constexpr int expandedTrait = 32;
constexpr int condensedTrait = 64;
constexpr int fixedPitchTrait = 1024;

// Picks the row whose manager weight is nearest, so a number outside 1 to 12 lands on an end of
// the table: 0 gives row 1 and 15 gives row 12.
const WeightStep& stepForManager(int weight)
{
    return *std::min_element(weightSteps.begin(), weightSteps.end(),
        [weight](const WeightStep& a, const WeightStep& b) { return std::abs(a.manager - weight) < std::abs(b.manager - weight); });
}

// The reverse search, by distance on fontconfig's scale. DemiBold stands in rows 7 and 8, and the
// first one wins, so a weight read from fontconfig comes out as 7 and not as 8.
int managerWeight(int fcWeight)
{
    return std::min_element(weightSteps.begin(), weightSteps.end(), [fcWeight](const WeightStep& a, const WeightStep& b) {
        return std::abs(a.fc - fcWeight) < std::abs(b.fc - fcWeight);
    })->manager;
}

QString text(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    // Index 0 asks for the first value only, since a pattern may hold several, such as a family
    // name in several languages. The returned string belongs to the pattern, hence the copy into a
    // QString.
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The fallback also covers a value that fontconfig cannot hand out as an integer, such as the
// weight range of a variable font.
int integer(FcPattern* pattern, const char* object, int fallback)
{
    int value = 0;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

Face faceOf(FcPattern* pattern)
{
    Face face;
    face.family = text(pattern, FC_FAMILY);
    face.style = text(pattern, FC_STYLE);
    face.postScriptName = text(pattern, FC_POSTSCRIPT_NAME);
    const int weight = integer(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    face.weight = managerWeight(weight);
    // Italic and oblique both differ from roman, so both set the italic trait.
    if (integer(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN) face.traits |= italicTrait;
    // Tested on fontconfig's own weight, not on the converted one: a DemiBold face gets weight 7
    // without the bold trait.
    if (weight >= FC_WEIGHT_BOLD) face.traits |= boldTrait;
    const int width = integer(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    if (width < FC_WIDTH_NORMAL) face.traits |= condensedTrait;
    if (width > FC_WIDTH_NORMAL) face.traits |= expandedTrait;
    if (integer(pattern, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO) face.traits |= fixedPitchTrait;
    return face;
}

// Every installed face matching the pattern.
QList<Face> list(FcPattern* pattern)
{
    QList<Face> faces;
    // Names the properties that the listed patterns will carry. A property read in faceOf but left
    // out here would come back as its fallback for every face. The null pointer ends the argument
    // list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_SPACING, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) faces << faceOf(set->fonts[i]);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    return faces;
}

// The characters of every installed face; never freed, it lives as long as the process.
const FcCharSet* installedCharacters()
{
    // The static initialiser runs once, even with several threads calling, so fonts installed
    // after the first call are not seen until the process restarts.
    static const FcCharSet* const characters = [] {
        FcCharSet* all = FcCharSetCreate();
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
        if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcCharSet* face = nullptr;
                // The face's set is borrowed from its pattern; merging copies the characters into
                // the joined set before the font set is destroyed.
                if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &face) == FcResultMatch) FcCharSetMerge(all, face, nullptr);
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return all;
    }();
    return characters;
}

QList<Face> facesOfFamily(const QString& family)
{
    if (family.isEmpty()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    QList<Face> faces = list(pattern);
    FcPatternDestroy(pattern);
    return faces;
}
} // namespace

QList<QVariantList> familyMembers(const QString& family)
{
    QList<Face> faces = facesOfFamily(family);
    // Weight decides first, then the trait mask as a number, then the style name. Sorting before
    // the duplicates are dropped also settles which of them stays: the first in this order.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
        return a.weight != b.weight ? a.weight < b.weight : (a.traits != b.traits ? a.traits < b.traits : a.style < b.style);
    });
    QList<QVariantList> members;
    QStringList seen;
    for (const Face& face : faces) {
        if (seen.contains(face.postScriptName)) continue; // the same face in two font formats
        seen << face.postScriptName;
        members << QVariantList{face.postScriptName, face.style, face.weight, face.traits};
    }
    return members;
}

bool hasFamily(const QString& family) { return !facesOfFamily(family).isEmpty(); }

std::optional<Face> faceWithPostScriptName(const QString& postScriptName)
{
    if (postScriptName.isEmpty()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.toUtf8().constData()));
    const QList<Face> faces = list(pattern);
    FcPatternDestroy(pattern);
    // Fontconfig compares strings without regard to case, so the exact spelling is checked again
    // here.
    for (const Face& face : faces)
        if (face.postScriptName == postScriptName) return face;
    return std::nullopt;
}

std::optional<Face> nearestFace(const QString& family, int weight, int traits)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    // Boldness enters the request through the weight: manager weight 9 asks for FC_WEIGHT_BOLD.
    FcPatternAddInteger(pattern, FC_WEIGHT, stepForManager(weight).fc);
    if (traits & italicTrait) FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    if (traits & condensedTrait) FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_CONDENSED);
    if (traits & fixedPitchTrait) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    // Fontconfig requires both substitutions before a match: the first applies the configured
    // rules, such as aliases for generic families, and the second fills in unset properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    const Face face = faceOf(match);
    FcPatternDestroy(match);
    if (face.family.isEmpty()) return std::nullopt;
    return face;
}

std::optional<QString> familyContaining(const QString& word)
{
    // An empty pattern sets no condition, so the list holds all installed faces.
    FcPattern* pattern = FcPatternCreate();
    const QList<Face> faces = list(pattern);
    FcPatternDestroy(pattern);
    QStringList families;
    for (const Face& face : faces)
        if (face.family.contains(word, Qt::CaseInsensitive)) families << face.family;
    if (families.isEmpty()) return std::nullopt;
    families.sort();
    return families.first();
}

bool installedFacesCover(const QString& text)
{
    const FcCharSet* characters = installedCharacters();
    // Whole code points are needed here: a character outside the basic plane is two UTF-16 units,
    // and neither half would be found in a character set.
    const auto scalars = text.toUcs4();
    return std::all_of(scalars.cbegin(), scalars.cend(), [characters](char32_t c) { return FcCharSetHasChar(characters, c); });
}

QFont::Weight qtWeight(int managerWeight) { return stepForManager(managerWeight).qt; }

QFont font(const Face& face, double size)
{
    QFont font(face.family);
    if (!face.style.isEmpty()) font.setStyleName(face.style);
    font.setWeight(qtWeight(face.weight));
    font.setItalic(face.traits & italicTrait);
    if (face.traits & condensedTrait) font.setStretch(QFont::Condensed);
    // A size of zero, below zero or NaN fails this test and leaves QFont's default size, as Qt
    // accepts only positive point sizes.
    if (size > 0) font.setPointSizeF(size);
    return font;
}

} // namespace ostrel::fontconfig
