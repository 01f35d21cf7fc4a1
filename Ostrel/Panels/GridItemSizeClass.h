#pragma once
// The five grid cell size classes; each is stored under "grid.item.size" as its raw value (-2 to 2).
#include "Ostrel/Panels/GridItemSize.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

enum class GridItemSizeClass { extraSmall = -2, small = -1, regular = 0, large = 1, extraLarge = 2 };

std::optional<GridItemSizeClass> gridItemSizeClassFromRawValue(qint64 rawValue);
int rawValue(GridItemSizeClass sizeClass);
// Smallest first.
QList<GridItemSizeClass> allGridItemSizeClasses();
GridItemSize size(GridItemSizeClass sizeClass);
// The key of the class's name in the framework's common table.
QString localizationKey(GridItemSizeClass sizeClass);
QString localizedName(GridItemSizeClass sizeClass);

inline size_t qHash(GridItemSizeClass sizeClass, size_t seed = 0) { return ::qHash(rawValue(sizeClass), seed); }

} // namespace ostrel
