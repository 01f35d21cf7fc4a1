/*
 * Keeps one table that ties each size class to its cell metrics and its name key, and answers
 * lookups, listing and localization from it.
 */
#include "Ostrel/Panels/GridItemSizeClass.h"

#include "Ostrel/Foundation/Corvale.h"

#include <array>

namespace ostrel {
namespace {
struct Row {
    GridItemSizeClass sizeClass;
    GridItemSize size;
    const char* key;
};

// The order matters twice: allGridItemSizeClasses() returns it as smallest first, and row() takes
// index 2 as the regular class.
constexpr std::array<Row, 5> kRows {{
    {GridItemSizeClass::extraSmall, GridItemSize::extraSmall, "extra_small"},
    {GridItemSizeClass::small, GridItemSize::small, "small"},
    {GridItemSizeClass::regular, GridItemSize::regular, "regular"},
    {GridItemSizeClass::large, GridItemSize::large, "large"},
    {GridItemSizeClass::extraLarge, GridItemSize::extraLarge, "extra_large"},
}};

const Row& row(GridItemSizeClass sizeClass)
{
    for (const auto& r : kRows)
        if (r.sizeClass == sizeClass) return r;
    // Reached only for a value that is none of the enumerators, such as one made by a cast; it
    // then counts as regular.
    return kRows[2];
}
} // namespace

std::optional<GridItemSizeClass> gridItemSizeClassFromRawValue(qint64 value)
{
    // The comparison is made in 64 bits, so a large stored number is not cut down to a valid
    // class. For example, -2 gives extraSmall and 3 gives nothing.
    for (const auto& r : kRows)
        if (rawValue(r.sizeClass) == value) return r.sizeClass;
    return std::nullopt;
}

int rawValue(GridItemSizeClass sizeClass) { return static_cast<int>(sizeClass); }

QList<GridItemSizeClass> allGridItemSizeClasses()
{
    QList<GridItemSizeClass> all;
    for (const auto& r : kRows) all << r.sizeClass;
    return all;
}

GridItemSize size(GridItemSizeClass sizeClass) { return row(sizeClass).size; }

QString localizationKey(GridItemSizeClass sizeClass) { return QString::fromLatin1(row(sizeClass).key); }

QString localizedName(GridItemSizeClass sizeClass) { return localized(localizationKey(sizeClass)); }

} // namespace ostrel
