/*
 * Builds a Color on each call from one of three sources: an asset name, a system colour role or a
 * random value. The plain functions are direct lookups, and a macro generates the palette from the
 * list of hues in the header. The functions further down choose among these by locale, accent
 * setting or selection state, so a change to a basic colour carries through to those built on it.
 */
#include "Ostrel/Style/AppColors.h"

#include "Ostrel/Style/HexColor.h"
#include "Platform/Setting.h"

namespace ostrel {

// Listed by hand in the enum's order; a new level has to be added here as well as to the names in
// colorView().
QList<BackgroundLevelColor> allBackgroundLevels()
{
    return {BackgroundLevelColor::primary, BackgroundLevelColor::secondary, BackgroundLevelColor::tertiary,
        BackgroundLevelColor::quaternary, BackgroundLevelColor::quinternary};
}

Color colorView(BackgroundLevelColor level)
{
    // Indexed by the enum's value without a check, so the names must keep the enum's order and
    // every level needs one. tertiary has the value 2 and gives "backgroundLevelTertiary".
    static const char* const kNames[] = {"backgroundLevelPrimary", "backgroundLevelSecondary", "backgroundLevelTertiary",
        "backgroundLevelQuaternary", "backgroundLevelQuinternary"};
    return Color::asset(QString::fromLatin1(kNames[int(level)]));
}

} // namespace ostrel

namespace ostrel::colors {
namespace {
// The string decides which colour is found, and it can differ from the function's name:
// primaryReadingText() asks for "readingTextPrimary". Renaming a function must leave the string
// alone.
Color asset(const char* name) { return Color::asset(QString::fromLatin1(name)); }
// Looks at the territory, not the language, so a Chinese locale for Singapore does not count.
bool isChina(const QLocale& locale) { return locale.territory() == QLocale::China; }
} // namespace

Color captionTextPrimary() { return asset("captionTextPrimary"); }
Color titleTextPrimary() { return asset("titleTextPrimary"); }
Color labelTextPrimary() { return asset("labelTextPrimary"); }
Color labelTextSecondary() { return asset("labelTextSecondary"); }
Color primaryReadingText() { return asset("readingTextPrimary"); }
Color secondaryReadingText() { return asset("readingTextSecondary"); }
Color tertiaryReadingText() { return asset("readingTextTertiary"); }
Color quaternaryReadingText() { return asset("readingTextQuaternary"); }
Color controlBackground() { return asset("controlBackground"); }
Color controlBorder() { return asset("controlBorder"); }
Color controlInnerActionSurface() { return asset("controlInnerActionSurface"); }
Color controlShadow() { return asset("controlShadow"); }
Color sliderNeutralTint() { return asset("sliderNeutralTint"); }
Color buttonSurface() { return asset("buttonSurface"); }
Color buttonSurfacePressed() { return asset("buttonSurfacePressed"); }
Color buttonShadow() { return asset("buttonShadow"); }
Color buttonStroke() { return asset("buttonStroke"); }
Color keyFaceColor() { return asset("keyFaceColor"); }
// The asset name carries a "mac" prefix that the function name lacks.
Color settingsListBackgroundColor() { return asset("macSettingsListBackgroundColor"); }
Color strokePrimary() { return asset("strokePrimary"); }
Color strokeSecondary() { return asset("strokeSecondary"); }
Color backgroundContainerStroke() { return asset("backgroundContainerStroke"); }
Color lightGray() { return asset("lightGray"); }
// Also one of the two colours behind Semantic::positive() and negative(). It is a separate asset
// from the palette's turquoiseP3().
Color turquoise() { return asset("turquoise"); }

namespace Depth {
// The assets of this group share the prefix "depthMaterial", which the namespace stands for in
// code.
Color shadow() { return asset("depthMaterialShadow"); }
Color ultraThin() { return asset("depthMaterialUltraThin"); }
Color thin() { return asset("depthMaterialThin"); }
Color thick() { return asset("depthMaterialThick"); }
Color ultraThick() { return asset("depthMaterialUltraThick"); }
} // namespace Depth

// ## joins the hue into the function name, and # turns it into a string that merges with the
// suffix beside it. For blue this defines blueP3(), which looks up "blueP3", then blueDarkP3(),
// blueBrightP3() and blueGradientP3(). The gradient runs from bright through the base colour to
// dark.
#define OSTREL_PALETTE_DEFINE(hue)                                                                                     \
    Color hue##P3() { return asset(#hue "P3"); }                                                                        \
    Color hue##DarkP3() { return asset(#hue "DarkP3"); }                                                                \
    Color hue##BrightP3() { return asset(#hue "BrightP3"); }                                                            \
    QList<Color> hue##GradientP3() { return {hue##BrightP3(), hue##P3(), hue##DarkP3()}; }
// The same list declares the functions in the header, so a hue added there is declared and defined
// together; its three assets must then exist under the matching names. Ten hues give thirty
// colours and ten gradients.
OSTREL_PALETTE_HUES(OSTREL_PALETTE_DEFINE)
#undef OSTREL_PALETTE_DEFINE

Color alternatingContentBackground1() { return Color::system(SystemColor::alternatingContentBackground1); }
Color alternatingContentBackground2() { return Color::system(SystemColor::alternatingContentBackground2); }
Color activeFocusRingColor() { return Color::system(SystemColor::keyboardFocusIndicator); }
// The same system colour as unemphasizedSelectionColor(), so a focus ring in an inactive window
// matches a selection there.
Color inactiveFocusRingColor() { return Color::system(SystemColor::unemphasizedSelectedContentBackground); }
Color selectionColor() { return Color::system(SystemColor::selectedContentBackground); }
// The pressed variants apply an effect to the base colour instead of naming one of their own, so
// they follow whatever selectionColor() returns.
Color selectionColorPressed() { return selectionColor().systemEffect(SystemEffect::pressed); }
Color selectionColorDeepPressed() { return selectionColor().systemEffect(SystemEffect::deepPressed); }
Color unemphasizedSelectionColor() { return Color::system(SystemColor::unemphasizedSelectedContentBackground); }
Color controlAccentColor() { return Color::system(SystemColor::controlAccent); }
Color controlAccentColorPressed() { return controlAccentColor().systemEffect(SystemEffect::pressed); }
Color controlAccentColorDeepPressed() { return controlAccentColor().systemEffect(SystemEffect::deepPressed); }

namespace Semantic {
// Chinese markets show gains in red, so there the pair is red and turquoise, and elsewhere
// turquoise and red. Both functions must test the same locale, or gains and losses could come out
// in one colour.
Color positive(const QLocale& locale) { return isChina(locale) ? Color::system(SystemColor::red) : turquoise(); }
Color negative(const QLocale& locale) { return isChina(locale) ? turquoise() : Color::system(SystemColor::red); }
Color warning() { return Color::system(SystemColor::yellow); }
} // namespace Semantic

Color accentColorExcludingGraphite(SystemEffect effect)
{
    // The desktop's accent choice, as the global domain mirrors it (-1: graphite); read only.
    static const platform::SettingDeclaration<std::optional<qint64>> accentColorSetting{"AppleAccentColor", std::nullopt, std::chrono::milliseconds::zero()};
    const auto stored = accentColorSetting.read();
    // stored is tested before it is dereferenced. No stored value, or one other than -1, leaves
    // the desktop's accent in place.
    const Color base = stored && *stored == -1 ? Color::system(SystemColor::blue) : controlAccentColor();
    // Applied after the choice, so the blue substitute takes the pressed effects as well.
    return base.systemEffect(effect);
}

// Picks again on each call, so a caller that wants to keep a colour must keep the result. Without
// ostrel:: the name would find this function itself.
Color randomBrightColor() { return Color::fixed(ostrel::randomBrightColor()); }
Color randomDarkColor() { return Color::fixed(ostrel::randomDarkColor()); }

Color dynamicForeground(bool isSelected, bool isActive)
{
    return isSelected && isActive ? Color::system(SystemColor::white) : asset("dynamicControlColor");
}

Color selectionTextColor(bool isSelected, ControlActiveState state)
{
    // Any state other than inactive counts as active. The test matches selectionAccentColor(), so
    // white text goes with the selection colour and the reading colour with the gray or clear
    // fill.
    return isSelected && state != ControlActiveState::inactive ? Color::system(SystemColor::white) : primaryReadingText();
}

Color selectionAccentColor(bool isSelected, ControlActiveState state)
{
    // An unselected item gets a transparent colour, so callers can paint the result without
    // checking the selection first.
    if (!isSelected) return Color::system(SystemColor::clear);
    return state == ControlActiveState::inactive ? Color::system(SystemColor::gray) : selectionColor();
}

} // namespace ostrel::colors
