#pragma once
// One face of a font family in a form that is stored as JSON and turned back
// into a font: the family, the face's PostScript name (or a system-font
// identifier such as "system.font.rounded.light"), its display name and the
// font-manager weight (0-15, 5 regular) and trait mask (2 bold, 64 condensed,
// 1024 fixed pitch). The display name takes no part in equality.
#include "Platform/EnumTable.h"

#include <QFont>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <optional>

namespace ostrel {

struct FontFamilyMember {
    QString familyName;
    QString postScriptName;
    QString shortName;
    int weight = 0;
    int traits = 0;

    // An entry of a family's member list: PostScript name, display name, weight, traits.
    static std::optional<FontFamilyMember> from(const QVariantList& rawMember, const QString& familyName);
    static std::optional<FontFamilyMember> fromJson(const QJsonObject& object, QString* error = nullptr);
    QJsonObject toJson() const;

    // The face at the size; a system identifier gives the desktop's font of that
    // design and weight. Nothing for a face that is not installed, except the
    // presets, which resolve to the nearest installed face (said in a debug line).
    std::optional<QFont> nsFont(double size) const;
    // nsFont(size), else the regular desktop font of the size.
    QFont font(double size) const;

    bool operator==(const FontFamilyMember& other) const
    {
        return familyName == other.familyName && postScriptName == other.postScriptName && weight == other.weight && traits == other.traits;
    }
};

size_t qHash(const FontFamilyMember& member, size_t seed = 0);

enum class FontPreset {
    systemFontLight, systemFontRegular, systemFontMedium, systemFontBold, systemFontHeavy,
    systemFontRoundedLight, systemFontRoundedRegular, systemFontRoundedMedium, systemFontRoundedBold, systemFontRoundedHeavy,
    systemFontSerifLight, systemFontSerifRegular, systemFontSerifBold, systemFontSerifHeavy,
    arial, bodoni, futuraCondensedMedium, futuraCondensedExtraBold, monaco, chalkduster,
};

struct FontPresetRecord {
    const char* familyName;
    const char* postScriptName;
    const char* shortName;
    int weight;
    int traits;
};

inline constexpr platform::EnumTable<FontPreset, FontPresetRecord, 20> fontPresetTable{{
    {FontPreset::systemFontLight, {"System Font", "system.font.light", "Light", 0, 0}},
    {FontPreset::systemFontRegular, {"System Font", "system.font.regular", "Regular", 0, 0}},
    {FontPreset::systemFontMedium, {"System Font", "system.font.medium", "Medium", 0, 0}},
    {FontPreset::systemFontBold, {"System Font", "system.font.bold", "Bold", 0, 0}},
    {FontPreset::systemFontHeavy, {"System Font", "system.font.heavy", "Heavy", 0, 0}},
    {FontPreset::systemFontRoundedLight, {"System Font Rounded", "system.font.rounded.light", "Light", 0, 0}},
    {FontPreset::systemFontRoundedRegular, {"System Font Rounded", "system.font.rounded.regular", "Regular", 0, 0}},
    {FontPreset::systemFontRoundedMedium, {"System Font Rounded", "system.font.rounded.medium", "Medium", 0, 0}},
    {FontPreset::systemFontRoundedBold, {"System Font Rounded", "system.font.rounded.bold", "Bold", 0, 0}},
    {FontPreset::systemFontRoundedHeavy, {"System Font Rounded", "system.font.rounded.heavy", "Heavy", 0, 0}},
    {FontPreset::systemFontSerifLight, {"System Font Serif", "system.font.serif.light", "Light", 0, 0}},
    {FontPreset::systemFontSerifRegular, {"System Font Serif", "system.font.serif.regular", "Regular", 0, 0}},
    {FontPreset::systemFontSerifBold, {"System Font Serif", "system.font.serif.bold", "Bold", 0, 0}},
    {FontPreset::systemFontSerifHeavy, {"System Font Serif", "system.font.serif.heavy", "Heavy", 0, 0}},
    {FontPreset::arial, {"Arial", "ArialMT", "Regular", 5, 0}},
    {FontPreset::bodoni, {"Bodoni 72", "BodoniSvtyTwoITCTT-Book", "Book", 5, 0}},
    {FontPreset::futuraCondensedMedium, {"Futura", "Futura-CondensedMedium", "Condensed Medium", 6, 64}},
    {FontPreset::futuraCondensedExtraBold, {"Futura", "Futura-CondensedExtraBold", "Condensed ExtraBold", 11, 66}},
    {FontPreset::monaco, {"Monaco", "Monaco", "Regular", 5, 1024}},
    {FontPreset::chalkduster, {"Chalkduster", "Chalkduster", "Regular", 5, 0}},
}};
static_assert(platform::isComplete(fontPresetTable));

// The shared preset, made on first read.
const FontFamilyMember& fontPreset(FontPreset preset);
QList<FontPreset> allFontPresets();

} // namespace ostrel
