#pragma once
// The installed faces as fontconfig lists them, in the font manager's terms
// (weights 0-15, trait masks), for the font records and lookups.
#include <QFont>
#include <QString>
#include <QVariantList>
#include <optional>

namespace ostrel::fontconfig {

struct Face {
    QString family;
    QString style;
    QString postScriptName;
    int weight = 5; // font-manager scale
    int traits = 0;
};

// Each face of the family (exact family name) as [PostScript name, style, weight, traits], sorted by weight then name.
QList<QVariantList> familyMembers(const QString& family);
bool hasFamily(const QString& family);
std::optional<Face> faceWithPostScriptName(const QString& postScriptName);
// The installed face fontconfig finds closest to the request ("serif", a family that is missing...).
std::optional<Face> nearestFace(const QString& family, int weight, int traits);
// The first installed family whose name holds the word, in name order.
std::optional<QString> familyContaining(const QString& word);

// Whether the installed faces together have a glyph for every character of
// the text: fontconfig's character sets of all faces, joined once per process.
// The empty text is covered.
bool installedFacesCover(const QString& text);

QFont::Weight qtWeight(int managerWeight);
QFont font(const Face& face, double size);

} // namespace ostrel::fontconfig
