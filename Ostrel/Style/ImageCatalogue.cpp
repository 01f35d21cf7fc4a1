#include "Ostrel/Style/ImageCatalogue.h"

#include "Ostrel/Style/ImageAssets.h"
#include "Ostrel/Style/SymbolIcons.h"

#include <QGuiApplication>

namespace ostrel::images {
namespace {
template <typename E>
struct Row {
    E value;
    const char* raw;
};
#define OSTREL_PATTERN_ROW(member, raw) {Pattern::member, raw},
#define OSTREL_MENU_ROW(member, raw) {MenuImage::member, raw},
#define OSTREL_SLIDER_ROW(member, raw) {SliderImage::member, raw},
constexpr Row<Pattern> kPatterns[] = {OSTREL_PATTERNS(OSTREL_PATTERN_ROW)};
constexpr Row<MenuImage> kMenuImages[] = {OSTREL_MENU_IMAGES(OSTREL_MENU_ROW)};
constexpr Row<SliderImage> kSliderImages[] = {OSTREL_SLIDER_IMAGES(OSTREL_SLIDER_ROW)};
#undef OSTREL_PATTERN_ROW
#undef OSTREL_MENU_ROW
#undef OSTREL_SLIDER_ROW

template <typename E, size_t N>
std::optional<E> fromRaw(const Row<E> (&rows)[N], const QString& raw)
{
    for (const auto& row : rows)
        if (raw == QLatin1String(row.raw)) return row.value;
    return std::nullopt;
}

template <typename E, size_t N>
QList<E> allOf(const Row<E> (&rows)[N])
{
    QList<E> list;
    for (const auto& row : rows) list << row.value;
    return list;
}
} // namespace

namespace Semantic {
QList<const char*> all()
{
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

QString rawValue(Pattern pattern) { return QString::fromLatin1(kPatterns[int(pattern)].raw); }
QString rawValue(MenuImage image) { return QString::fromLatin1(kMenuImages[int(image)].raw); }
QString rawValue(SliderImage image) { return QString::fromLatin1(kSliderImages[int(image)].raw); }
std::optional<Pattern> patternFromRawValue(const QString& raw) { return fromRaw(kPatterns, raw); }
std::optional<MenuImage> menuImageFromRawValue(const QString& raw) { return fromRaw(kMenuImages, raw); }
std::optional<SliderImage> sliderImageFromRawValue(const QString& raw) { return fromRaw(kSliderImages, raw); }
QList<Pattern> allPatterns() { return allOf(kPatterns); }
QList<MenuImage> allMenuImages() { return allOf(kMenuImages); }
QList<SliderImage> allSliderImages() { return allOf(kSliderImages); }
QIcon image(Pattern pattern) { return ImageAssets::icon(rawValue(pattern)); }
QIcon image(MenuImage image) { return ImageAssets::icon(rawValue(image)); }
QIcon image(SliderImage image) { return ImageAssets::icon(rawValue(image)); }

QString batteryImage(int level, bool isCharging)
{
    if (isCharging) return QStringLiteral("battery.100.bolt");
    if (level >= 1 && level <= 25) return QStringLiteral("battery.25");
    if (level >= 26 && level <= 50) return QStringLiteral("battery.50");
    if (level >= 51 && level <= 75) return QStringLiteral("battery.75");
    if (level <= 0) return QStringLiteral("battery.0");
    return QStringLiteral("battery.100");
}

QIcon appIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? ImageAssets::icon(QStringLiteral("appIconFallback")) : icon;
}

} // namespace ostrel::images
