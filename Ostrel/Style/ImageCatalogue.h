/*
 * Declares the image names as text constants and enums, mostly through list macros that pair a C++
 * member with its text. A list is expanded here into constants or enumerators and again in the
 * implementation into lookup tables or name lists, so one entry feeds both. Callers pass a
 * constant to the icon() of its own namespace, or an enum case to image(), which goes by the
 * case's raw value. The two namespaces hold names for different sources, symbols in one and bundle
 * files in the other, so their constants are not interchangeable.
 */
#pragma once
// Every image the framework's views use, by meaning: semantic images (symbol
// names), custom symbols, background patterns, menu images and slider images
// (named assets of the framework bundle), the battery symbol for a charge
// level and the application icon.
#include <QIcon>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel::images {

// Symbol names of the semantic images; icon() of SymbolIcons draws them.
namespace Semantic {
// These constants are not made by a list macro, so a new one must also be entered by hand in
// all(). Being inline, each has one definition shared by all the sources that include this header.
inline constexpr const char* reportProblem = "ant.fill";
// The same text as bug below; code that compares or stores the text cannot tell the two apart.
inline constexpr const char* reportProblemAlternate = "ladybug.fill";
inline constexpr const char* featureRequest = "paperplane.fill";
inline constexpr const char* reviewApp = "star.fill";
inline constexpr const char* locked = "lock.fill";
inline constexpr const char* unlocked = "lock.open.fill";
inline constexpr const char* restore = "purchased";
inline constexpr const char* duplicate = "rectangle.on.rectangle";
inline constexpr const char* editTextField = "rectangle.and.pencil.and.ellipsis";
inline constexpr const char* compose = "square.and.pencil";
// rename here and remove below are also C library function names. Keep them qualified: with a
// using-directive for this namespace, the plain names can become ambiguous.
inline constexpr const char* rename = "pencil";
inline constexpr const char* exportImage = "square.and.arrow.up"; // "export" is a C++ keyword
inline constexpr const char* exportAlternate = "arrow.turn.up.right";
inline constexpr const char* deleteImage = "trash"; // "delete" is a C++ keyword
inline constexpr const char* add = "plus";
inline constexpr const char* remove = "minus";
inline constexpr const char* bug = "ladybug.fill";
inline constexpr const char* settings = "gearshape";
inline constexpr const char* random = "dice.fill";
inline constexpr const char* slower = "tortoise.fill";
inline constexpr const char* faster = "hare.fill";
inline constexpr const char* undo = "arrow.uturn.backward";
inline constexpr const char* url = "link";
inline constexpr const char* warning = "exclamationmark.triangle.fill";
// In the order of the declarations above. The pointers refer to string literals, so nobody has to
// free them and they stay valid for the whole run.
QList<const char*> all();
// Expects a symbol name, while CustomSymbol::icon expects an asset name. Both take a plain C
// string, so the compiler does not notice a mix-up.
QIcon icon(const char* symbolName);
} // namespace Semantic

// Asset names of the custom symbols.
#define OSTREL_CUSTOM_SYMBOLS(X)                                                                                        \
    X(easingCurve1, "curve.easing") X(easingCurve2, "curve.easing.2") X(springCurve1, "curve.spring")                   \
    X(springCurve2, "curve.spring.2") X(privacy, "privacy") X(trigger1, "trigger") X(trigger2, "trigger.2")             \
    X(trigger3, "trigger.3") X(trigger4, "trigger.4") X(widgetDuplicate, "widget.duplicate")                             \
    X(widgetMoveToBack, "widget.move.to.back") X(widgetMoveToFront, "widget.move.to.front") X(gif, "custom.gif")         \
    X(gif2, "custom.gif.2") X(gif3, "custom.gif.3") X(gif4, "custom.gif.accelerating.sf") X(bluetooth, "bluetooth")      \
    X(gradientLinear, "custom.gradient.linear.2.sf") X(gameOfLife, "custom.game.of.life.sf")                             \
    X(menuCurveLinear, "menu.curve.linear") X(menuCurveEaseIn, "menu.curve.easein") X(menuCurveEaseOut, "menu.curve.easeout") \
    X(menuCurveEaseInOut, "menu.curve.easeinout") X(menuCurveSpringFast, "menu.curve.spring.fast")                       \
    X(menuCurveSpring, "menu.curve.spring") X(menuCurveSpringSlow, "menu.curve.spring.slow")                             \
    X(clockDigital, "custom.clock.digital") X(stickToGrid1, "stick.to.grid") X(stickToGrid2, "stick.to.grid.2")          \
    X(contentAlignTopLeft, "content.align.top.left") X(contentAlignTopCenter, "content.align.top.center")                 \
    X(contentAlignTopRight, "content.align.top.right") X(contentAlignCenterLeft, "content.align.center.left")            \
    X(contentAlignCenterCenter, "content.align.center") X(contentAlignCenterRight, "content.align.center.right")         \
    X(contentAlignBottomLeft, "content.align.bottom.left") X(contentAlignBottomCenter, "content.align.bottom.center")    \
    X(contentAlignBottomRight, "content.align.bottom.right") X(twitter, "twitter.symbol") X(flutter, "flutter.symbol")

namespace CustomSymbol {
// X(gif, "custom.gif") becomes a constant named gif that holds "custom.gif". Members must
// therefore be valid C++ identifiers, while the texts may contain dots.
#define OSTREL_CUSTOM_SYMBOL_DECLARE(member, asset) inline constexpr const char* member = asset;
// The list macro stays defined after this, because the implementation expands it again for all().
OSTREL_CUSTOM_SYMBOLS(OSTREL_CUSTOM_SYMBOL_DECLARE)
#undef OSTREL_CUSTOM_SYMBOL_DECLARE
QList<const char*> all();
// The name goes without an extension, as ImageAssets adds ".svg" or ".png" itself. A name with no
// file gives a null icon.
QIcon icon(const char* assetName);
} // namespace CustomSymbol

// The second item is both the raw value and the name of the image file. Changing it means renaming
// the file, and text saved with the old value no longer matches a case.
#define OSTREL_PATTERNS(X)                                                                                              \
    X(dots, "patternDots") X(dotsOpaque, "patternDotsOpaque") X(dots2Opaque, "patternDots2Opaque")                      \
    X(dots3Opaque, "patternDots3Opaque") X(dots2px10wOpaque, "patternDots2px10wOpaque")                                  \
    X(dotsFadeOutTopBottom, "patternDotsFadeOutTopBottom") X(grid, "patternGrid")                                        \
    X(grid16RectPrimary, "patternGrid16RectPrimary") X(grid16RectSecondary, "patternGrid16RectSecondary")                \
    X(grid16RectTertiary, "patternGrid16RectTertiary") X(grid16RectQuaternary, "patternGrid16RectQuaternary")            \
    X(grid10RectPrimary, "patternGrid10RectPrimary") X(grid10RectSecondary, "patternGrid10RectSecondary")                \
    X(grid10RectTertiary, "patternGrid10RectTertiary") X(grid10RectQuaternary, "patternGrid10RectQuaternary")            \
    X(lines1Opaque, "patternLines1Opaque") X(lines2Opaque, "patternLines2Opaque") X(lines3Opaque, "patternLines3Opaque")  \
    X(chess4Opaque, "patternChess4Opaque") X(chess8Opaque, "patternChess8Opaque")

// Take the text from this list rather than building it from the member:
// shapeHeavilyRoundedRectangle, for one, is stored as
// "menu-image-shape-rounded-rectangle-secondary".
#define OSTREL_MENU_IMAGES(X)                                                                                           \
    X(aspectRatio1to1landscape, "menu-image-aspect-ratio-1-1-landscape") X(aspectRatio1to1portrait, "menu-image-aspect-ratio-1-1-portrait") \
    X(aspectRatio2to1landscape, "menu-image-aspect-ratio-2-1-landscape") X(aspectRatio2to1portrait, "menu-image-aspect-ratio-2-1-portrait") \
    X(aspectRatio3to2landscape, "menu-image-aspect-ratio-3-2-landscape") X(aspectRatio3to2portrait, "menu-image-aspect-ratio-3-2-portrait") \
    X(aspectRatio4to3landscape, "menu-image-aspect-ratio-4-3-landscape") X(aspectRatio4to3portrait, "menu-image-aspect-ratio-4-3-portrait") \
    X(aspectRatio16to9landscape, "menu-image-aspect-ratio-16-9-landscape") X(aspectRatio16to9portrait, "menu-image-aspect-ratio-16-9-portrait") \
    X(aspectRatio16to10landscape, "menu-image-aspect-ratio-16-10-landscape") X(aspectRatio16to10portrait, "menu-image-aspect-ratio-16-10-portrait") \
    X(aspectRatioCamera, "menu-image-aspect-ratio-camera") X(shapeEllipse, "menu-image-shape-ellipse")                    \
    X(shapeRectangle, "menu-image-shape-rectangle") X(shapeRhombus, "menu-image-shape-rhombus")                          \
    X(shapeRoundedRectangle, "menu-image-shape-rounded-rectangle")                                                       \
    X(shapeHeavilyRoundedRectangle, "menu-image-shape-rounded-rectangle-secondary") X(shapeSquircle, "menu-image-shape-squircle")

// Enumerators are numbered in list order, here from saturation = 0 to size = 4. An entry put in
// the middle shifts the numbers after it, so the raw text is the form to store.
#define OSTREL_SLIDER_IMAGES(X)                                                                                         \
    X(saturation, "slider-image-saturation") X(brightness, "slider-image-brightness")                                   \
    X(lineWeight, "slider-image-line-weight") X(shadow, "slider-image-shadow") X(size, "slider-image-size")

// Keeps the member and drops the text, so one macro serves all three enums.
#define OSTREL_IMAGE_CASE(member, raw) member,
// Scoped enums let short members such as grid or size exist without clashing with other names, and
// stop a bare number from passing as a case.
enum class Pattern { OSTREL_PATTERNS(OSTREL_IMAGE_CASE) };
enum class MenuImage { OSTREL_MENU_IMAGES(OSTREL_IMAGE_CASE) };
enum class SliderImage { OSTREL_SLIDER_IMAGES(OSTREL_IMAGE_CASE) };
#undef OSTREL_IMAGE_CASE

// The argument's enum type selects the table: Pattern::grid gives "patternGrid", and
// patternFromRawValue turns that back into Pattern::grid.
QString rawValue(Pattern pattern);
QString rawValue(MenuImage image);
QString rawValue(SliderImage image);
// Exact, case-sensitive match of the raw value.
std::optional<Pattern> patternFromRawValue(const QString& raw);
// The reverse lookups need names of their own, since all three take a QString and C++ cannot
// overload on the return type alone. Text of another enum, such as "patternGrid" here, gives
// nothing.
std::optional<MenuImage> menuImageFromRawValue(const QString& raw);
std::optional<SliderImage> sliderImageFromRawValue(const QString& raw);
QList<Pattern> allPatterns();
// Cases rather than texts; pass each to rawValue or image to get its name or icon.
QList<MenuImage> allMenuImages();
QList<SliderImage> allSliderImages();
// The decorative images (accessibility ignores them).
QIcon image(Pattern pattern);
// MenuImage::shapeSquircle loads the asset "menu-image-shape-squircle".
QIcon image(MenuImage image);
QIcon image(SliderImage image);

// The battery symbol for a level in percent.
QString batteryImage(int level, bool isCharging);
// The running application's icon; the framework's own placeholder when it has none.
QIcon appIcon();

} // namespace ostrel::images
