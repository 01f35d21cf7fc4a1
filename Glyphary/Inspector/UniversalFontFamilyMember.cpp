/*
 * Builds font members from three sources, the fixed system members, a four-value entry and JSON,
 * and turns a member into a QFont. The two tables tie enum values to identifier strings, and a
 * system member carries such a string as its PostScript name. font() therefore tests for an
 * identifier first, then asks FontCatalog for the name, and ends at the system font when nothing
 * is found. fromData() requires the keys jsonData() writes, so the two have to change together.
 */
#include "Glyphary/Inspector/UniversalFontFamilyMember.h"

#include "Glyphary/Inspector/FontCatalog.h"
#include "Platform/EnumTable.h"

#include <QFontDatabase>
#include <QHashFunctions>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaType>
#include <cstdio>

namespace glyphary {
namespace {

using Family = UniversalFontFamilyMember::SystemFontFamilyIdentifier;
using Member = UniversalFontFamilyMember::SystemFontMemberIdentifier;

constexpr std::pair<Family, const char*> familyTable[] = {
    {Family::regular, "system.font.family"},
    {Family::rounded, "system.font.family.rounded"},
};
// These strings end up in postScriptName and so in the output of jsonData(). After a change here,
// members saved earlier would still parse, but font() would no longer see them as system members.
constexpr std::pair<Member, const char*> memberTable[] = {
    {Member::regular, "system.font.regular"},
    {Member::medium, "system.font.medium"},
    {Member::roundedRegular, "system.font.rounded.regular"},
    {Member::roundedMedium, "system.font.rounded.medium"},
};

// The match is exact and case-sensitive; an empty or unknown string gives nullopt.
template <typename E, std::size_t N>
std::optional<E> lookup(const std::pair<E, const char*> (&table)[N], const QString& raw)
{
    for (const auto& [value, name] : table)
        if (raw == QLatin1String(name)) return value;
    return std::nullopt;
}

// A value without a row gives a null QString, so a new enumerator needs a table row as well.
template <typename E, std::size_t N>
QString nameOf(const std::pair<E, const char*> (&table)[N], E value)
{
    for (const auto& [v, name] : table)
        if (v == value) return QString::fromLatin1(name);
    return {};
}

// The identifier string takes the place of the PostScript name, which is how font() later
// recognises the member; weight and traits stay 0 and play no part in that.
UniversalFontFamilyMember pseudo(const char* family, Member member, const char* shortName)
{
    return {QString::fromLatin1(family), nameOf(memberTable, member), QString::fromLatin1(shortName), 0, 0};
}

// The temporary QByteArray lives until printf returns, so its pointer stays valid. Passing the
// text through %s keeps percent signs in it from being read as formats.
void printError(const QString& text) { std::printf("%s\n", text.toLocal8Bit().constData()); }

QFont systemFont(qreal size, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size);
    font.setWeight(weight);
    return font;
}

} // namespace

QString UniversalFontFamilyMember::rawValue(SystemFontFamilyIdentifier identifier) { return nameOf(familyTable, identifier); }
std::optional<UniversalFontFamilyMember::SystemFontFamilyIdentifier> UniversalFontFamilyMember::systemFontFamilyIdentifier(const QString& raw)
{
    return lookup(familyTable, raw);
}
QString UniversalFontFamilyMember::rawValue(SystemFontMemberIdentifier identifier) { return nameOf(memberTable, identifier); }
std::optional<UniversalFontFamilyMember::SystemFontMemberIdentifier> UniversalFontFamilyMember::systemFontMemberIdentifier(const QString& raw)
{
    return lookup(memberTable, raw);
}

const UniversalFontFamilyMember& UniversalFontFamilyMember::systemRegular()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto m = pseudo("System Font", Member::regular, "Regular");
    return m;
}
const UniversalFontFamilyMember& UniversalFontFamilyMember::systemMedium()
{
    static const auto m = pseudo("System Font", Member::medium, "Medium");
    return m;
}
const UniversalFontFamilyMember& UniversalFontFamilyMember::systemRoundedRegular()
{
    static const auto m = pseudo("System Font Rounded", Member::roundedRegular, "Regular");
    return m;
}
const UniversalFontFamilyMember& UniversalFontFamilyMember::systemRoundedMedium()
{
    static const auto m = pseudo("System Font Rounded", Member::roundedMedium, "Medium");
    return m;
}

QList<UniversalFontFamilyMember> UniversalFontFamilyMember::systemMembers(SystemFontFamilyIdentifier family)
{
    if (family == Family::regular) return {systemRegular(), systemMedium()};
    return {systemRoundedRegular(), systemRoundedMedium()};
}

std::optional<UniversalFontFamilyMember> UniversalFontFamilyMember::fromFontManagerMember(const QString& familyName, const QVariantList& entry)
{
    // This test comes first because the lines below index entries 0 to 3.
    if (entry.size() != 4) return std::nullopt;
    // The stored type is checked because toString() and toLongLong() convert: a weight held as the
    // text "80" would otherwise pass as 80.
    const auto isString = [](const QVariant& v) { return v.typeId() == QMetaType::QString; };
    const auto isInteger = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (!isString(entry[0]) || !isString(entry[1]) || !isInteger(entry[2]) || !isInteger(entry[3])) return std::nullopt;
    return UniversalFontFamilyMember{familyName, entry[0].toString(), entry[1].toString(), entry[2].toLongLong(), entry[3].toLongLong()};
}

std::optional<UniversalFontFamilyMember> UniversalFontFamilyMember::fromData(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        printError(error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("The data is not a JSON object."));
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    // An absent key yields an undefined value, which is not a string either, so one test covers
    // both cases. Extra keys are ignored.
    for (const char* key : {"familyName", "postScriptName", "shortName"})
        if (!o.value(QLatin1String(key)).isString()) {
            printError(QStringLiteral("The value for key \"%1\" is missing or not a string.").arg(QLatin1String(key)));
            return std::nullopt;
        }
    for (const char* key : {"weight", "traits"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        // JSON numbers are read as doubles, and the trip through qint64 finds fractions: 400.0
        // passes, while 400.5 becomes 400 and is refused.
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble()))) {
            printError(QStringLiteral("The value for key \"%1\" is missing or not an integer.").arg(QLatin1String(key)));
            return std::nullopt;
        }
    }
    return UniversalFontFamilyMember{o.value(QLatin1String("familyName")).toString(), o.value(QLatin1String("postScriptName")).toString(),
                                     o.value(QLatin1String("shortName")).toString(), qint64(o.value(QLatin1String("weight")).toDouble()),
                                     qint64(o.value(QLatin1String("traits")).toDouble())};
}

std::optional<QByteArray> UniversalFontFamilyMember::jsonData() const
{
    QJsonObject o;
    o.insert(QStringLiteral("familyName"), familyName);
    o.insert(QStringLiteral("postScriptName"), postScriptName);
    o.insert(QStringLiteral("shortName"), shortName);
    // A double holds whole numbers exactly up to 2^53.
    o.insert(QStringLiteral("weight"), double(weight));
    o.insert(QStringLiteral("traits"), double(traits));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QFont UniversalFontFamilyMember::font(qreal size) const
{
    if (const auto member = systemFontMemberIdentifier(postScriptName)) {
        // A member named system.font.medium at size 12 returns from here with medium weight; its
        // stored weight of 0 is not read.
        switch (*member) {
        case Member::regular: return systemFont(size, QFont::Normal);
        case Member::medium: return systemFont(size, QFont::Medium);
        case Member::roundedRegular:
        case Member::roundedMedium:
            break; // no rounded system design here: resolved by name below, which falls back to the system font
        }
    }
    if (const auto face = FontCatalog::faceForPostScriptName(postScriptName)) {
        QFont font(face->family);
        // The style name selects the face within its family, so the stored weight and traits are
        // not needed.
        font.setStyleName(face->style);
        font.setPointSizeF(size);
        return font;
    }
    return systemFont(size, QFont::Normal);
}

size_t qHash(const UniversalFontFamilyMember& m, size_t seed)
{
    // Covers the five fields that the defaulted operator== compares, so equal members hash alike.
    return qHashMulti(seed, m.familyName, m.postScriptName, m.shortName, m.weight, m.traits);
}

} // namespace glyphary
