/*
 * Checks how the environment a widget sees is worked out: values set on it or on its ancestors
 * come first, and its palette, its enabled state and the desktop's appearance fill the gaps. The
 * tests set overrides on small widget trees, resolve the result for one widget and compare it
 * value by value. The last test also changes the shared desktop appearance and sets it back,
 * because that object outlives the test and the first test expects its default values.
 */
#include "Ostrel/Style/EnvironmentWatcher.h"
#include "Ostrel/Style/ViewEnvironment.h"
#include "Platform/DesktopAppearance.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(ViewEnvironment, UnsetValuesComeFromTheRealSources)
{
    QWidget widget;
    const ViewEnvironment env = resolveEnvironment(&widget);
    // The expected scheme is computed from the widget's own palette, so the check holds on a light
    // desktop and on a dark one.
    EXPECT_EQ(env.colorScheme, paletteIsDark(widget.palette()) ? ColorScheme::dark : ColorScheme::light);
    EXPECT_EQ(env.colorSchemeContrast, ColorSchemeContrast::standard);
    EXPECT_FALSE(env.reduceMotion);
    EXPECT_TRUE(env.isEnabled);
    EXPECT_EQ(env.controlSize, ControlSize::regular);
    // A window that is not shown is not the active one.
    EXPECT_EQ(env.controlActiveState, ControlActiveState::inactive);

    QWidget dark;
    // No override is set here; the palette alone must be enough to make the scheme dark.
    dark.setPalette(paletteFor(ColorScheme::dark));
    EXPECT_EQ(resolveEnvironment(&dark).colorScheme, ColorScheme::dark);
    dark.setEnabled(false);
    EXPECT_FALSE(resolveEnvironment(&dark).isEnabled);
}

TEST(ViewEnvironment, EachValueResolvesFromTheNearestAncestorThatSetsIt)
{
    QWidget root;
    auto* middle = new QWidget(&root);
    auto* leaf = new QWidget(middle);
    // The values go by position: scheme, contrast, active state, reduced motion, enabled, control
    // size. A nullopt leaves that value to the next source.
    setEnvironmentOverrides(&root, {ColorScheme::dark, ColorSchemeContrast::increased, ControlActiveState::key, true, std::nullopt, ControlSize::small});
    // The false for reduced motion is a value that was set, unlike nullopt, so it must beat the
    // true on the root.
    setEnvironmentOverrides(middle, {ColorScheme::light, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt});

    const ViewEnvironment env = resolveEnvironment(leaf);
    EXPECT_EQ(env.colorScheme, ColorScheme::light);                    // middle
    EXPECT_EQ(env.colorSchemeContrast, ColorSchemeContrast::increased); // root
    EXPECT_EQ(env.controlActiveState, ControlActiveState::key);        // root
    EXPECT_FALSE(env.reduceMotion);                                     // middle
    EXPECT_EQ(env.controlSize, ControlSize::small);                     // root
    EXPECT_EQ(resolveEnvironment(&root).colorScheme, ColorScheme::dark);
    // The override brings a palette of its scheme with it, so Qt's own widgets follow.
    EXPECT_TRUE(paletteIsDark(root.palette()));
    EXPECT_FALSE(paletteIsDark(leaf->palette()));
    // Reduced motion that is off and an enabled widget add no words to the text.
    EXPECT_EQ(env.description(), QStringLiteral("light, increased, key, small"));

    // An override can disable, never enable a disabled widget.
    setEnvironmentOverrides(leaf, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, std::nullopt});
    // Qt disables children together with their parent, so the leaf is disabled here in spite of
    // its own true.
    middle->setEnabled(false);
    EXPECT_FALSE(resolveEnvironment(leaf).isEnabled);
    middle->setEnabled(true);
    // The leaf still carries its true, yet the false further up wins. For this value the nearest
    // setting does not decide alone.
    setEnvironmentOverrides(middle, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt});
    EXPECT_FALSE(resolveEnvironment(leaf).isEnabled);
}

TEST(ViewEnvironment, WatchersHearOverridesAboveThemAndDesktopChanges)
{
    QWidget root;
    auto* leaf = new QLabel(&root);
    int calls = 0;
    auto* watcher = new EnvironmentWatcher(leaf, [&] { ++calls; });
    setEnvironmentOverrides(&root, {ColorScheme::dark, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    // A lower bound, because the test does not fix how many calls one override causes.
    EXPECT_GE(calls, 1);
    EXPECT_EQ(watcher->environment().colorScheme, ColorScheme::dark);

    const int before = calls;
    auto& desktop = platform::DesktopAppearance::shared();
    desktop.applyContrast(1);
    EXPECT_GT(calls, before);
    EXPECT_EQ(resolveEnvironment(leaf).colorSchemeContrast, ColorSchemeContrast::increased);
    desktop.applyAnimationsEnabled(false);
    EXPECT_TRUE(resolveEnvironment(leaf).reduceMotion);
    // Both values go back to what the other tests expect from the shared object.
    desktop.applyContrast(0);
    desktop.applyAnimationsEnabled(true);
    EXPECT_FALSE(resolveEnvironment(leaf).reduceMotion);

    // A watcher dies with its widget and never calls back afterwards.
    delete leaf;
    // Counted after the delete, so calls made during destruction would not matter. The watcher
    // pointer is dangling from here on.
    const int afterDelete = calls;
    desktop.applyContrast(1);
    desktop.applyContrast(0);
    EXPECT_EQ(calls, afterDelete);
}
