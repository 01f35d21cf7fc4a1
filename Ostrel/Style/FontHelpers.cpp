/*
 * Looks up fonts for pickers and text views, drawing on a throwaway menu widget, the
 * installed-font queries and the framework's own presets. Lookups by family name end either in a
 * fixed answer or in a query to fontconfig, while the legible variant starts from a text style's
 * FontSpec and adds feature tags to it. These tags travel beside the font, not inside it, so a
 * widget gets them as a dynamic property.
 */
#include "Ostrel/Style/FontHelpers.h"

#include "Ostrel/Foundation/Fonts/Fontconfig.h"

#include <QApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace ostrel {

QFont nsMenuItem()
{
    QMenu menu;
    return menu.font();
}

std::optional<QFont> named(const QString& familyName, double size)
{
    // Checked first because QFont accepts any name and silently substitutes another family when it
    // is not installed.
    if (!fontconfig::hasFamily(familyName)) return std::nullopt;
    QFont font(familyName);
    font.setWeight(fontconfig::qtWeight(1));
    // A size of zero or less leaves the font at QFont's default size.
    if (size > 0) font.setPointSizeF(size);
    return font;
}

QStringList curatedFontFamilies()
{
    QStringList families{"American Typewriter", "Andale Mono", "Apple Chancery", "Arial", "Baskerville", "Bodoni 72", "Bradley Hand",
        "Chalkboard", "Chalkduster", "Charter", "Comic Sans MS", "Courier New", "Didot", "Futura", "Georgia", "Gill Sans",
        "Helvetica Neue", "Hoefler Text", "Impact", "Lucida Grande", "Marker Felt", "Menlo", "Monaco", "Noteworthy", "Optima",
        "Palatino", "Papyrus", "Times New Roman", "Trebuchet MS", "Verdana"};
    families.sort();
    return families;
}

QList<FontFamilyMember> familyMembers(const QString& familyName)
{
    using P = FontPreset;
    auto presets = [](std::initializer_list<FontPreset> list) {
        QList<FontFamilyMember> members;
        for (FontPreset p : list) members << fontPreset(p);
        return members;
    };
    if (familyName == u"System Font") return presets({P::systemFontLight, P::systemFontRegular, P::systemFontBold, P::systemFontHeavy});
    if (familyName == u"System Font Rounded")
        return presets({P::systemFontRoundedLight, P::systemFontRoundedRegular, P::systemFontRoundedBold, P::systemFontRoundedHeavy});
    if (familyName == u"System Font Serif")
        return presets({P::systemFontSerifLight, P::systemFontSerifRegular, P::systemFontSerifBold, P::systemFontSerifHeavy});

    QList<FontFamilyMember> members;
    // A raw entry that cannot be turned into a member is dropped, so the list may be shorter than
    // the one fontconfig returns.
    for (const QVariantList& raw : fontconfig::familyMembers(familyName))
        if (const auto member = FontFamilyMember::from(raw, familyName)) members << *member;
    return members;
}

HighLegibilityFont highLegibilityFont(TextStyle style)
{
    return {FontSpec::textStyle(style).font(), {{35, 2, "ss01"}, {35, 4, "ss02"}}};
}

void highLegibilityFigures(QWidget* view, TextStyle style)
{
    if (!view) return;
    const HighLegibilityFont legible = highLegibilityFont(style);
    QStringList tags;
    for (const FontFeature& feature : legible.features) tags << QString::fromLatin1(feature.tag);
    view->setFont(legible.font);
    // The property holds the tags as a string list, here "ss01" and "ss02"; setting it does not
    // change how Qt shapes the text.
    view->setProperty("fontFeatureSettings", tags);
}

} // namespace ostrel
