/*
 * Turns the catalogue's names into icons and its enum cases into raw text and back. The three
 * enums each have a constant table expanded from the header's lists, and the conversions in both
 * directions read that table. Semantic symbols are drawn by SymbolIcons; custom symbols, patterns,
 * menu images and slider images are loaded by ImageAssets under their asset name. Battery levels
 * and the application icon are chosen by plain rules at the end.
 */
#include "Ostrel/Style/ImageCatalogue.h"

#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/SymbolIcons.h"
#include "Platform/EnumTable.h"

#include <QGuiApplication>

namespace ostrel::images {
namespace {
// Each row macro names its enum explicitly, since the lists hold only the bare member and its
// text.
#define OSTREL_PATTERN_ROW(member, raw) {Pattern::member, raw},
#define OSTREL_MENU_ROW(member, raw) {MenuImage::member, raw},
#define OSTREL_SLIDER_ROW(member, raw) {SliderImage::member, raw},
constexpr auto kPatterns = std::to_array<platform::EnumCase<Pattern, const char*>>({OSTREL_PATTERNS(OSTREL_PATTERN_ROW)});
static_assert(platform::isComplete(kPatterns));
constexpr auto kMenuImages = std::to_array<platform::EnumCase<MenuImage, const char*>>({OSTREL_MENU_IMAGES(OSTREL_MENU_ROW)});
static_assert(platform::isComplete(kMenuImages));
constexpr auto kSliderImages = std::to_array<platform::EnumCase<SliderImage, const char*>>({OSTREL_SLIDER_IMAGES(OSTREL_SLIDER_ROW)});
static_assert(platform::isComplete(kSliderImages));
#undef OSTREL_PATTERN_ROW
#undef OSTREL_MENU_ROW
#undef OSTREL_SLIDER_ROW
} // namespace

namespace Semantic {
QList<const char*> all()
{
    // Written by hand, unlike the custom symbols: a constant added to the header has to be added
    // here too. "ladybug.fill" appears twice, because two constants share it.
    return {reportProblem, reportProblemAlternate, featureRequest, reviewApp, locked, unlocked, restore, duplicate, editTextField,
        compose, rename, exportImage, exportAlternate, deleteImage, add, remove, bug, settings, random, slower, faster, undo, url, warning};
}
QIcon icon(const char* symbolName) { return SymbolIcons::icon(QString::fromLatin1(symbolName)); }
} // namespace Semantic

namespace CustomSymbol {
QList<const char*> all()
{
    return {
#define OSTREL_CUSTOM_SYMBOL_LIST(member, asset) asset,
        OSTREL_CUSTOM_SYMBOLS(OSTREL_CUSTOM_SYMBOL_LIST)
#undef OSTREL_CUSTOM_SYMBOL_LIST
    };
}
QIcon icon(const char* assetName) { return ImageAssets::icon(QString::fromLatin1(assetName)); }
} // namespace CustomSymbol

QString rawValue(Pattern pattern) { return platform::rawTextIn(kPatterns, pattern); }
QString rawValue(MenuImage image) { return platform::rawTextIn(kMenuImages, image); }
QString rawValue(SliderImage image) { return platform::rawTextIn(kSliderImages, image); }
std::optional<Pattern> patternFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(kPatterns, raw); }
std::optional<MenuImage> menuImageFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(kMenuImages, raw); }
std::optional<SliderImage> sliderImageFromRawValue(const QString& raw) { return platform::caseWithRawTextIn(kSliderImages, raw); }
QList<Pattern> allPatterns() { return platform::allCasesIn(kPatterns); }
QList<MenuImage> allMenuImages() { return platform::allCasesIn(kMenuImages); }
QList<SliderImage> allSliderImages() { return platform::allCasesIn(kSliderImages); }
// The raw value doubles as the asset name: Pattern::grid loads "patternGrid". A missing file gives
// a null icon.
QIcon image(Pattern pattern) { return ImageAssets::icon(rawValue(pattern)); }
QIcon image(MenuImage image) { return ImageAssets::icon(rawValue(image)); }
QIcon image(SliderImage image) { return ImageAssets::icon(rawValue(image)); }

QString batteryImage(int level, bool isCharging)
{
    // Charging wins over the level, so even 10 percent shows the full battery with the bolt.
    if (isCharging) return QStringLiteral("battery.100.bolt");
    // Each quarter includes its upper bound: 25 gives "battery.25" and 26 gives "battery.50".
    if (level >= 1 && level <= 25) return QStringLiteral("battery.25");
    if (level >= 26 && level <= 50) return QStringLiteral("battery.50");
    if (level >= 51 && level <= 75) return QStringLiteral("battery.75");
    // Negative levels count as empty. What is left for the last line is 76 and up, including
    // values above 100.
    if (level <= 0) return QStringLiteral("battery.0");
    return QStringLiteral("battery.100");
}

QIcon appIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    // The window icon is null until the application sets one.
    return icon.isNull() ? ImageAssets::icon(QStringLiteral("appIconFallback")) : icon;
}

} // namespace ostrel::images
