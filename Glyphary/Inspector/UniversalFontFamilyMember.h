#pragma once
// One selectable typeface of the 3D editor: a member of an installed family as
// fontconfig reports it (PostScript name, style name, weight, trait mask), or
// one of four pseudo-members standing for the system font (regular, medium,
// and their rounded forms). Persisted as JSON; resolved to a QFont whose point
// size is the requested size.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace glyphary {

struct UniversalFontFamilyMember {
    enum class SystemFontFamilyIdentifier { regular, rounded };
    enum class SystemFontMemberIdentifier { regular, medium, roundedRegular, roundedMedium };
    // Trait bits of the mask.
    static constexpr int italicTrait = 1;
    static constexpr int boldTrait = 2;

    QString familyName;
    QString postScriptName;
    QString shortName;
    qint64 weight = 0;
    qint64 traits = 0;

    static QString rawValue(SystemFontFamilyIdentifier identifier);
    static std::optional<SystemFontFamilyIdentifier> systemFontFamilyIdentifier(const QString& rawValue);
    static QString rawValue(SystemFontMemberIdentifier identifier);
    static std::optional<SystemFontMemberIdentifier> systemFontMemberIdentifier(const QString& rawValue);

    static const UniversalFontFamilyMember& systemRegular();
    static const UniversalFontFamilyMember& systemMedium();
    static const UniversalFontFamilyMember& systemRoundedRegular();
    static const UniversalFontFamilyMember& systemRoundedMedium();
    static QList<UniversalFontFamilyMember> systemMembers(SystemFontFamilyIdentifier family);

    // An entry of exactly [PostScript name (string), style name (string), weight (integer), traits (integer)].
    static std::optional<UniversalFontFamilyMember> fromFontManagerMember(const QString& familyName, const QVariantList& entry);
    // The JSON form; a decoding error is written to standard output and gives nothing.
    static std::optional<UniversalFontFamilyMember> fromData(const QByteArray& data);
    std::optional<QByteArray> jsonData() const;

    // The member as a font of this size; an unknown PostScript name gives the system font.
    QFont font(qreal size) const;

    bool operator==(const UniversalFontFamilyMember&) const = default;
};

size_t qHash(const UniversalFontFamilyMember& member, size_t seed = 0);

} // namespace glyphary
