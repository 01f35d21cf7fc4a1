/*
 * Expands one list of groups twice, so that a lookup table and a set of named constants cannot
 * drift apart. The first expansion builds an array of records, the second a constant per group.
 * The bounds are then read from the ends of the array, and a compile-time check proves that the
 * numbers climb by one from row to row. find() relies on that proof: it turns a raw value into an
 * array index by subtraction instead of searching. The pieces build on each other from top to
 * bottom, so their order matters. Everything is constexpr, with no state to set up at run time.
 */
#pragma once
// The catalogue's groups: one line per group with its case name, its raw value (what a
// catalogue row stores as groupRawValue) and the name of its block as the Unicode character
// database writes it ("Latin-1 Supplement"; nullptr for the four library groups and the
// application's own emoji group). Raw values run from -4 to 259 without a gap, in this order.
// The application's EntityGroup is this enumeration; the catalogue generator reads the same lines.
#include <QtGlobal>
#include <cstddef>
#include <iterator>

// Each row calls whatever macro is passed as X with three arguments, and the list puts no
// separator between rows, so X has to supply its own comma or semicolon. The backslashes join the
// rows into one logical line before comments are removed: a double-slash comment on a row would
// swallow the rows after it, and a row without a backslash ends the list. The case name is spelled
// out beside the block name because no single rule derives it: "Phags-pa" is phagsPa, "CJK
// Strokes" is cjkStrokes, yet "Enclosed CJK Letters and Months" is enclosedCJKLettersAndMonths.
#define PLATFORM_ENTITY_GROUPS(X) \
    X(search, -4, nullptr)                                                                                   \
    X(frequentlyUsed, -3, nullptr)                                                                           \
    X(favorites, -2, nullptr)                                                                                \
    X(all, -1, nullptr)                                                                                      \
    X(basicLatin, 0, "Basic Latin")                                                                          \
    X(latin1Supplement, 1, "Latin-1 Supplement")                                                             \
    X(latinExtendedA, 2, "Latin Extended-A")                                                                 \
    X(latinExtendedB, 3, "Latin Extended-B")                                                                 \
    X(ipaExtensions, 4, "IPA Extensions")                                                                    \
    X(spacingModifierLetters, 5, "Spacing Modifier Letters")                                                 \
    X(combiningDiacriticalMarks, 6, "Combining Diacritical Marks")                                           \
    X(greekAndCoptic, 7, "Greek and Coptic")                                                                 \
    X(cyrillic, 8, "Cyrillic")                                                                               \
    X(cyrillicSupplement, 9, "Cyrillic Supplement")                                                          \
    X(armenian, 10, "Armenian")                                                                              \
    X(hebrew, 11, "Hebrew")                                                                                  \
    X(arabic, 12, "Arabic")                                                                                  \
    X(syriac, 13, "Syriac")                                                                                  \
    X(arabicSupplement, 14, "Arabic Supplement")                                                             \
    X(thaana, 15, "Thaana")                                                                                  \
    X(nKo, 16, "NKo")                                                                                        \
    X(samaritan, 17, "Samaritan")                                                                            \
    X(mandaic, 18, "Mandaic")                                                                                \
    X(arabicExtendedA, 19, "Arabic Extended-A")                                                              \
    X(devanagari, 20, "Devanagari")                                                                          \
    X(bengali, 21, "Bengali")                                                                                \
    X(gurmukhi, 22, "Gurmukhi")                                                                              \
    X(gujarati, 23, "Gujarati")                                                                              \
    X(oriya, 24, "Oriya")                                                                                    \
    X(tamil, 25, "Tamil")                                                                                    \
    X(telugu, 26, "Telugu")                                                                                  \
    X(kannada, 27, "Kannada")                                                                                \
    X(malayalam, 28, "Malayalam")                                                                            \
    X(sinhala, 29, "Sinhala")                                                                                \
    X(thai, 30, "Thai")                                                                                      \
    X(lao, 31, "Lao")                                                                                        \
    X(tibetan, 32, "Tibetan")                                                                                \
    X(myanmar, 33, "Myanmar")                                                                                \
    X(georgian, 34, "Georgian")                                                                              \
    X(hangulJamo, 35, "Hangul Jamo")                                                                         \
    X(ethiopic, 36, "Ethiopic")                                                                              \
    X(ethiopicSupplement, 37, "Ethiopic Supplement")                                                         \
    X(cherokee, 38, "Cherokee")                                                                              \
    X(unifiedCanadianAboriginalSyllabics, 39, "Unified Canadian Aboriginal Syllabics")                       \
    X(ogham, 40, "Ogham")                                                                                    \
    X(runic, 41, "Runic")                                                                                    \
    X(tagalog, 42, "Tagalog")                                                                                \
    X(hanunoo, 43, "Hanunoo")                                                                                \
    X(buhid, 44, "Buhid")                                                                                    \
    X(tagbanwa, 45, "Tagbanwa")                                                                              \
    X(khmer, 46, "Khmer")                                                                                    \
    X(mongolian, 47, "Mongolian")                                                                            \
    X(unifiedCanadianAboriginalSyllabicsExtended, 48, "Unified Canadian Aboriginal Syllabics Extended")      \
    X(limbu, 49, "Limbu")                                                                                    \
    X(taiLe, 50, "Tai Le")                                                                                   \
    X(newTaiLue, 51, "New Tai Lue")                                                                          \
    X(khmerSymbols, 52, "Khmer Symbols")                                                                     \
    X(buginese, 53, "Buginese")                                                                              \
    X(taiTham, 54, "Tai Tham")                                                                               \
    X(balinese, 55, "Balinese")                                                                              \
    X(sundanese, 56, "Sundanese")                                                                            \
    X(batak, 57, "Batak")                                                                                    \
    X(lepcha, 58, "Lepcha")                                                                                  \
    X(olChiki, 59, "Ol Chiki")                                                                               \
    X(georgianExtended, 60, "Georgian Extended")                                                             \
    X(sundaneseSupplement, 61, "Sundanese Supplement")                                                       \
    X(vedicExtensions, 62, "Vedic Extensions")                                                               \
    X(phoneticExtensions, 63, "Phonetic Extensions")                                                         \
    X(phoneticExtensionsSupplement, 64, "Phonetic Extensions Supplement")                                    \
    X(combiningDiacriticalMarksSupplement, 65, "Combining Diacritical Marks Supplement")                     \
    X(latinExtendedAdditional, 66, "Latin Extended Additional")                                              \
    X(greekExtended, 67, "Greek Extended")                                                                   \
    X(generalPunctuation, 68, "General Punctuation")                                                         \
    X(superscriptsAndSubscripts, 69, "Superscripts and Subscripts")                                          \
    X(currencySymbols, 70, "Currency Symbols")                                                               \
    X(combiningDiacriticalMarksForSymbols, 71, "Combining Diacritical Marks for Symbols")                    \
    X(letterlikeSymbols, 72, "Letterlike Symbols")                                                           \
    X(numberForms, 73, "Number Forms")                                                                       \
    X(arrows, 74, "Arrows")                                                                                  \
    X(mathematicalOperators, 75, "Mathematical Operators")                                                   \
    X(miscellaneousTechnical, 76, "Miscellaneous Technical")                                                 \
    X(controlPictures, 77, "Control Pictures")                                                               \
    X(opticalCharacterRecognition, 78, "Optical Character Recognition")                                      \
    X(enclosedAlphanumerics, 79, "Enclosed Alphanumerics")                                                   \
    X(boxDrawing, 80, "Box Drawing")                                                                         \
    X(blockElements, 81, "Block Elements")                                                                   \
    X(geometricShapes, 82, "Geometric Shapes")                                                               \
    X(miscellaneousSymbols, 83, "Miscellaneous Symbols")                                                     \
    X(dingbats, 84, "Dingbats")                                                                              \
    X(miscellaneousMathematicalSymbolsA, 85, "Miscellaneous Mathematical Symbols-A")                         \
    X(supplementalArrowsA, 86, "Supplemental Arrows-A")                                                      \
    X(braillePatterns, 87, "Braille Patterns")                                                               \
    X(supplementalArrowsB, 88, "Supplemental Arrows-B")                                                      \
    X(miscellaneousMathematicalSymbolsB, 89, "Miscellaneous Mathematical Symbols-B")                         \
    X(supplementalMathematicalOperators, 90, "Supplemental Mathematical Operators")                          \
    X(miscellaneousSymbolsAndArrows, 91, "Miscellaneous Symbols and Arrows")                                 \
    X(glagolitic, 92, "Glagolitic")                                                                          \
    X(latinExtendedC, 93, "Latin Extended-C")                                                                \
    X(coptic, 94, "Coptic")                                                                                  \
    X(tifinagh, 95, "Tifinagh")                                                                              \
    X(ethiopicExtended, 96, "Ethiopic Extended")                                                             \
    X(cyrillicExtendedA, 97, "Cyrillic Extended-A")                                                          \
    X(supplementalPunctuation, 98, "Supplemental Punctuation")                                               \
    X(cjkRadicalsSupplement, 99, "CJK Radicals Supplement")                                                  \
    X(kangxiRadicals, 100, "Kangxi Radicals")                                                                \
    X(ideographicDescriptionCharacters, 101, "Ideographic Description Characters")                           \
    X(cjkSymbolsAndPunctuation, 102, "CJK Symbols and Punctuation")                                          \
    X(hiragana, 103, "Hiragana")                                                                             \
    X(katakana, 104, "Katakana")                                                                             \
    X(bopomofo, 105, "Bopomofo")                                                                             \
    X(hangulCompatibilityJamo, 106, "Hangul Compatibility Jamo")                                             \
    X(kanbun, 107, "Kanbun")                                                                                 \
    X(bopomofoExtended, 108, "Bopomofo Extended")                                                            \
    X(cjkStrokes, 109, "CJK Strokes")                                                                        \
    X(katakanaPhoneticExtensions, 110, "Katakana Phonetic Extensions")                                       \
    X(enclosedCJKLettersAndMonths, 111, "Enclosed CJK Letters and Months")                                   \
    X(cjkCompatibility, 112, "CJK Compatibility")                                                            \
    X(cjkUnifiedIdeographsExtensionA, 113, "CJK Unified Ideographs Extension A")                             \
    X(yijingHexagramSymbols, 114, "Yijing Hexagram Symbols")                                                 \
    X(cjkUnifiedIdeographs, 115, "CJK Unified Ideographs")                                                   \
    X(yiSyllables, 116, "Yi Syllables")                                                                      \
    X(yiRadicals, 117, "Yi Radicals")                                                                        \
    X(lisu, 118, "Lisu")                                                                                     \
    X(vai, 119, "Vai")                                                                                       \
    X(cyrillicExtendedB, 120, "Cyrillic Extended-B")                                                         \
    X(bamum, 121, "Bamum")                                                                                   \
    X(modifierToneLetters, 122, "Modifier Tone Letters")                                                     \
    X(latinExtendedD, 123, "Latin Extended-D")                                                               \
    X(sylotiNagri, 124, "Syloti Nagri")                                                                      \
    X(commonIndicNumberForms, 125, "Common Indic Number Forms")                                              \
    X(phagsPa, 126, "Phags-pa")                                                                              \
    X(saurashtra, 127, "Saurashtra")                                                                         \
    X(devanagariExtended, 128, "Devanagari Extended")                                                        \
    X(kayahLi, 129, "Kayah Li")                                                                              \
    X(rejang, 130, "Rejang")                                                                                 \
    X(javanese, 131, "Javanese")                                                                             \
    X(myanmarExtendedB, 132, "Myanmar Extended-B")                                                           \
    X(cham, 133, "Cham")                                                                                     \
    X(myanmarExtendedA, 134, "Myanmar Extended-A")                                                           \
    X(taiViet, 135, "Tai Viet")                                                                              \
    X(meeteiMayekExtensions, 136, "Meetei Mayek Extensions")                                                 \
    X(ethiopicExtendedA, 137, "Ethiopic Extended-A")                                                         \
    X(latinExtendedE, 138, "Latin Extended-E")                                                               \
    X(cherokeeSupplement, 139, "Cherokee Supplement")                                                        \
    X(meeteiMayek, 140, "Meetei Mayek")                                                                      \
    X(hangulSyllables, 141, "Hangul Syllables")                                                              \
    X(privateUseArea, 142, "Private Use Area")                                                               \
    X(cjkCompatibilityIdeographs, 143, "CJK Compatibility Ideographs")                                       \
    X(alphabeticPresentationForms, 144, "Alphabetic Presentation Forms")                                     \
    X(arabicPresentationFormsA, 145, "Arabic Presentation Forms-A")                                          \
    X(variationSelectors, 146, "Variation Selectors")                                                        \
    X(verticalForms, 147, "Vertical Forms")                                                                  \
    X(combiningHalfMarks, 148, "Combining Half Marks")                                                       \
    X(cjkCompatibilityForms, 149, "CJK Compatibility Forms")                                                 \
    X(smallFormVariants, 150, "Small Form Variants")                                                         \
    X(arabicPresentationFormsB, 151, "Arabic Presentation Forms-B")                                          \
    X(halfwidthAndFullwidthForms, 152, "Halfwidth and Fullwidth Forms")                                      \
    X(specials, 153, "Specials")                                                                             \
    X(linearBSyllabary, 154, "Linear B Syllabary")                                                           \
    X(linearBIdeograms, 155, "Linear B Ideograms")                                                           \
    X(aegeanNumbers, 156, "Aegean Numbers")                                                                  \
    X(ancientGreekNumbers, 157, "Ancient Greek Numbers")                                                     \
    X(ancientSymbols, 158, "Ancient Symbols")                                                                \
    X(lycian, 159, "Lycian")                                                                                 \
    X(carian, 160, "Carian")                                                                                 \
    X(copticEpactNumbers, 161, "Coptic Epact Numbers")                                                       \
    X(oldItalic, 162, "Old Italic")                                                                          \
    X(gothic, 163, "Gothic")                                                                                 \
    X(oldPermic, 164, "Old Permic")                                                                          \
    X(ugaritic, 165, "Ugaritic")                                                                             \
    X(oldPersian, 166, "Old Persian")                                                                        \
    X(deseret, 167, "Deseret")                                                                               \
    X(shavian, 168, "Shavian")                                                                               \
    X(osmanya, 169, "Osmanya")                                                                               \
    X(osage, 170, "Osage")                                                                                   \
    X(elbasan, 171, "Elbasan")                                                                               \
    X(caucasianAlbanian, 172, "Caucasian Albanian")                                                          \
    X(linearA, 173, "Linear A")                                                                              \
    X(cypriotSyllabary, 174, "Cypriot Syllabary")                                                            \
    X(imperialAramaic, 175, "Imperial Aramaic")                                                              \
    X(palmyrene, 176, "Palmyrene")                                                                           \
    X(nabataean, 177, "Nabataean")                                                                           \
    X(hatran, 178, "Hatran")                                                                                 \
    X(phoenician, 179, "Phoenician")                                                                         \
    X(lydian, 180, "Lydian")                                                                                 \
    X(meroiticHieroglyphs, 181, "Meroitic Hieroglyphs")                                                      \
    X(meroiticCursive, 182, "Meroitic Cursive")                                                              \
    X(kharoshthi, 183, "Kharoshthi")                                                                         \
    X(oldSouthArabian, 184, "Old South Arabian")                                                             \
    X(oldNorthArabian, 185, "Old North Arabian")                                                             \
    X(manichaean, 186, "Manichaean")                                                                         \
    X(avestan, 187, "Avestan")                                                                               \
    X(inscriptionalParthian, 188, "Inscriptional Parthian")                                                  \
    X(inscriptionalPahlavi, 189, "Inscriptional Pahlavi")                                                    \
    X(psalterPahlavi, 190, "Psalter Pahlavi")                                                                \
    X(oldTurkic, 191, "Old Turkic")                                                                          \
    X(oldHungarian, 192, "Old Hungarian")                                                                    \
    X(hanifiRohingya, 193, "Hanifi Rohingya")                                                                \
    X(yezidi, 194, "Yezidi")                                                                                 \
    X(brahmi, 195, "Brahmi")                                                                                 \
    X(kaithi, 196, "Kaithi")                                                                                 \
    X(soraSompeng, 197, "Sora Sompeng")                                                                      \
    X(chakma, 198, "Chakma")                                                                                 \
    X(mahajani, 199, "Mahajani")                                                                             \
    X(sharada, 200, "Sharada")                                                                               \
    X(khojki, 201, "Khojki")                                                                                 \
    X(multani, 202, "Multani")                                                                               \
    X(khudawadi, 203, "Khudawadi")                                                                           \
    X(grantha, 204, "Grantha")                                                                               \
    X(newa, 205, "Newa")                                                                                     \
    X(tirhuta, 206, "Tirhuta")                                                                               \
    X(siddham, 207, "Siddham")                                                                               \
    X(modi, 208, "Modi")                                                                                     \
    X(mongolianSupplement, 209, "Mongolian Supplement")                                                      \
    X(takri, 210, "Takri")                                                                                   \
    X(ahom, 211, "Ahom")                                                                                     \
    X(warangCiti, 212, "Warang Citi")                                                                        \
    X(unifiedCanadianAboriginalSyllabicsExtendedA, 213, "Unified Canadian Aboriginal Syllabics Extended-A")  \
    X(pauCinHau, 214, "Pau Cin Hau")                                                                         \
    X(bhaiksuki, 215, "Bhaiksuki")                                                                           \
    X(marchen, 216, "Marchen")                                                                               \
    X(masaramGondi, 217, "Masaram Gondi")                                                                    \
    X(gunjalaGondi, 218, "Gunjala Gondi")                                                                    \
    X(tamilSupplement, 219, "Tamil Supplement")                                                              \
    X(cuneiform, 220, "Cuneiform")                                                                           \
    X(cuneiformNumbersAndPunctuation, 221, "Cuneiform Numbers and Punctuation")                              \
    X(earlyDynasticCuneiform, 222, "Early Dynastic Cuneiform")                                               \
    X(egyptianHieroglyphs, 223, "Egyptian Hieroglyphs")                                                      \
    X(bamumSupplement, 224, "Bamum Supplement")                                                              \
    X(mro, 225, "Mro")                                                                                       \
    X(bassaVah, 226, "Bassa Vah")                                                                            \
    X(pahawhHmong, 227, "Pahawh Hmong")                                                                      \
    X(miao, 228, "Miao")                                                                                     \
    X(duployan, 229, "Duployan")                                                                             \
    X(shorthandFormatControls, 230, "Shorthand Format Controls")                                             \
    X(musicalSymbols, 231, "Musical Symbols")                                                                \
    X(taiXuanJingSymbols, 232, "Tai Xuan Jing Symbols")                                                      \
    X(countingRodNumerals, 233, "Counting Rod Numerals")                                                     \
    X(mathematicalAlphanumericSymbols, 234, "Mathematical Alphanumeric Symbols")                             \
    X(glagoliticSupplement, 235, "Glagolitic Supplement")                                                    \
    X(nyiakengPuachueHmong, 236, "Nyiakeng Puachue Hmong")                                                   \
    X(wancho, 237, "Wancho")                                                                                 \
    X(mendeKikakui, 238, "Mende Kikakui")                                                                    \
    X(adlam, 239, "Adlam")                                                                                   \
    X(mahjongTiles, 240, "Mahjong Tiles")                                                                    \
    X(dominoTiles, 241, "Domino Tiles")                                                                      \
    X(playingCards, 242, "Playing Cards")                                                                    \
    X(enclosedAlphanumericSupplement, 243, "Enclosed Alphanumeric Supplement")                               \
    X(enclosedIdeographicSupplement, 244, "Enclosed Ideographic Supplement")                                 \
    X(miscellaneousSymbolsAndPictographs, 245, "Miscellaneous Symbols and Pictographs")                      \
    X(emoticons, 246, "Emoticons")                                                                           \
    X(transportAndMapSymbols, 247, "Transport and Map Symbols")                                              \
    X(alchemicalSymbols, 248, "Alchemical Symbols")                                                          \
    X(geometricShapesExtended, 249, "Geometric Shapes Extended")                                             \
    X(supplementalSymbolsAndPictographs, 250, "Supplemental Symbols and Pictographs")                        \
    X(symbolsAndPictographsExtendedA, 251, "Symbols and Pictographs Extended-A")                             \
    X(cjkUnifiedIdeographsExtensionC, 252, "CJK Unified Ideographs Extension C")                             \
    X(cjkUnifiedIdeographsExtensionD, 253, "CJK Unified Ideographs Extension D")                             \
    X(cjkUnifiedIdeographsExtensionE, 254, "CJK Unified Ideographs Extension E")                             \
    X(cjkCompatibilityIdeographsSupplement, 255, "CJK Compatibility Ideographs Supplement")                  \
    X(tags, 256, "Tags")                                                                                     \
    X(variationSelectorsSupplement, 257, "Variation Selectors Supplement")                                   \
    X(supplementaryPrivateUseAreaB, 258, "Supplementary Private Use Area-B")                                 \
    X(glypharyEmojis, 259, nullptr)

namespace platform::entityGroups {

// One row of the list as plain data. The member order has to match the braces of the row macro
// below, which fill the members by position. Exchanging the two string members would still compile
// and would silently swap case names and block names. Both pointers refer to string literals,
// which live for the whole program, so a Group can be copied freely and owns nothing that needs
// freeing. Having only a number and two pointers also keeps it a literal type, which the constexpr
// table and the compile-time check require.
struct Group {
    // Made from the list's first argument by the # operator, so it is never null and matches the
    // identifier in the list letter for letter, including case: latin1Supplement gives
    // "latin1Supplement". The # operator takes the argument as written, without expanding it as a
    // macro first. Compare it by content and not by pointer, since an equal literal elsewhere may
    // have another address. Renaming a case in the list changes this text too, which matters to
    // code that stores or looks up groups by name.
    const char* caseName;
    // Signed, because the library groups lie below zero. It is not the row's index: the table
    // starts at -4, so the index is the raw value plus 4, and arrows with raw value 74 sits at
    // index 78. Catalogue rows store this number, so giving a group another one changes what rows
    // already stored refer to. Inserting a group in the middle would renumber the groups after it,
    // because the values have to stay gapless.
    qint32 rawValue;
    // Null for five rows: search, frequentlyUsed, favorites, all and glypharyEmojis. A group found
    // by find() can therefore still have no block name; find(-1) returns the row for all, whose
    // blockName is nullptr, while find(1) returns one with "Latin-1 Supplement". Test it before
    // building a string from it or comparing it. Being null does not mark a group as negative
    // either, since glypharyEmojis has raw value 259. Not every Unicode block has a row, so a
    // search by block name has to allow for no match.
    const char* blockName;
};

// The row macro turns X(search, -4, nullptr) into {"search", -4, nullptr}, and its trailing comma
// separates the rows; the comma left after the last row is legal in an initialiser. The array
// takes its length from the list, 264 rows at present: four library groups at indexes 0 to 3, the
// Unicode blocks at 4 to 262, and glypharyEmojis at 263. Being inline, it is one object shared by
// all source files that include it, so pointers to its rows compare equal across them. The helper
// macro is undefined straight after use to keep its name out of including files.
inline constexpr Group table[] = {
#define PLATFORM_ENTITY_GROUP_ROW(caseName, rawValue, blockName) {#caseName, rawValue, blockName},
    PLATFORM_ENTITY_GROUPS(PLATFORM_ENTITY_GROUP_ROW)
#undef PLATFORM_ENTITY_GROUP_ROW
};

// Every group's raw value by its case name: entityGroups::rawValueOf::glypharyEmojis.
namespace rawValueOf {
// Turns X(basicLatin, 0, "Basic Latin") into a qint32 constant basicLatin with value 0; the block
// name is accepted only because each row passes three arguments. The constants have a namespace of
// their own because short case names such as all, search, arrows and tags would otherwise sit
// beside table and find, where a later row could clash with them. A case name must be a valid C++
// identifier and not a keyword. Using one name for two rows stops the build here as a
// redefinition, which the table alone would not notice, since its names are only strings.
#define PLATFORM_ENTITY_GROUP_RAW_VALUE(caseName, rawValue, blockName) inline constexpr qint32 caseName = rawValue;
// No semicolon follows, because the macro ends each definition with its own. Each constant takes
// its number from the same row as the table entry, so the two agree by construction:
// rawValueOf::arrows is 74, and find(rawValueOf::arrows) points at the row whose caseName is
// "arrows". The constants are plain qint32 values and not enumerators, so they compare directly
// with a stored raw value and need no cast. They also work where a constant expression is needed,
// such as a case label or a static_assert.
PLATFORM_ENTITY_GROUPS(PLATFORM_ENTITY_GROUP_RAW_VALUE)
#undef PLATFORM_ENTITY_GROUP_RAW_VALUE
} // namespace rawValueOf

// Taken from the first row instead of written as a number, so a group added at the top with raw
// value -5 moves the bound without an edit here. The first row holds the smallest value only
// because the rows ascend, which the check below proves. It serves two purposes: the lower limit
// in find(), and the offset that maps a raw value to an index. It has to be declared before
// isContiguous(), which measures each row against it.
inline constexpr qint32 firstRawValue = table[0].rawValue;
// The last index is the row count less one: 264 - 1 = 263, whose row holds 259. The bound is
// inclusive, so the number of groups is lastRawValue - firstRawValue + 1, here 259 + 4 + 1 = 264.
// A group appended with raw value 260 raises it without an edit here and leaves the existing
// numbers alone, which makes the end of the list the place where a new group does not disturb
// stored values.
inline constexpr qint32 lastRawValue = table[std::size(table) - 1].rawValue;

// Compares each row with the value its position calls for, counted from the first row and not from
// the row before. Row 0 is measured against itself and so passes whatever it holds: the test
// proves steps of one, but not that the list starts at -4. Shifting all numbers by the same amount
// would pass too. It looks at numbers only, so a wrong case name or block name goes unnoticed
// here. Being constexpr, it can run inside the static_assert below.
constexpr bool isContiguous()
{
    // The index is unsigned to match std::size, and the cast to qint32 in the comparison keeps the
    // sum signed, so that index 3 gives -4 + 3 = -1. Index 4 then expects 0 and index 263 expects
    // 259. The first mismatch ends the loop: were cyrillic, at index 12, given 7 again instead of
    // 8, the test would return false there. A gap or two exchanged rows fail in the same way, at
    // the first row that is out of step.
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (table[i].rawValue != firstRawValue + qint32(i)) return false;
    // Reached only when each row matched its position. It follows that no raw value occurs twice,
    // that the rows ascend, and that the index of a row equals its raw value less firstRawValue.
    return true;
}
// Evaluated by the compiler, so it costs nothing at run time, and a list that breaks the rule
// stops the build of each source file that includes this header. find() has no check of its own
// that the row it returns carries the requested value. Without this assertion, a skipped number
// would make it return a neighbouring group for the values after the gap, or index past the end of
// the table near the upper bound.
static_assert(isContiguous(), "the groups' raw values run without a gap, in table order");

// The group of a raw value; nullptr outside -4 to 259.
constexpr const Group* find(qint32 rawValue)
{
    // Both bounds are inclusive: -5 gives nullptr, -4 gives index 0, 74 gives index 78, 259 gives
    // index 263 and 260 gives nullptr again. The range test has to come before the subtraction,
    // because subtracting -4 adds 4, which would overflow for a value near the top of qint32, and
    // because an index outside the table must not be used. The lookup takes the same time for any
    // value. The pointer refers to the static table, so it stays valid for the whole program and
    // must not be deleted; callers have to test it for null before use.
    return rawValue < firstRawValue || rawValue > lastRawValue ? nullptr : &table[rawValue - firstRawValue];
}

} // namespace platform::entityGroups
