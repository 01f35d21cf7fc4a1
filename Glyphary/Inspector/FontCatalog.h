#pragma once
// The installed fonts as fontconfig lists them: family names, the faces of a
// family (as font-manager entries: PostScript name, style, weight, traits),
// the face of a PostScript name, and whether that exact face maps every
// scalar of a text.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace glyphary {

class FontCatalog {
public:
    struct Face {
        QString family;
        QString style;
        QString postScriptName;
        QString file;
    };

    // Sorted by plain string comparison, without duplicates.
    static QStringList families();
    // [PostScript name, style, weight (fontconfig), trait mask] per face, lightest first.
    static QList<QVariantList> members(const QString& family);
    static std::optional<Face> faceForPostScriptName(const QString& postScriptName);
    // False for an unknown face; true only when the face's own character map holds every scalar.
    static bool faceContainsAllCharacters(const QString& postScriptName, const QString& text);
};

} // namespace glyphary
