/*
 * Pins the five item size classes to their raw values, layout presets, localization keys and
 * English names. Raw values are what other code stores and what a slider moves over, so their
 * order and range matter as much as the presets.
 */
#include "Ostrel/Panels/GridItemSizeClass.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(GridItemSizeClass, RawValuesRunFromMinusTwoToTwoSmallestFirst)
{
    const auto all = allGridItemSizeClasses();
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all.first(), GridItemSizeClass::extraSmall);
    EXPECT_EQ(all.last(), GridItemSizeClass::extraLarge);
    for (int i = 0; i < all.size(); ++i) {
        // Index and raw value differ by 2, so index 0 is -2 and index 4 is 2. The lookup must undo
        // the mapping exactly.
        EXPECT_EQ(rawValue(all[i]), i - 2);
        EXPECT_EQ(gridItemSizeClassFromRawValue(i - 2), all[i]);
    }
    EXPECT_EQ(gridItemSizeClassFromRawValue(0), GridItemSizeClass::regular);
    EXPECT_FALSE(gridItemSizeClassFromRawValue(3));
    EXPECT_FALSE(gridItemSizeClassFromRawValue(-3));
    EXPECT_EQ(QSet<GridItemSizeClass>(all.begin(), all.end()).size(), 5);
}

TEST(GridItemSizeClass, PresetsAndNames)
{
    struct Case { GridItemSizeClass sizeClass; GridItemSize size; const char* key; const char* english; };
    // The numbers follow no single step: heights grow by 16 up to regular and by 26 after it (128,
    // 154, 180), so they can't be replaced by a formula with one increment.
    const Case cases[] = {
        {GridItemSizeClass::extraSmall, {64, 80, 96, 8, 32}, "extra_small", "Extra Small"},
        {GridItemSizeClass::small, {80, 96, 112, 10, 40}, "small", "Small"},
        {GridItemSizeClass::regular, {96, 112, 128, 12, 48}, "regular", "Regular"},
        {GridItemSizeClass::large, {112, 128, 154, 14, 64}, "large", "Large"},
        {GridItemSizeClass::extraLarge, {128, 144, 180, 16, 80}, "extra_large", "Extra Large"},
    };
    for (const auto& c : cases) {
        const GridItemSize s = size(c.sizeClass);
        EXPECT_EQ(s.minWidth, c.size.minWidth);
        EXPECT_EQ(s.maxWidth, c.size.maxWidth);
        EXPECT_EQ(s.height, c.size.height);
        EXPECT_EQ(s.spacing, c.size.spacing);
        EXPECT_EQ(s.contentSize, c.size.contentSize);
        EXPECT_EQ(localizationKey(c.sizeClass), c.key);
        EXPECT_EQ(localizedName(c.sizeClass), c.english);
    }
    // The named constant must agree with what size() returns for the same class.
    EXPECT_EQ(GridItemSize::large.height, 154);
}
