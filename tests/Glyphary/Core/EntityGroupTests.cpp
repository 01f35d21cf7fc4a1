/*
 * Pins down the EntityGroup enumeration and the lookups keyed by it: raw values, titles,
 * empty-state texts, search prompts, icons, hashes and block names. Raw values run without gaps
 * from -4 to 259, where the negative ones are the library's own lists and those from 0 up are
 * collections. Several tests walk the full lists and compare totals, so adding a group or giving
 * one a special title or icon means changing the numbers here.
 */
#include "Glyphary/Core/EntityGroup.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"

#include <gtest/gtest.h>

#include <QSet>

using glyphary::EntityGroup;

TEST(EntityGroup, RawValuesRoundTripWithinRangeOnly)
{
    EXPECT_FALSE(glyphary::entityGroupFromRawValue(-5));
    EXPECT_FALSE(glyphary::entityGroupFromRawValue(260));
    EXPECT_EQ(glyphary::entityGroupFromRawValue(-4), EntityGroup::search);
    EXPECT_EQ(glyphary::entityGroupFromRawValue(259), EntityGroup::glypharyEmojis);
    EXPECT_EQ(glyphary::entityGroupFromRawValue(113), EntityGroup::cjkUnifiedIdeographsExtensionA);
    EXPECT_EQ(glyphary::entityGroupFromRawValue(258), EntityGroup::supplementaryPrivateUseAreaB);
    // The optional is dereferenced unchecked, which relies on each value in the range having a
    // case.
    for (int raw = -4; raw <= 259; ++raw) EXPECT_EQ(glyphary::rawValue(*glyphary::entityGroupFromRawValue(raw)), raw);
}

TEST(EntityGroup, AllCasesAndCollectionGroups)
{
    const auto& all = glyphary::entityGroupAllCases();
    ASSERT_EQ(all.size(), 264);
    EXPECT_EQ(all.first(), EntityGroup::search);
    EXPECT_EQ(all.last(), EntityGroup::glypharyEmojis);
    // Position and raw value differ by the four negative cases: index 0 is -4, index 4 is
    // basicLatin with 0, and index 263 is 259.
    for (int i = 0; i < all.size(); ++i) EXPECT_EQ(glyphary::rawValue(all[i]), i - 4);

    const auto& collections = glyphary::entityGroupCollectionGroups();
    ASSERT_EQ(collections.size(), 260);
    EXPECT_EQ(collections.first(), EntityGroup::basicLatin);
    EXPECT_EQ(collections.last(), EntityGroup::glypharyEmojis);
    // Equal addresses show that the list is handed out by reference from one stored object and not
    // rebuilt on each call.
    EXPECT_EQ(&collections, &glyphary::entityGroupCollectionGroups());
}

TEST(EntityGroup, TitlesOfDerivedAndFixedCases)
{
    // The first five titles follow from splitting the case name, as latin1Supplement gives "Latin
    // 1 Supplement". The others have to be given outright, because splitting cannot yield an
    // ampersand, a hyphen or "SF Symbols".
    const std::pair<EntityGroup, const char*> cases[] = {
        {EntityGroup::basicLatin, "Basic Latin"},
        {EntityGroup::latin1Supplement, "Latin 1 Supplement"},
        {EntityGroup::latinExtendedA, "Latin Extended A"},
        {EntityGroup::unifiedCanadianAboriginalSyllabicsExtendedA, "Unified Canadian Aboriginal Syllabics Extended A"},
        {EntityGroup::nyiakengPuachueHmong, "Nyiakeng Puachue Hmong"},
        {EntityGroup::greekAndCoptic, "Greek & Coptic"},
        {EntityGroup::nKo, "NKo"},
        {EntityGroup::phagsPa, "Phags-pa"},
        {EntityGroup::ipaExtensions, "IPA Extensions"},
        {EntityGroup::cjkUnifiedIdeographsExtensionA, "CJK Unified Ideographs Extension-A"},
        {EntityGroup::emoticons, "Emoticons (Unicode)"},
        {EntityGroup::glypharyEmojis, "Emojis"},
        {EntityGroup::supplementaryPrivateUseAreaB, "SF Symbols"},
    };
    for (const auto& [group, expected] : cases) EXPECT_EQ(glyphary::title(group), QString::fromUtf8(expected)) << expected;
}

TEST(EntityGroup, ExactlyTwentyNineCollectionTitlesAreFixed)
{
    int fixed = 0;
    for (EntityGroup group : glyphary::entityGroupCollectionGroups()) {
        // Repeats the derivation independently: split at capitals, split off digits, then
        // capitalise each word and lower the rest. greekAndCoptic becomes "Greek And Coptic",
        // which is not its title "Greek & Coptic", so it counts as fixed.
        const QString derived = ostrel::numbersSeperated(ostrel::camelCasesSeperated(glyphary::caseName(group)));
        QStringList words = derived.split(' ');
        for (QString& word : words) word = word.left(1).toUpper() + word.mid(1).toLower();
        if (glyphary::title(group) != words.join(' ')) ++fixed;
    }
    EXPECT_EQ(fixed, 29);
}

// Comparing with localized alone would also pass for a key that has no text, since both sides
// would then return the same marker. The loop at the end rules that out for each key by looking
// for the marker's suffix.
TEST(EntityGroup, LibraryTextsAreLocalisedKeys)
{
    EXPECT_EQ(glyphary::title(EntityGroup::search), ostrel::localized("search"));
    EXPECT_EQ(glyphary::title(EntityGroup::all), ostrel::localized("all_unicodes"));
    EXPECT_EQ(glyphary::title(EntityGroup::all), "All Unicodes");
    EXPECT_EQ(glyphary::emptyStateTitle(EntityGroup::search), ostrel::localized("no_results"));
    EXPECT_EQ(glyphary::emptyStateTitle(EntityGroup::favorites), ostrel::localized("no_favorites"));
    EXPECT_EQ(glyphary::emptyStateTitle(EntityGroup::frequentlyUsed), ostrel::localized("no_frequently_used"));
    EXPECT_EQ(glyphary::emptyStateTitle(EntityGroup::all), ostrel::localized("no_items"));
    EXPECT_EQ(glyphary::emptyStateTitle(EntityGroup::basicLatin), ostrel::localized("no_items"));
    for (const char* key : {"search", "frequently_used", "favorites", "all_unicodes", "no_results", "no_frequently_used",
             "no_favorites", "no_items", "search_in", "search_in_all_unicodes"})
        EXPECT_FALSE(ostrel::localized(key).endsWith("___not_localized")) << key;
}

TEST(EntityGroup, SearchPrompts)
{
    // The search group has one complete phrase of its own, while the others join "search_in" and
    // their title with a space.
    EXPECT_EQ(glyphary::searchPrompt(EntityGroup::search), ostrel::localized("search_in_all_unicodes") + ostrel::smartEllipsis());
    EXPECT_EQ(glyphary::searchPrompt(EntityGroup::all),
        ostrel::localized("search_in") + " " + ostrel::localized("all_unicodes") + ostrel::smartEllipsis());
    EXPECT_EQ(glyphary::searchPrompt(EntityGroup::greekAndCoptic),
        ostrel::localized("search_in") + " Greek & Coptic" + ostrel::smartEllipsis());
}

TEST(EntityGroup, Icons)
{
    int folders = 0;
    for (EntityGroup group : glyphary::entityGroupAllCases())
        if (glyphary::systemImageName(group) == "folder") ++folders;
    // The folder is the icon of 216 of the 264 cases, so 48 have one of their own. A group that
    // loses its icon shows up in this total.
    EXPECT_EQ(folders, 216);
    EXPECT_EQ(glyphary::systemImageName(EntityGroup::supplementaryPrivateUseAreaB), "triangle.circle.square");
    EXPECT_EQ(glyphary::systemImageName(EntityGroup::glypharyEmojis), "face.smiling.inverse");
    EXPECT_EQ(glyphary::systemImageName(EntityGroup::latinExtendedE), "textformat");
    EXPECT_EQ(glyphary::systemImageName(EntityGroup::frequentlyUsed), "clock.arrow.circlepath");
    EXPECT_EQ(glyphary::systemImageName(EntityGroup::mathematicalAlphanumericSymbols), "x.squareroot");
}

TEST(EntityGroup, HashIsTheRawValuesHash)
{
    // frequentlyUsed has the raw value -3, and the seed 7 must be passed on. Both hashes go
    // through the 32-bit raw value, so a different underlying width would change them.
    EXPECT_EQ(glyphary::qHash(EntityGroup::frequentlyUsed, 7), qHash(qint32(-3), 7));
    EXPECT_EQ(std::hash<EntityGroup>()(EntityGroup::frequentlyUsed), std::hash<qint32>()(-3));
    QSet<EntityGroup> set{EntityGroup::all, EntityGroup::all, EntityGroup::emoticons};
    EXPECT_EQ(set.size(), 2);
}

TEST(EntityGroup, BlockNamesAsTheCharacterDatabaseWritesThem)
{
    EXPECT_FALSE(glyphary::unicodeBlockName(EntityGroup::search));
    EXPECT_FALSE(glyphary::unicodeBlockName(EntityGroup::glypharyEmojis));
    // Block names keep the standard's spelling, with "Latin-1" and "and", where the titles show
    // "Latin 1" and "&". The two are therefore not interchangeable as lookup keys.
    EXPECT_EQ(glyphary::unicodeBlockName(EntityGroup::latin1Supplement), "Latin-1 Supplement");
    EXPECT_EQ(glyphary::unicodeBlockName(EntityGroup::greekAndCoptic), "Greek and Coptic");
    EXPECT_EQ(glyphary::unicodeBlockName(EntityGroup::supplementaryPrivateUseAreaB), "Supplementary Private Use Area-B");
    EXPECT_EQ(glyphary::unicodeBlockName(EntityGroup::phagsPa), "Phags-pa");
    int named = 0;
    for (EntityGroup group : glyphary::entityGroupCollectionGroups())
        if (glyphary::unicodeBlockName(group)) ++named;
    // Of the 260 collections only glypharyEmojis has no block name, which leaves 259.
    EXPECT_EQ(named, 259);
}
