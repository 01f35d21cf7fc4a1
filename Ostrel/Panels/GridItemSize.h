#pragma once
// Frame metrics of a grid cell, in points: the adaptive column's bounds, the
// fixed cell height, the gap between columns and the glyph's point size.
namespace ostrel {

struct GridItemSize {
    double minWidth;
    double maxWidth;
    double height;
    double spacing;
    double contentSize;

    static const GridItemSize extraSmall;
    static const GridItemSize small;
    static const GridItemSize regular;
    static const GridItemSize large;
    static const GridItemSize extraLarge;
};

inline constexpr GridItemSize GridItemSize::extraSmall {64, 80, 96, 8, 32};
inline constexpr GridItemSize GridItemSize::small {80, 96, 112, 10, 40};
inline constexpr GridItemSize GridItemSize::regular {96, 112, 128, 12, 48};
inline constexpr GridItemSize GridItemSize::large {112, 128, 154, 14, 64};
inline constexpr GridItemSize GridItemSize::extraLarge {128, 144, 180, 16, 80};

} // namespace ostrel
