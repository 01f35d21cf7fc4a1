/*
 * Collects registered pieces in one shared list and returns a sorted copy; pieces of equal name
 * keep their registration order.
 */
#include "GalleryRegistry.h"

#include <algorithm>

namespace gallery {
namespace {
QList<GalleryPiece>& all()
{
    // Created on first use, because pieces register during static initialisation, whose order
    // across source files isn't fixed.
    static QList<GalleryPiece> pieces;
    return pieces;
}
} // namespace

void GalleryRegistry::add(GalleryPiece piece) { all().append(std::move(piece)); }

QList<GalleryPiece> GalleryRegistry::pieces()
{
    QList<GalleryPiece> sorted = all();
    std::stable_sort(sorted.begin(), sorted.end(), [](const GalleryPiece& a, const GalleryPiece& b) { return a.name < b.name; });
    return sorted;
}

} // namespace gallery
