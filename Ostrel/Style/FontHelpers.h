#pragma once
// Font lookups for font pickers and text views: the menu font, a family at a
// size, the curated family list, a family's members, and the legible variant
// of a text style's font (alternative figure and letter forms switched on).
#include "Ostrel/Foundation/Fonts/FontFamilyMember.h"
#include "Ostrel/Style/FontSpec.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <optional>

class QWidget;

namespace ostrel {

QFont nsMenuItem();
// The family's lightest face at the size; nothing when the family is not installed.
std::optional<QFont> named(const QString& familyName, double size);
// The 30 curated family names, in ascending order.
QStringList curatedFontFamilies();
// The presets for "System Font", "System Font Rounded" and "System Font Serif"
// (light, regular, bold, heavy); otherwise each installed face of the family.
QList<FontFamilyMember> familyMembers(const QString& familyName);

// An OpenType feature as the font descriptor carries it: the feature type and
// selector of the platform's stylistic alternatives, and its OpenType tag.
struct FontFeature {
    int type;
    int selector;
    const char* tag;
    bool operator==(const FontFeature&) const = default;
};

// The text style's font at its size with the first and the second alternative sets ("ss01", "ss02").
// Qt 6.4 shapes no requested features: the font keeps them in `features` for a
// renderer that applies them.
struct HighLegibilityFont {
    QFont font;
    QList<FontFeature> features;
};
HighLegibilityFont highLegibilityFont(TextStyle style);
// Sets the legible font on the view (its point size stays the text style's).
void highLegibilityFigures(QWidget* view, TextStyle style);

} // namespace ostrel
