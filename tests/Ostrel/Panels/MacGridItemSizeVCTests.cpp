/*
 * Covers the controller that holds the current grid size class, a slider value beside it and the
 * stored setting. Moving the slider truncates its value to a class and, if one exists, assigns it;
 * an assignment is published and saved, and the next controller starts from it. Class and slider
 * may disagree, because direct assignments leave the slider alone and out-of-range slider values
 * leave the class alone. Slider changes also carry a spring animation unless one of two switches
 * turns it off.
 */
#include "Ostrel/Panels/MacGridItemSizeVC.h"
#include "Platform/DesktopAppearance.h"
#include "Platform/UserDefaults.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace ostrel;
using C = GridItemSizeClass;

namespace {
platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }
const QString key = QString::fromLatin1(gridItemSizeKey);
} // namespace

// The standard defaults and the desktop appearance are shared by the process, so the stored key is
// cleared before and after each test and animations are switched back on even when an assertion
// ends a test early.
class MacGridItemSizeVCTest : public ::testing::Test {
protected:
    void SetUp() override { defaults().remove(key); }
    void TearDown() override
    {
        defaults().remove(key);
        platform::DesktopAppearance::shared().applyAnimationsEnabled(true);
    }
};

TEST_F(MacGridItemSizeVCTest, StartsFromAUsableStoredClassElseTheDefaultWritingNothing)
{
    struct Case { QVariant stored; C expected; };
    // The stored value must be a whole number from -2 to 2. So 2.0 passes, while 1.5, the string
    // "1" and true fall back to the default instead of being converted to a class.
    const Case cases[] = {
        {QVariant(), C::small}, {2, C::extraLarge}, {-2, C::extraSmall}, {0, C::regular}, {5, C::small}, {-3, C::small},
        {QStringLiteral("1"), C::small}, {1.5, C::small}, {2.0, C::extraLarge}, {true, C::small},
    };
    for (const auto& c : cases) {
        // An invalid QVariant stands for no stored value, so the key is removed rather than set.
        if (c.stored.isValid()) defaults().set(key, c.stored);
        else defaults().remove(key);
        MacGridItemSizeVC vc(C::small);
        EXPECT_EQ(vc.gridItem(), c.expected) << c.stored.toString().toStdString();
        EXPECT_EQ(vc.gridItemSizeSliderRawValue(), rawValue(c.expected));
        EXPECT_TRUE(vc.animates());
        EXPECT_EQ(defaults().object(key), c.stored) << "the fallback is not written back";
    }
}

TEST_F(MacGridItemSizeVCTest, SliderTruncatesTowardZeroAndKeepsItsOwnValue)
{
    struct Case { double slider; std::optional<C> sizeClass; };
    // Truncation makes -1.9 become -1 (small) and 2.99 become 2 (extraLarge), while 3.0 has no
    // class. Converting NaN, infinity or 1e300 to an integer is undefined in C++, so such values
    // need refusing before any cast.
    const Case cases[] = {
        {1.7, C::large}, {1.9, C::large}, {-1.9, C::small}, {-2.5, C::extraSmall}, {-2.9, C::extraSmall}, {2.99, C::extraLarge},
        {0.4, C::regular}, {-0.4, C::regular}, {3.0, std::nullopt}, {-3.0, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt}, {std::numeric_limits<double>::infinity(), std::nullopt},
        {-std::numeric_limits<double>::infinity(), std::nullopt}, {1e300, std::nullopt}, {-1e19, std::nullopt},
    };
    for (const auto& c : cases) {
        defaults().remove(key);
        MacGridItemSizeVC vc(C::small);
        vc.setGridItemSizeSliderRawValue(c.slider);
        EXPECT_EQ(vc.gridItem(), c.sizeClass.value_or(C::small)) << c.slider;
        const double kept = vc.gridItemSizeSliderRawValue();
        // NaN never equals itself, so it needs its own check.
        EXPECT_TRUE(kept == c.slider || (std::isnan(kept) && std::isnan(c.slider))) << c.slider;
        // A value without a class must leave the stored setting untouched; the key was removed
        // above, so it must still be absent.
        if (c.sizeClass) EXPECT_EQ(defaults().integerValue(key), rawValue(*c.sizeClass));
        else EXPECT_FALSE(defaults().contains(key)) << c.slider;
    }
}

TEST_F(MacGridItemSizeVCTest, EveryAssignmentIsPublishedAndPersistedEvenWhenUnchanged)
{
    MacGridItemSizeVC vc(C::small);
    QSignalSpy willChange(&vc, &MacGridItemSizeVC::objectWillChange);
    QSignalSpy classes(&vc, &MacGridItemSizeVC::gridItemChanged);
    QSignalSpy sliders(&vc, &MacGridItemSizeVC::gridItemSizeSliderRawValueChanged);

    vc.setGridItem(C::regular);
    EXPECT_EQ(defaults().integerValue(key), 0);
    EXPECT_EQ(vc.gridItemSizeSliderRawValue(), -1.0) << "a direct assignment leaves the slider";
    EXPECT_EQ(classes.count(), 1);
    EXPECT_EQ(willChange.count(), 1);

    vc.setGridItemSizeSliderRawValue(2);
    vc.increaseGridItemSize(1); // 3.0: the class stays
    EXPECT_EQ(vc.gridItemSizeSliderRawValue(), 3.0);
    EXPECT_EQ(vc.gridItem(), C::extraLarge);
    // With the key gone, its return below proves that assigning the same class writes again.
    defaults().remove(key);
    vc.increaseGridItemSize(-1); // back to 2.0: extraLarge assigned and written again
    EXPECT_EQ(vc.gridItemSizeSliderRawValue(), 2.0);
    EXPECT_EQ(defaults().integerValue(key), 2);
    EXPECT_EQ(sliders.count(), 3);
    EXPECT_EQ(classes.count(), 3);
    // One notice goes out per change of either property: 3 slider values plus 3 class assignments.
    // The step to 3.0 adds a slider notice but no class notice.
    EXPECT_EQ(willChange.count(), 6);

    // The next window starts from the last assignment of any window.
    MacGridItemSizeVC next(C::small);
    EXPECT_EQ(next.gridItem(), C::extraLarge);
}

TEST_F(MacGridItemSizeVCTest, SliderChangesSpringUnlessMotionIsReducedOrAnimationIsOff)
{
    MacGridItemSizeVC vc(C::small);
    vc.setGridItemSizeSliderRawValue(1);
    // Has to stop the test when empty, as the next line dereferences the optional.
    ASSERT_TRUE(vc.gridItemAnimation());
    EXPECT_EQ(*vc.gridItemAnimation(), AnimationSpec::interpolatingSpring(0.03, 10, 0.7, 10));

    vc.setGridItem(C::small);
    EXPECT_FALSE(vc.gridItemAnimation()) << "a direct assignment is not animated";

    // The desktop setting removes the spring but not the change itself: the class still becomes
    // regular.
    platform::DesktopAppearance::shared().applyAnimationsEnabled(false);
    vc.setGridItemSizeSliderRawValue(0);
    EXPECT_EQ(vc.gridItem(), C::regular);
    EXPECT_FALSE(vc.gridItemAnimation());
    platform::DesktopAppearance::shared().applyAnimationsEnabled(true);

    // Desktop animations are back on by now, so the missing spring below comes from this
    // controller's own switch.
    vc.setAnimates(false);
    vc.setGridItemSizeSliderRawValue(-2);
    EXPECT_EQ(vc.gridItem(), C::extraSmall);
    EXPECT_FALSE(vc.gridItemAnimation());
}
