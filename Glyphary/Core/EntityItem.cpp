/*
 * Reads the columns of a catalogue row and derives display values from them: a font, code point
 * labels, comment languages and code snippets for symbols. The column accessors are generated from
 * the schema's column list, and the other methods build on them. Stored lists are decoded again on
 * each call, and a missing or undecodable one gives an empty result, not an error.
 */
#include "Glyphary/Core/EntityItem.h"

#include "Glyphary/Core/EntityGroup.h"
#include "Glyphary/Core/RawMetaDataComment.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Style/EmojiFont.h"

#include <QFontDatabase>

namespace glyphary {

platform::FetchRequest EntityItem::fetchRequest() { return platform::FetchRequest(entityName); }

// Expands to one accessor for each schema column. The column's kind selects both the return type
// and the reader, and the accessor's name doubles as the column name looked up in the row, so
// renaming a column in the schema list changes both.
#define GLYPHARY_ENTITY_ITEM_ACCESSOR(column, kind)                                                                         \
    platform::entityItem::ColumnValue<platform::entityItem::ColumnKind::kind>::Type EntityItem::column() const                \
    {                                                                                                                      \
        return platform::entityItem::ColumnValue<platform::entityItem::ColumnKind::kind>::read(m_row, QStringLiteral(#column)); \
    }
PLATFORM_ENTITY_ITEM_COLUMNS(GLYPHARY_ENTITY_ITEM_ACCESSOR)
#undef GLYPHARY_ENTITY_ITEM_ACCESSOR

QFont EntityItem::font(qreal size) const
{
    // Weight, stretch and slant are reset because the desktop's general font may be set to
    // something else.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size);
    font.setWeight(QFont::Normal);
    font.setStretch(QFont::Unstretched);
    font.setItalic(false);
    if (needsSerifs()) {
        // The serif member of the desktop's default family set, at the same size.
        QFont serif(QStringList{QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
        // The hint guides the font matching when none of the named families is installed.
        serif.setStyleHint(QFont::Serif);
        serif.setPointSizeF(size);
        serif.setWeight(QFont::Normal);
        serif.setStretch(QFont::Unstretched);
        return serif;
    }
    // Only the sans-serif path gets the emoji treatment. A row without a symbol passes an empty
    // text.
    return ostrel::withColorEmoji(font, symbol().value_or(QString()));
}

// Joins the stored numbers with blanks, so "128104" and "8205" become "128104 8205". An empty
// stored list gives an empty text here, whereas unicodeLabel gives nothing.
std::optional<QString> EntityItem::decimalsString() const
{
    const auto data = decimalsData();
    if (!data) return std::nullopt;
    const auto strings = ostrel::stringArrayFrom(*data);
    if (!strings) return std::nullopt;
    return strings->join(QLatin1Char(' '));
}

std::optional<QString> EntityItem::unicodeLabel() const
{
    const auto data = unicodesData();
    if (!data) return std::nullopt;
    const auto strings = ostrel::stringArrayFrom(*data);
    if (!strings || strings->isEmpty()) return std::nullopt;
    // A trailing plus marks a sequence of several code points: "U+1F468" and "U+200D" give
    // "U+1F468+". The test for an empty list above is what makes first() valid.
    return strings->size() > 1 ? strings->first() + QLatin1Char('+') : strings->first();
}

// Keeps the order of the comments and any repeated language; comments without a recognised
// language are skipped.
QList<QLocale::Language> EntityItem::commentLanguages() const
{
    QList<QLocale::Language> languages;
    const auto data = commentsData();
    if (!data) return languages;
    const auto comments = RawMetaDataComment::comments(*data);
    if (!comments) return languages;
    for (const RawMetaDataComment& comment : *comments)
        if (const auto language = comment.language()) languages << *language;
    return languages;
}

// The four listed emoji groups are refused outright. For any other group, and for a number that
// names none, visibility alone decides.
bool EntityItem::canShowIn3D() const
{
    if (const auto group = entityGroupFromRawValue(groupRawValue())) {
        switch (*group) {
        case EntityGroup::emoticons:
        case EntityGroup::supplementalSymbolsAndPictographs:
        case EntityGroup::symbolsAndPictographsExtendedA:
        case EntityGroup::glypharyEmojis: return false;
        default: break;
        }
    }
    return !isInvisible();
}

// The call text must include its opening bracket, as only the closing one is added here. With
// "Image(systemName:" and the name "heart" the result is Image(systemName: "heart").
std::optional<QString> EntityItem::symbolSnippet(const QString& call, const QString& tail) const
{
    const auto symbolName = sfSymbolName();
    if (!symbolName || symbolName->isEmpty()) return std::nullopt;
    return call + QStringLiteral(" \"") + *symbolName + QLatin1Char('"') + tail + QLatin1Char(')');
}

std::optional<QString> EntityItem::swiftUIImageCodeSnippet() const { return symbolSnippet(QStringLiteral("Image(systemName:"), {}); }
std::optional<QString> EntityItem::uiImageCodeSnippet() const { return symbolSnippet(QStringLiteral("UIImage(systemName:"), {}); }
std::optional<QString> EntityItem::nsImageCodeSnippetLabel() const { return symbolSnippet(QStringLiteral("NSImage(systemSymbolName:"), {}); }
std::optional<QString> EntityItem::nsImageCodeSnippet() const
{
    // The tail carries an Xcode placeholder for the description argument; the label variant above
    // leaves that argument out to stay short.
    return symbolSnippet(QStringLiteral("NSImage(systemSymbolName:"), QStringLiteral(", accessibilityDescription: <#T##String?#>"));
}

} // namespace glyphary
