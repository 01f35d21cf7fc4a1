/*
 * Derives the texts and symbol names that the interface shows for a catalogue group, and checks
 * raw group numbers before they become enum values. A number enters through
 * entityGroupFromRawValue, and the resulting group is then looked up either in the two static
 * tables here or in the schema table. Titles come from localised text, the fixed table or the case
 * name, in that order, and searchPrompt reuses them. The two group lists are built from the schema
 * table on first use and share its order, so the order of its rows matters here too.
 */
#include "Glyphary/Core/EntityGroup.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"

#include <QStringList>
#include <utility>

namespace glyphary {

namespace {

// The titles the word-splitting rule would spoil.
constexpr std::pair<EntityGroup, const char*> fixedTitles[] = {
    {EntityGroup::ipaExtensions, "IPA Extensions"},
    {EntityGroup::greekAndCoptic, "Greek & Coptic"},
    {EntityGroup::nKo, "NKo"},
    {EntityGroup::superscriptsAndSubscripts, "Superscripts & Subscripts"},
    {EntityGroup::combiningDiacriticalMarksForSymbols, "Combining Diacritical Marks for Symbols"},
    {EntityGroup::miscellaneousSymbolsAndArrows, "Miscellaneous Symbols & Arrows"},
    {EntityGroup::cjkRadicalsSupplement, "CJK Radicals Supplement"},
    {EntityGroup::cjkSymbolsAndPunctuation, "CJK Symbols & Punctuation"},
    {EntityGroup::cjkStrokes, "CJK Strokes"},
    {EntityGroup::enclosedCJKLettersAndMonths, "Enclosed CJK Letters & Months"},
    {EntityGroup::cjkCompatibility, "CJK Compatibility"},
    {EntityGroup::cjkUnifiedIdeographsExtensionA, "CJK Unified Ideographs Extension-A"},
    {EntityGroup::cjkUnifiedIdeographs, "CJK Unified Ideographs"},
    {EntityGroup::phagsPa, "Phags-pa"},
    {EntityGroup::cjkCompatibilityIdeographs, "CJK Compatibility Ideographs"},
    {EntityGroup::cjkCompatibilityForms, "CJK Compatibility Forms"},
    {EntityGroup::halfwidthAndFullwidthForms, "Halfwidth & Fullwidth Forms"},
    {EntityGroup::cuneiformNumbersAndPunctuation, "Cuneiform Numbers & Punctuation"},
    {EntityGroup::miscellaneousSymbolsAndPictographs, "Miscellaneous Symbols & Pictographs"},
    {EntityGroup::emoticons, "Emoticons (Unicode)"},
    {EntityGroup::transportAndMapSymbols, "Transport & Map Symbols"},
    {EntityGroup::supplementalSymbolsAndPictographs, "Supplemental Symbols & Pictographs"},
    {EntityGroup::symbolsAndPictographsExtendedA, "Symbols & Pictographs Extended A"},
    {EntityGroup::cjkUnifiedIdeographsExtensionC, "CJK Unified Ideographs Extension-C"},
    {EntityGroup::cjkUnifiedIdeographsExtensionD, "CJK Unified Ideographs Extension-D"},
    {EntityGroup::cjkUnifiedIdeographsExtensionE, "CJK Unified Ideographs Extension-E"},
    {EntityGroup::cjkCompatibilityIdeographsSupplement, "CJK Compatibility Ideographs Supplement"},
    {EntityGroup::supplementaryPrivateUseAreaB, "SF Symbols"},
    {EntityGroup::glypharyEmojis, "Emojis"},
};

// Every group not listed here shows a folder.
constexpr std::pair<EntityGroup, const char*> systemImageNames[] = {
    {EntityGroup::search, "magnifyingglass"},
    {EntityGroup::frequentlyUsed, "clock.arrow.circlepath"},
    {EntityGroup::favorites, "heart"},
    {EntityGroup::all, "square.grid.2x2"},
    {EntityGroup::basicLatin, "textformat"},
    {EntityGroup::latin1Supplement, "textformat"},
    {EntityGroup::latinExtendedA, "textformat"},
    {EntityGroup::latinExtendedB, "textformat"},
    {EntityGroup::latinExtendedAdditional, "textformat"},
    {EntityGroup::superscriptsAndSubscripts, "textformat.superscript"},
    {EntityGroup::currencySymbols, "coloncurrencysign"},
    {EntityGroup::letterlikeSymbols, "character.textbox"},
    {EntityGroup::numberForms, "x.squareroot"},
    {EntityGroup::arrows, "arrow.left.arrow.right"},
    {EntityGroup::mathematicalOperators, "x.squareroot"},
    {EntityGroup::miscellaneousTechnical, "staroflife"},
    {EntityGroup::enclosedAlphanumerics, "123.rectangle"},
    {EntityGroup::boxDrawing, "squareshape.split.2x2.dotted"},
    {EntityGroup::blockElements, "rectangle.3.group"},
    {EntityGroup::geometricShapes, "square.on.circle"},
    {EntityGroup::miscellaneousSymbols, "staroflife"},
    {EntityGroup::dingbats, "staroflife"},
    {EntityGroup::miscellaneousMathematicalSymbolsA, "x.squareroot"},
    {EntityGroup::supplementalArrowsA, "arrow.left.arrow.right"},
    {EntityGroup::supplementalArrowsB, "arrow.left.arrow.right"},
    {EntityGroup::miscellaneousMathematicalSymbolsB, "x.squareroot"},
    {EntityGroup::supplementalMathematicalOperators, "x.squareroot"},
    {EntityGroup::miscellaneousSymbolsAndArrows, "arrow.left.arrow.right"},
    {EntityGroup::latinExtendedC, "textformat"},
    {EntityGroup::latinExtendedD, "textformat"},
    {EntityGroup::latinExtendedE, "textformat"},
    {EntityGroup::privateUseArea, "exclamationmark.shield"},
    {EntityGroup::specials, "questionmark.diamond.fill"},
    {EntityGroup::musicalSymbols, "music.note"},
    {EntityGroup::mathematicalAlphanumericSymbols, "x.squareroot"},
    {EntityGroup::mahjongTiles, "gamecontroller"},
    {EntityGroup::dominoTiles, "gamecontroller"},
    {EntityGroup::playingCards, "gamecontroller"},
    {EntityGroup::enclosedAlphanumericSupplement, "123.rectangle"},
    {EntityGroup::miscellaneousSymbolsAndPictographs, "face.smiling"},
    {EntityGroup::emoticons, "face.smiling"},
    {EntityGroup::transportAndMapSymbols, "car"},
    {EntityGroup::geometricShapesExtended, "square.on.circle"},
    {EntityGroup::supplementalSymbolsAndPictographs, "face.smiling"},
    {EntityGroup::symbolsAndPictographsExtendedA, "face.smiling"},
    {EntityGroup::tags, "tag"},
    {EntityGroup::supplementaryPrivateUseAreaB, "triangle.circle.square"},
    {EntityGroup::glypharyEmojis, "face.smiling.inverse"},
};

// Scans a table from the top and returns the text of the first match, or nullptr when the group
// has no row. Callers turn that nullptr into their own fallback: title derives a name and
// systemImageName picks the folder. Taking the array by reference lets the compiler deduce its
// length, so a new row needs no count changed.
template <size_t size>
const char* lookUp(const std::pair<EntityGroup, const char*> (&table)[size], EntityGroup group)
{
    for (const auto& [key, value] : table)
        if (key == group) return value;
    return nullptr;
}

// Fetches the schema row of a group. The result of find is dereferenced without a test, so the
// group must be a declared case; an arbitrary number has to pass entityGroupFromRawValue first.
const platform::entityGroups::Group& entry(EntityGroup group)
{
    return *platform::entityGroups::find(static_cast<qint32>(group));
}

// The platform's `capitalized`: every blank-separated word gets an upper-case
// first letter and lower-case rest.
QString capitalizedWords(const QString& text)
{
    // split keeps empty parts, so two blanks in a row give an empty word and join puts both blanks
    // back.
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (word.isEmpty()) continue;
        // Lowering the rest of the word is what spoils acronyms: "CJK" would come out as "Cjk".
        // Titles with such words therefore need a row in fixedTitles.
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

} // namespace

// Gives nothing for a number without a schema row, so a caller can tell an unknown group from a
// real one.
std::optional<EntityGroup> entityGroupFromRawValue(int rawValue)
{
    // The test has to come before the cast: an enum with a fixed underlying type accepts any
    // qint32, so the cast alone would let 260 through as a group with no row.
    if (!platform::entityGroups::find(rawValue)) return std::nullopt;
    return static_cast<EntityGroup>(rawValue);
}

// The inverse of entityGroupFromRawValue. It needs no test, as the enum's underlying type is
// qint32.
qint32 rawValue(EntityGroup group)
{
    return static_cast<qint32>(group);
}

QString caseName(EntityGroup group)
{
    return QString::fromLatin1(entry(group).caseName);
}

// Tries three sources in turn: localised text for the four library groups, the fixed table, then
// the case name split into words and capitalised. A new block therefore gets a title without any
// change here, unless splitting and capitalising would give the wrong text.
QString title(EntityGroup group)
{
    switch (group) {
    case EntityGroup::search: return ostrel::localized(QStringLiteral("search"));
    case EntityGroup::frequentlyUsed: return ostrel::localized(QStringLiteral("frequently_used"));
    case EntityGroup::favorites: return ostrel::localized(QStringLiteral("favorites"));
    case EntityGroup::all: return ostrel::localized(QStringLiteral("all_unicodes"));
    default: break;
    }
    // Fixed titles are returned as written and don't pass through capitalizedWords, which keeps
    // "NKo" and "Phags-pa" intact.
    if (const char* fixed = lookUp(fixedTitles, group)) return QString::fromUtf8(fixed);
    return capitalizedWords(ostrel::numbersSeperated(ostrel::camelCasesSeperated(caseName(group))));
}

// Returns the name of a symbol, not an image. A group without a row in systemImageNames gets
// "folder", so leaving a row out is valid.
QString systemImageName(EntityGroup group)
{
    const char* name = lookUp(systemImageNames, group);
    return QString::fromLatin1(name ? name : "folder");
}

// The group for all characters has no text of its own and shares "no_items" with the blocks and
// the emoji group.
QString emptyStateTitle(EntityGroup group)
{
    switch (group) {
    case EntityGroup::search: return ostrel::localized(QStringLiteral("no_results"));
    case EntityGroup::frequentlyUsed: return ostrel::localized(QStringLiteral("no_frequently_used"));
    case EntityGroup::favorites: return ostrel::localized(QStringLiteral("no_favorites"));
    default: return ostrel::localized(QStringLiteral("no_items"));
    }
}

// The search group has its own sentence, since the general form would join "search_in" with the
// title of the search group itself. For the others the order is fixed as prefix, blank, title,
// ellipsis; for nKo that is the localised prefix followed by " NKo" and the ellipsis.
QString searchPrompt(EntityGroup group)
{
    if (group == EntityGroup::search) return ostrel::localized(QStringLiteral("search_in_all_unicodes")) + ostrel::smartEllipsis();
    return ostrel::localized(QStringLiteral("search_in")) + u' ' + title(group) + ostrel::smartEllipsis();
}

const QList<EntityGroup>& entityGroupAllCases()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference. The initialisation of a local static is thread-safe.
    static const QList<EntityGroup> cases = [] {
        QList<EntityGroup> list;
        // The cast needs no check here because the numbers are read from the schema table itself.
        for (const auto& group : platform::entityGroups::table) list.append(static_cast<EntityGroup>(group.rawValue));
        return list;
    }();
    return cases;
}

const QList<EntityGroup>& entityGroupCollectionGroups()
{
    // Drops the library groups by position, not by value: 264 cases less the first 4 leave 260.
    // The library groups must stay the first four rows of the schema table, and a fifth one would
    // need this number raised.
    static const QList<EntityGroup> groups = entityGroupAllCases().mid(4);
    return groups;
}

std::optional<QString> unicodeBlockName(EntityGroup group)
{
    // A null blockName in the schema row marks a group that is not a Unicode block.
    if (const char* name = entry(group).blockName) return QString::fromLatin1(name);
    return std::nullopt;
}

} // namespace glyphary
