#pragma once
// The framework's colour vocabulary: named colours of the framework bundle,
// the desktop's system colours, the thirty-colour palette with its gradients,
// and the colours chosen at the moment of use (by region, accent setting,
// selection state or at random). Each is a Color resolved when drawn.
#include "Ostrel/Style/Color.h"

#include <QList>
#include <QLocale>

namespace ostrel {

// Five surface levels; boxes and panels take their fill from them.
enum class BackgroundLevelColor { primary, secondary, tertiary, quaternary, quinternary };
QList<BackgroundLevelColor> allBackgroundLevels();
// The asset "backgroundLevelPrimary" ... "backgroundLevelQuinternary".
Color colorView(BackgroundLevelColor level);

} // namespace ostrel

namespace ostrel::colors {

// text
Color captionTextPrimary();
Color titleTextPrimary();
Color labelTextPrimary();
Color labelTextSecondary();
Color primaryReadingText();
Color secondaryReadingText();
Color tertiaryReadingText();
Color quaternaryReadingText();
// controls
Color controlBackground();
Color controlBorder();
Color controlInnerActionSurface();
Color controlShadow();
Color sliderNeutralTint();
Color buttonSurface();
Color buttonSurfacePressed();
Color buttonShadow();
Color buttonStroke();
Color keyFaceColor();
Color settingsListBackgroundColor();
// strokes
Color strokePrimary();
Color strokeSecondary();
Color backgroundContainerStroke();
// plain
Color lightGray();
Color turquoise();

namespace Depth {
Color shadow();
Color ultraThin();
Color thin();
Color thick();
Color ultraThick();
} // namespace Depth

// palette
#define OSTREL_PALETTE_HUES(X) X(agate) X(blue) X(lava) X(lemon) X(lime) X(neonblue) X(pink) X(purple) X(red) X(turquoise)
#define OSTREL_PALETTE_DECLARE(hue) Color hue##P3(); Color hue##DarkP3(); Color hue##BrightP3(); QList<Color> hue##GradientP3();
OSTREL_PALETTE_HUES(OSTREL_PALETTE_DECLARE)
#undef OSTREL_PALETTE_DECLARE

// system colours
Color alternatingContentBackground1();
Color alternatingContentBackground2();
Color activeFocusRingColor();
Color inactiveFocusRingColor();
Color selectionColor();
Color selectionColorPressed();
Color selectionColorDeepPressed();
Color unemphasizedSelectionColor();
Color controlAccentColor();
Color controlAccentColorPressed();
Color controlAccentColorDeepPressed();

namespace Semantic {
// Positive and negative swap colours in the region "CN".
Color positive(const QLocale& locale = QLocale());
Color negative(const QLocale& locale = QLocale());
Color warning();
} // namespace Semantic

// The user's accent, except that the graphite accent ("AppleAccentColor" = -1
// in the defaults) gives the system blue. The accent is the desktop portal's
// when it publishes one, else the palette's highlight.
Color accentColorExcludingGraphite(SystemEffect effect = SystemEffect::none);
Color randomBrightColor();
Color randomDarkColor();
// White when selected in an active window, else the asset "dynamicControlColor".
Color dynamicForeground(bool isSelected, bool isActive);
Color selectionTextColor(bool isSelected, ControlActiveState state);
Color selectionAccentColor(bool isSelected, ControlActiveState state);

} // namespace ostrel::colors
