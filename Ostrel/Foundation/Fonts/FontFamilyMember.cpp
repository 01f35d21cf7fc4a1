/*
 * Turns a stored font face into a usable font and reads and writes it as JSON. Resolution goes
 * from a fixed table of system identifiers to the installed face of that exact PostScript name,
 * and then, for presets alone, to the nearest installed face; font() adds the regular desktop font
 * as a last step. The presets are built once from their constant table and shared, and equality
 * with one of them is what opens the nearest-face step.
 */
#include "Ostrel/Foundation/Fonts/FontFamilyMember.h"

#include "Ostrel/Foundation/Fonts/Fontconfig.h"
#include "Platform/Log.h"

#include <QFontDatabase>
#include <QHashFunctions>
#include <array>

namespace ostrel {
namespace {
const platform::Logger& logger()
{
    static const platform::Logger log(platform::subsystem::framework, "FontFamilyMember");
    return log;
}

enum class Design { standard, rounded, serif };

struct SystemFace {
    const char* identifier;
    Design design;
    int weight; // font-manager scale
};

// The system-font identifiers; "medium" gives the regular weight, "rounded medium" the semibold one.
constexpr std::array<SystemFace, 14> systemFaces{{
    {"system.font.light", Design::standard, 3},
    {"system.font.regular", Design::standard, 5},
    {"system.font.medium", Design::standard, 5},
    {"system.font.bold", Design::standard, 9},
    {"system.font.heavy", Design::standard, 10},
    {"system.font.rounded.light", Design::rounded, 3},
    {"system.font.rounded.regular", Design::rounded, 5},
    {"system.font.rounded.medium", Design::rounded, 8},
    {"system.font.rounded.bold", Design::rounded, 9},
    {"system.font.rounded.heavy", Design::rounded, 10},
    {"system.font.serif.light", Design::serif, 3},
    {"system.font.serif.regular", Design::serif, 5},
    {"system.font.serif.bold", Design::serif, 9},
    {"system.font.serif.heavy", Design::serif, 10},
}};

QFont systemFont(double size, int weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A style name would take precedence over the weight when the font is matched, so it is
    // cleared first.
    font.setStyleName({});
    font.setWeight(fontconfig::qtWeight(weight));
    // A size of zero or less keeps the desktop font's own size.
    if (size > 0) font.setPointSizeF(size);
    return font;
}

// The installed family of a design: a family named "Rounded" for the rounded
// design, fontconfig's "serif" for the serif one.
std::optional<QString> designFamily(Design design)
{
    if (design == Design::rounded) return fontconfig::familyContaining(QStringLiteral("Rounded"));
    // Asks for weight 5, regular, with no traits; the caller keeps only the family and applies its
    // own weight.
    const auto face = fontconfig::nearestFace(QStringLiteral("serif"), 5, 0);
    if (!face) return std::nullopt;
    return face->family;
}

// Reads one required value of the given type. On failure the message, written only if the caller
// passed a place for it, tells a missing key from a value of the wrong type.
std::optional<QJsonValue> field(const QJsonObject& object, const char* key, QJsonValue::Type type, QString* error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // JSON has a single number type, so whole numbers are told apart by a round trip through
    // qint64: 5.0 survives it, while 5.5 comes back as 5 and is refused.
    const bool integral = type == QJsonValue::Double && value.isDouble() && value.toDouble() == double(qint64(value.toDouble()));
    if (value.type() != type || (type == QJsonValue::Double && !integral)) {
        if (error) *error = value.isUndefined() ? platform::fmt("No value associated with key \"%s\".", QString::fromLatin1(key))
                                                : platform::fmt("Expected %s for key \"%s\".", QString::fromLatin1(type == QJsonValue::String ? "a string" : "an integer"), QString::fromLatin1(key));
        return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<FontFamilyMember> FontFamilyMember::from(const QVariantList& rawMember, const QString& familyName)
{
    // The list must hold exactly four values in a fixed order, such as "ArialMT", "Regular", 5, 0.
    // The family is not among them, so the caller supplies it.
    if (rawMember.size() != 4) return std::nullopt;
    const auto isText = [](const QVariant& v) { return v.typeId() == QMetaType::QString; };
    const auto isInteger = [](const QVariant& v) {
        const int type = v.typeId();
        return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
    };
    if (!isText(rawMember[0]) || !isText(rawMember[1]) || !isInteger(rawMember[2]) || !isInteger(rawMember[3])) return std::nullopt;
    return FontFamilyMember{familyName, rawMember[0].toString(), rawMember[1].toString(), rawMember[2].toInt(), rawMember[3].toInt()};
}

std::optional<FontFamilyMember> FontFamilyMember::fromJson(const QJsonObject& object, QString* error)
{
    // Each field is read only if the one before it succeeded, so the error names the first field
    // that failed. A value in traits therefore proves that the other four are present too.
    const auto family = field(object, "familyName", QJsonValue::String, error);
    const auto postScript = family ? field(object, "postScriptName", QJsonValue::String, error) : std::nullopt;
    const auto shortName = postScript ? field(object, "shortName", QJsonValue::String, error) : std::nullopt;
    const auto weight = shortName ? field(object, "weight", QJsonValue::Double, error) : std::nullopt;
    const auto traits = weight ? field(object, "traits", QJsonValue::Double, error) : std::nullopt;
    if (!traits) return std::nullopt;
    return FontFamilyMember{family->toString(), postScript->toString(), shortName->toString(), weight->toInt(), traits->toInt()};
}

QJsonObject FontFamilyMember::toJson() const
{
    // These keys must stay the same as those fromJson reads, which requires all five.
    return QJsonObject{{"familyName", familyName}, {"postScriptName", postScriptName}, {"shortName", shortName}, {"weight", weight}, {"traits", traits}};
}

std::optional<QFont> FontFamilyMember::nsFont(double size) const
{
    for (const SystemFace& face : systemFaces) {
        // The PostScript name alone selects a system face; the member's family, weight and traits
        // are not looked at.
        if (postScriptName != QLatin1String(face.identifier)) continue;
        // The weight comes from the table because the system presets store 0. For example,
        // "system.font.rounded.medium" is made with weight 8.
        QFont font = systemFont(size, face.weight);
        if (face.design == Design::standard) return font;
        const auto family = designFamily(face.design);
        if (!family) {
            logger().debug(platform::fmt("No %s face is installed for '%s'; using '%s'", QString::fromLatin1(face.design == Design::rounded ? "rounded" : "serif"),
                postScriptName, font.family()));
            return font;
        }
        // Only the family is replaced; size and weight stay as systemFont set them.
        font.setFamily(*family);
        return font;
    }
    if (const auto face = fontconfig::faceWithPostScriptName(postScriptName)) return fontconfig::font(*face, size);

    const auto presets = allFontPresets();
    // Equality ignores the display name, so a stored preset with another display name still
    // qualifies, but one with a changed weight does not.
    const bool isPreset = std::any_of(presets.begin(), presets.end(), [this](FontPreset p) { return fontPreset(p) == *this; });
    if (!isPreset) return std::nullopt;
    // If Futura-CondensedMedium is not installed, this asks for family "Futura" with weight 6 and
    // trait 64.
    const auto nearest = fontconfig::nearestFace(familyName, weight, traits);
    if (!nearest) return std::nullopt;
    logger().debug(platform::fmt("'%s' is not installed; using the nearest face '%s %s'", postScriptName, nearest->family, nearest->style));
    return fontconfig::font(*nearest, size);
}

QFont FontFamilyMember::font(double size) const
{
    if (const auto font = nsFont(size)) return *font;
    return systemFont(size, 5);
}

size_t qHash(const FontFamilyMember& member, size_t seed)
{
    // The display name is left out because equality ignores it; hashing it could give equal
    // members different hashes.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, member.familyName);
    seed = combine(seed, member.postScriptName);
    seed = combine(seed, member.weight);
    return combine(seed, member.traits);
}

const FontFamilyMember& fontPreset(FontPreset preset)
{
    static const std::array<FontFamilyMember, 20> members = [] {
        std::array<FontFamilyMember, 20> made;
        for (const auto& entry : fontPresetTable) {
            const FontPresetRecord& r = entry.raw;
            // The slot is the enum value and not the row's position: arial has value 14 and fills
            // made[14]. The lookup below indexes the same way, so the enum values must run from 0
            // to 19.
            made[std::size_t(entry.value)] = FontFamilyMember{QString::fromUtf8(r.familyName), QString::fromUtf8(r.postScriptName),
                QString::fromUtf8(r.shortName), r.weight, r.traits};
        }
        return made;
    }();
    return members[std::size_t(preset)];
}

QList<FontPreset> allFontPresets() { return platform::allCasesIn(fontPresetTable); }

} // namespace ostrel
