#include "Glyphary/Core/EntityGroup.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"

#include <QStringList>
#include <array>

namespace glyphary {

namespace {

constexpr int firstRawValue = -4;
constexpr int lastRawValue = 259;

struct GroupInfo {
    const char* caseName;
    const char* fixedTitle;
    const char* systemImageName;
    const char* blockName;
};

constexpr std::array<GroupInfo, 264> infos = {{
    {"search", nullptr, "magnifyingglass", nullptr},
    {"frequentlyUsed", nullptr, "clock.arrow.circlepath", nullptr},
    {"favorites", nullptr, "heart", nullptr},
    {"all", nullptr, "square.grid.2x2", nullptr},
    {"basicLatin", nullptr, "textformat", "Basic Latin"},
    {"latin1Supplement", nullptr, "textformat", "Latin-1 Supplement"},
    {"latinExtendedA", nullptr, "textformat", "Latin Extended-A"},
    {"latinExtendedB", nullptr, "textformat", "Latin Extended-B"},
    {"ipaExtensions", "IPA Extensions", "folder", "IPA Extensions"},
    {"spacingModifierLetters", nullptr, "folder", "Spacing Modifier Letters"},
    {"combiningDiacriticalMarks", nullptr, "folder", "Combining Diacritical Marks"},
    {"greekAndCoptic", "Greek & Coptic", "folder", "Greek and Coptic"},
    {"cyrillic", nullptr, "folder", "Cyrillic"},
    {"cyrillicSupplement", nullptr, "folder", "Cyrillic Supplement"},
    {"armenian", nullptr, "folder", "Armenian"},
    {"hebrew", nullptr, "folder", "Hebrew"},
    {"arabic", nullptr, "folder", "Arabic"},
    {"syriac", nullptr, "folder", "Syriac"},
    {"arabicSupplement", nullptr, "folder", "Arabic Supplement"},
    {"thaana", nullptr, "folder", "Thaana"},
    {"nKo", "NKo", "folder", "NKo"},
    {"samaritan", nullptr, "folder", "Samaritan"},
    {"mandaic", nullptr, "folder", "Mandaic"},
    {"arabicExtendedA", nullptr, "folder", "Arabic Extended-A"},
    {"devanagari", nullptr, "folder", "Devanagari"},
    {"bengali", nullptr, "folder", "Bengali"},
    {"gurmukhi", nullptr, "folder", "Gurmukhi"},
    {"gujarati", nullptr, "folder", "Gujarati"},
    {"oriya", nullptr, "folder", "Oriya"},
    {"tamil", nullptr, "folder", "Tamil"},
    {"telugu", nullptr, "folder", "Telugu"},
    {"kannada", nullptr, "folder", "Kannada"},
    {"malayalam", nullptr, "folder", "Malayalam"},
    {"sinhala", nullptr, "folder", "Sinhala"},
    {"thai", nullptr, "folder", "Thai"},
    {"lao", nullptr, "folder", "Lao"},
    {"tibetan", nullptr, "folder", "Tibetan"},
    {"myanmar", nullptr, "folder", "Myanmar"},
    {"georgian", nullptr, "folder", "Georgian"},
    {"hangulJamo", nullptr, "folder", "Hangul Jamo"},
    {"ethiopic", nullptr, "folder", "Ethiopic"},
    {"ethiopicSupplement", nullptr, "folder", "Ethiopic Supplement"},
    {"cherokee", nullptr, "folder", "Cherokee"},
    {"unifiedCanadianAboriginalSyllabics", nullptr, "folder", "Unified Canadian Aboriginal Syllabics"},
    {"ogham", nullptr, "folder", "Ogham"},
    {"runic", nullptr, "folder", "Runic"},
    {"tagalog", nullptr, "folder", "Tagalog"},
    {"hanunoo", nullptr, "folder", "Hanunoo"},
    {"buhid", nullptr, "folder", "Buhid"},
    {"tagbanwa", nullptr, "folder", "Tagbanwa"},
    {"khmer", nullptr, "folder", "Khmer"},
    {"mongolian", nullptr, "folder", "Mongolian"},
    {"unifiedCanadianAboriginalSyllabicsExtended", nullptr, "folder", "Unified Canadian Aboriginal Syllabics Extended"},
    {"limbu", nullptr, "folder", "Limbu"},
    {"taiLe", nullptr, "folder", "Tai Le"},
    {"newTaiLue", nullptr, "folder", "New Tai Lue"},
    {"khmerSymbols", nullptr, "folder", "Khmer Symbols"},
    {"buginese", nullptr, "folder", "Buginese"},
    {"taiTham", nullptr, "folder", "Tai Tham"},
    {"balinese", nullptr, "folder", "Balinese"},
    {"sundanese", nullptr, "folder", "Sundanese"},
    {"batak", nullptr, "folder", "Batak"},
    {"lepcha", nullptr, "folder", "Lepcha"},
    {"olChiki", nullptr, "folder", "Ol Chiki"},
    {"georgianExtended", nullptr, "folder", "Georgian Extended"},
    {"sundaneseSupplement", nullptr, "folder", "Sundanese Supplement"},
    {"vedicExtensions", nullptr, "folder", "Vedic Extensions"},
    {"phoneticExtensions", nullptr, "folder", "Phonetic Extensions"},
    {"phoneticExtensionsSupplement", nullptr, "folder", "Phonetic Extensions Supplement"},
    {"combiningDiacriticalMarksSupplement", nullptr, "folder", "Combining Diacritical Marks Supplement"},
    {"latinExtendedAdditional", nullptr, "textformat", "Latin Extended Additional"},
    {"greekExtended", nullptr, "folder", "Greek Extended"},
    {"generalPunctuation", nullptr, "folder", "General Punctuation"},
    {"superscriptsAndSubscripts", "Superscripts & Subscripts", "textformat.superscript", "Superscripts and Subscripts"},
    {"currencySymbols", nullptr, "coloncurrencysign", "Currency Symbols"},
    {"combiningDiacriticalMarksForSymbols", "Combining Diacritical Marks for Symbols", "folder", "Combining Diacritical Marks for Symbols"},
    {"letterlikeSymbols", nullptr, "character.textbox", "Letterlike Symbols"},
    {"numberForms", nullptr, "x.squareroot", "Number Forms"},
    {"arrows", nullptr, "arrow.left.arrow.right", "Arrows"},
    {"mathematicalOperators", nullptr, "x.squareroot", "Mathematical Operators"},
    {"miscellaneousTechnical", nullptr, "staroflife", "Miscellaneous Technical"},
    {"controlPictures", nullptr, "folder", "Control Pictures"},
    {"opticalCharacterRecognition", nullptr, "folder", "Optical Character Recognition"},
    {"enclosedAlphanumerics", nullptr, "123.rectangle", "Enclosed Alphanumerics"},
    {"boxDrawing", nullptr, "squareshape.split.2x2.dotted", "Box Drawing"},
    {"blockElements", nullptr, "rectangle.3.group", "Block Elements"},
    {"geometricShapes", nullptr, "square.on.circle", "Geometric Shapes"},
    {"miscellaneousSymbols", nullptr, "staroflife", "Miscellaneous Symbols"},
    {"dingbats", nullptr, "staroflife", "Dingbats"},
    {"miscellaneousMathematicalSymbolsA", nullptr, "x.squareroot", "Miscellaneous Mathematical Symbols-A"},
    {"supplementalArrowsA", nullptr, "arrow.left.arrow.right", "Supplemental Arrows-A"},
    {"braillePatterns", nullptr, "folder", "Braille Patterns"},
    {"supplementalArrowsB", nullptr, "arrow.left.arrow.right", "Supplemental Arrows-B"},
    {"miscellaneousMathematicalSymbolsB", nullptr, "x.squareroot", "Miscellaneous Mathematical Symbols-B"},
    {"supplementalMathematicalOperators", nullptr, "x.squareroot", "Supplemental Mathematical Operators"},
    {"miscellaneousSymbolsAndArrows", "Miscellaneous Symbols & Arrows", "arrow.left.arrow.right", "Miscellaneous Symbols and Arrows"},
    {"glagolitic", nullptr, "folder", "Glagolitic"},
    {"latinExtendedC", nullptr, "textformat", "Latin Extended-C"},
    {"coptic", nullptr, "folder", "Coptic"},
    {"tifinagh", nullptr, "folder", "Tifinagh"},
    {"ethiopicExtended", nullptr, "folder", "Ethiopic Extended"},
    {"cyrillicExtendedA", nullptr, "folder", "Cyrillic Extended-A"},
    {"supplementalPunctuation", nullptr, "folder", "Supplemental Punctuation"},
    {"cjkRadicalsSupplement", "CJK Radicals Supplement", "folder", "CJK Radicals Supplement"},
    {"kangxiRadicals", nullptr, "folder", "Kangxi Radicals"},
    {"ideographicDescriptionCharacters", nullptr, "folder", "Ideographic Description Characters"},
    {"cjkSymbolsAndPunctuation", "CJK Symbols & Punctuation", "folder", "CJK Symbols and Punctuation"},
    {"hiragana", nullptr, "folder", "Hiragana"},
    {"katakana", nullptr, "folder", "Katakana"},
    {"bopomofo", nullptr, "folder", "Bopomofo"},
    {"hangulCompatibilityJamo", nullptr, "folder", "Hangul Compatibility Jamo"},
    {"kanbun", nullptr, "folder", "Kanbun"},
    {"bopomofoExtended", nullptr, "folder", "Bopomofo Extended"},
    {"cjkStrokes", "CJK Strokes", "folder", "CJK Strokes"},
    {"katakanaPhoneticExtensions", nullptr, "folder", "Katakana Phonetic Extensions"},
    {"enclosedCJKLettersAndMonths", "Enclosed CJK Letters & Months", "folder", "Enclosed CJK Letters and Months"},
    {"cjkCompatibility", "CJK Compatibility", "folder", "CJK Compatibility"},
    {"cjkUnifiedIdeographsExtensionA", "CJK Unified Ideographs Extension-A", "folder", "CJK Unified Ideographs Extension A"},
    {"yijingHexagramSymbols", nullptr, "folder", "Yijing Hexagram Symbols"},
    {"cjkUnifiedIdeographs", "CJK Unified Ideographs", "folder", "CJK Unified Ideographs"},
    {"yiSyllables", nullptr, "folder", "Yi Syllables"},
    {"yiRadicals", nullptr, "folder", "Yi Radicals"},
    {"lisu", nullptr, "folder", "Lisu"},
    {"vai", nullptr, "folder", "Vai"},
    {"cyrillicExtendedB", nullptr, "folder", "Cyrillic Extended-B"},
    {"bamum", nullptr, "folder", "Bamum"},
    {"modifierToneLetters", nullptr, "folder", "Modifier Tone Letters"},
    {"latinExtendedD", nullptr, "textformat", "Latin Extended-D"},
    {"sylotiNagri", nullptr, "folder", "Syloti Nagri"},
    {"commonIndicNumberForms", nullptr, "folder", "Common Indic Number Forms"},
    {"phagsPa", "Phags-pa", "folder", "Phags-pa"},
    {"saurashtra", nullptr, "folder", "Saurashtra"},
    {"devanagariExtended", nullptr, "folder", "Devanagari Extended"},
    {"kayahLi", nullptr, "folder", "Kayah Li"},
    {"rejang", nullptr, "folder", "Rejang"},
    {"javanese", nullptr, "folder", "Javanese"},
    {"myanmarExtendedB", nullptr, "folder", "Myanmar Extended-B"},
    {"cham", nullptr, "folder", "Cham"},
    {"myanmarExtendedA", nullptr, "folder", "Myanmar Extended-A"},
    {"taiViet", nullptr, "folder", "Tai Viet"},
    {"meeteiMayekExtensions", nullptr, "folder", "Meetei Mayek Extensions"},
    {"ethiopicExtendedA", nullptr, "folder", "Ethiopic Extended-A"},
    {"latinExtendedE", nullptr, "textformat", "Latin Extended-E"},
    {"cherokeeSupplement", nullptr, "folder", "Cherokee Supplement"},
    {"meeteiMayek", nullptr, "folder", "Meetei Mayek"},
    {"hangulSyllables", nullptr, "folder", "Hangul Syllables"},
    {"privateUseArea", nullptr, "exclamationmark.shield", "Private Use Area"},
    {"cjkCompatibilityIdeographs", "CJK Compatibility Ideographs", "folder", "CJK Compatibility Ideographs"},
    {"alphabeticPresentationForms", nullptr, "folder", "Alphabetic Presentation Forms"},
    {"arabicPresentationFormsA", nullptr, "folder", "Arabic Presentation Forms-A"},
    {"variationSelectors", nullptr, "folder", "Variation Selectors"},
    {"verticalForms", nullptr, "folder", "Vertical Forms"},
    {"combiningHalfMarks", nullptr, "folder", "Combining Half Marks"},
    {"cjkCompatibilityForms", "CJK Compatibility Forms", "folder", "CJK Compatibility Forms"},
    {"smallFormVariants", nullptr, "folder", "Small Form Variants"},
    {"arabicPresentationFormsB", nullptr, "folder", "Arabic Presentation Forms-B"},
    {"halfwidthAndFullwidthForms", "Halfwidth & Fullwidth Forms", "folder", "Halfwidth and Fullwidth Forms"},
    {"specials", nullptr, "questionmark.diamond.fill", "Specials"},
    {"linearBSyllabary", nullptr, "folder", "Linear B Syllabary"},
    {"linearBIdeograms", nullptr, "folder", "Linear B Ideograms"},
    {"aegeanNumbers", nullptr, "folder", "Aegean Numbers"},
    {"ancientGreekNumbers", nullptr, "folder", "Ancient Greek Numbers"},
    {"ancientSymbols", nullptr, "folder", "Ancient Symbols"},
    {"lycian", nullptr, "folder", "Lycian"},
    {"carian", nullptr, "folder", "Carian"},
    {"copticEpactNumbers", nullptr, "folder", "Coptic Epact Numbers"},
    {"oldItalic", nullptr, "folder", "Old Italic"},
    {"gothic", nullptr, "folder", "Gothic"},
    {"oldPermic", nullptr, "folder", "Old Permic"},
    {"ugaritic", nullptr, "folder", "Ugaritic"},
    {"oldPersian", nullptr, "folder", "Old Persian"},
    {"deseret", nullptr, "folder", "Deseret"},
    {"shavian", nullptr, "folder", "Shavian"},
    {"osmanya", nullptr, "folder", "Osmanya"},
    {"osage", nullptr, "folder", "Osage"},
    {"elbasan", nullptr, "folder", "Elbasan"},
    {"caucasianAlbanian", nullptr, "folder", "Caucasian Albanian"},
    {"linearA", nullptr, "folder", "Linear A"},
    {"cypriotSyllabary", nullptr, "folder", "Cypriot Syllabary"},
    {"imperialAramaic", nullptr, "folder", "Imperial Aramaic"},
    {"palmyrene", nullptr, "folder", "Palmyrene"},
    {"nabataean", nullptr, "folder", "Nabataean"},
    {"hatran", nullptr, "folder", "Hatran"},
    {"phoenician", nullptr, "folder", "Phoenician"},
    {"lydian", nullptr, "folder", "Lydian"},
    {"meroiticHieroglyphs", nullptr, "folder", "Meroitic Hieroglyphs"},
    {"meroiticCursive", nullptr, "folder", "Meroitic Cursive"},
    {"kharoshthi", nullptr, "folder", "Kharoshthi"},
    {"oldSouthArabian", nullptr, "folder", "Old South Arabian"},
    {"oldNorthArabian", nullptr, "folder", "Old North Arabian"},
    {"manichaean", nullptr, "folder", "Manichaean"},
    {"avestan", nullptr, "folder", "Avestan"},
    {"inscriptionalParthian", nullptr, "folder", "Inscriptional Parthian"},
    {"inscriptionalPahlavi", nullptr, "folder", "Inscriptional Pahlavi"},
    {"psalterPahlavi", nullptr, "folder", "Psalter Pahlavi"},
    {"oldTurkic", nullptr, "folder", "Old Turkic"},
    {"oldHungarian", nullptr, "folder", "Old Hungarian"},
    {"hanifiRohingya", nullptr, "folder", "Hanifi Rohingya"},
    {"yezidi", nullptr, "folder", "Yezidi"},
    {"brahmi", nullptr, "folder", "Brahmi"},
    {"kaithi", nullptr, "folder", "Kaithi"},
    {"soraSompeng", nullptr, "folder", "Sora Sompeng"},
    {"chakma", nullptr, "folder", "Chakma"},
    {"mahajani", nullptr, "folder", "Mahajani"},
    {"sharada", nullptr, "folder", "Sharada"},
    {"khojki", nullptr, "folder", "Khojki"},
    {"multani", nullptr, "folder", "Multani"},
    {"khudawadi", nullptr, "folder", "Khudawadi"},
    {"grantha", nullptr, "folder", "Grantha"},
    {"newa", nullptr, "folder", "Newa"},
    {"tirhuta", nullptr, "folder", "Tirhuta"},
    {"siddham", nullptr, "folder", "Siddham"},
    {"modi", nullptr, "folder", "Modi"},
    {"mongolianSupplement", nullptr, "folder", "Mongolian Supplement"},
    {"takri", nullptr, "folder", "Takri"},
    {"ahom", nullptr, "folder", "Ahom"},
    {"warangCiti", nullptr, "folder", "Warang Citi"},
    {"unifiedCanadianAboriginalSyllabicsExtendedA", nullptr, "folder", "Unified Canadian Aboriginal Syllabics Extended-A"},
    {"pauCinHau", nullptr, "folder", "Pau Cin Hau"},
    {"bhaiksuki", nullptr, "folder", "Bhaiksuki"},
    {"marchen", nullptr, "folder", "Marchen"},
    {"masaramGondi", nullptr, "folder", "Masaram Gondi"},
    {"gunjalaGondi", nullptr, "folder", "Gunjala Gondi"},
    {"tamilSupplement", nullptr, "folder", "Tamil Supplement"},
    {"cuneiform", nullptr, "folder", "Cuneiform"},
    {"cuneiformNumbersAndPunctuation", "Cuneiform Numbers & Punctuation", "folder", "Cuneiform Numbers and Punctuation"},
    {"earlyDynasticCuneiform", nullptr, "folder", "Early Dynastic Cuneiform"},
    {"egyptianHieroglyphs", nullptr, "folder", "Egyptian Hieroglyphs"},
    {"bamumSupplement", nullptr, "folder", "Bamum Supplement"},
    {"mro", nullptr, "folder", "Mro"},
    {"bassaVah", nullptr, "folder", "Bassa Vah"},
    {"pahawhHmong", nullptr, "folder", "Pahawh Hmong"},
    {"miao", nullptr, "folder", "Miao"},
    {"duployan", nullptr, "folder", "Duployan"},
    {"shorthandFormatControls", nullptr, "folder", "Shorthand Format Controls"},
    {"musicalSymbols", nullptr, "music.note", "Musical Symbols"},
    {"taiXuanJingSymbols", nullptr, "folder", "Tai Xuan Jing Symbols"},
    {"countingRodNumerals", nullptr, "folder", "Counting Rod Numerals"},
    {"mathematicalAlphanumericSymbols", nullptr, "x.squareroot", "Mathematical Alphanumeric Symbols"},
    {"glagoliticSupplement", nullptr, "folder", "Glagolitic Supplement"},
    {"nyiakengPuachueHmong", nullptr, "folder", "Nyiakeng Puachue Hmong"},
    {"wancho", nullptr, "folder", "Wancho"},
    {"mendeKikakui", nullptr, "folder", "Mende Kikakui"},
    {"adlam", nullptr, "folder", "Adlam"},
    {"mahjongTiles", nullptr, "gamecontroller", "Mahjong Tiles"},
    {"dominoTiles", nullptr, "gamecontroller", "Domino Tiles"},
    {"playingCards", nullptr, "gamecontroller", "Playing Cards"},
    {"enclosedAlphanumericSupplement", nullptr, "123.rectangle", "Enclosed Alphanumeric Supplement"},
    {"enclosedIdeographicSupplement", nullptr, "folder", "Enclosed Ideographic Supplement"},
    {"miscellaneousSymbolsAndPictographs", "Miscellaneous Symbols & Pictographs", "face.smiling", "Miscellaneous Symbols and Pictographs"},
    {"emoticons", "Emoticons (Unicode)", "face.smiling", "Emoticons"},
    {"transportAndMapSymbols", "Transport & Map Symbols", "car", "Transport and Map Symbols"},
    {"alchemicalSymbols", nullptr, "folder", "Alchemical Symbols"},
    {"geometricShapesExtended", nullptr, "square.on.circle", "Geometric Shapes Extended"},
    {"supplementalSymbolsAndPictographs", "Supplemental Symbols & Pictographs", "face.smiling", "Supplemental Symbols and Pictographs"},
    {"symbolsAndPictographsExtendedA", "Symbols & Pictographs Extended A", "face.smiling", "Symbols and Pictographs Extended-A"},
    {"cjkUnifiedIdeographsExtensionC", "CJK Unified Ideographs Extension-C", "folder", "CJK Unified Ideographs Extension C"},
    {"cjkUnifiedIdeographsExtensionD", "CJK Unified Ideographs Extension-D", "folder", "CJK Unified Ideographs Extension D"},
    {"cjkUnifiedIdeographsExtensionE", "CJK Unified Ideographs Extension-E", "folder", "CJK Unified Ideographs Extension E"},
    {"cjkCompatibilityIdeographsSupplement", "CJK Compatibility Ideographs Supplement", "folder", "CJK Compatibility Ideographs Supplement"},
    {"tags", nullptr, "tag", "Tags"},
    {"variationSelectorsSupplement", nullptr, "folder", "Variation Selectors Supplement"},
    {"supplementaryPrivateUseAreaB", "SF Symbols", "apple.logo", "Supplementary Private Use Area-B"},
    {"glypharyEmojis", "Emojis", "face.smiling.inverse", nullptr},
}};

const GroupInfo& info(EntityGroup group)
{
    return infos[static_cast<size_t>(static_cast<int>(group) - firstRawValue)];
}

// The platform's `capitalized`: every blank-separated word gets an upper-case
// first letter and lower-case rest.
QString capitalizedWords(const QString& text)
{
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (word.isEmpty()) continue;
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

} // namespace

std::optional<EntityGroup> entityGroupFromRawValue(int rawValue)
{
    if (rawValue < firstRawValue || rawValue > lastRawValue) return std::nullopt;
    return static_cast<EntityGroup>(rawValue);
}

qint32 rawValue(EntityGroup group)
{
    return static_cast<qint32>(group);
}

QString caseName(EntityGroup group)
{
    return QString::fromLatin1(info(group).caseName);
}

QString title(EntityGroup group)
{
    switch (group) {
    case EntityGroup::search: return ostrel::localized(QStringLiteral("search"));
    case EntityGroup::frequentlyUsed: return ostrel::localized(QStringLiteral("frequently_used"));
    case EntityGroup::favorites: return ostrel::localized(QStringLiteral("favorites"));
    case EntityGroup::all: return ostrel::localized(QStringLiteral("all_unicodes"));
    default: break;
    }
    if (const char* fixed = info(group).fixedTitle) return QString::fromUtf8(fixed);
    return capitalizedWords(ostrel::numbersSeperated(ostrel::camelCasesSeperated(caseName(group))));
}

QString systemImageName(EntityGroup group)
{
    return QString::fromLatin1(info(group).systemImageName);
}

QString emptyStateTitle(EntityGroup group)
{
    switch (group) {
    case EntityGroup::search: return ostrel::localized(QStringLiteral("no_results"));
    case EntityGroup::frequentlyUsed: return ostrel::localized(QStringLiteral("no_frequently_used"));
    case EntityGroup::favorites: return ostrel::localized(QStringLiteral("no_favorites"));
    default: return ostrel::localized(QStringLiteral("no_items"));
    }
}

QString searchPrompt(EntityGroup group)
{
    if (group == EntityGroup::search) return ostrel::localized(QStringLiteral("search_in_all_unicodes")) + ostrel::smartEllipsis();
    return ostrel::localized(QStringLiteral("search_in")) + u' ' + title(group) + ostrel::smartEllipsis();
}

const QList<EntityGroup>& entityGroupAllCases()
{
    static const QList<EntityGroup> cases = [] {
        QList<EntityGroup> list;
        list.reserve(lastRawValue - firstRawValue + 1);
        for (int raw = firstRawValue; raw <= lastRawValue; ++raw) list.append(static_cast<EntityGroup>(raw));
        return list;
    }();
    return cases;
}

const QList<EntityGroup>& entityGroupCollectionGroups()
{
    static const QList<EntityGroup> groups = entityGroupAllCases().mid(4);
    return groups;
}

std::optional<QString> unicodeBlockName(EntityGroup group)
{
    if (const char* name = info(group).blockName) return QString::fromLatin1(name);
    return std::nullopt;
}

} // namespace glyphary
