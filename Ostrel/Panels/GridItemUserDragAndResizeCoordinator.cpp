/*
 * Holds an item's position and size during editing and signals changes to them. Moves set a
 * precise location from which a snapped one is derived, while resizes change the size and shift
 * the shown location directly. The resizing flag separates the two: while it is set, the shown
 * location is not snapped. A resize is therefore a run of updateObjectDimensions() calls closed by
 * endResize().
 */
#include "Ostrel/Panels/GridItemUserDragAndResizeCoordinator.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {
bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }
} // namespace

GridItemUserDragAndResizeCoordinator::GridItemUserDragAndResizeCoordinator(
    const GridItemFrameConstraints& itemFrameConstraints, const GridItemFrame& itemFrame, QObject* parent)
    : QObject(parent),
      m_gridResolution(rawValue(itemFrameConstraints.gridResolution())),
      m_hitAreaThickness(m_gridResolution),
      m_preciseObjectLocation(itemFrame.location()),
      m_gridObjectLocation(itemFrame.location()),
      m_minWidth(itemFrameConstraints.minWidth()),
      m_objectWidth(itemFrame.width()),
      m_minHeight(itemFrameConstraints.minHeight()),
      m_maxWidth(itemFrameConstraints.maxWidth()),
      m_objectHeight(itemFrame.height()),
      m_maxHeight(itemFrameConstraints.maxHeight())
{
}

QPointF GridItemUserDragAndResizeCoordinator::snapped(QPointF location, double step)
{
    // Rounds towards larger coordinates on both sides of zero: with a step of 10, 41 becomes 50
    // and -41 becomes -40. The step must not be zero.
    return {std::ceil(location.x() / step) * step, std::ceil(location.y() / step) * step};
}

double GridItemUserDragAndResizeCoordinator::clampedSize(double candidate, double minimum, double maximum)
{
    // The outer max settles crossed limits: for 100 with minimum 200 and maximum 40, the steps
    // give 200, 40 and finally 200.
    return std::max(std::min(std::max(candidate, minimum), maximum), minimum);
}

void GridItemUserDragAndResizeCoordinator::setPreciseObjectLocation(QPointF location)
{
    if (!isFinite(location)) return;
    if (location != m_preciseObjectLocation) {
        m_preciseObjectLocation = location;
        emit preciseObjectLocationChanged(location);
    }
    // Outside the test above, so an unchanged precise location can still bring the shown one onto
    // the grid.
    if (!m_isResizing) setGridObjectLocation(snapped(location, m_gridResolution));
}

void GridItemUserDragAndResizeCoordinator::setGridObjectLocation(QPointF location)
{
    if (location == m_gridObjectLocation) return;
    m_gridObjectLocation = location;
    emit gridObjectLocationChanged(location);
}

void GridItemUserDragAndResizeCoordinator::setIsResizing(bool resizing)
{
    if (resizing == m_isResizing) return;
    m_isResizing = resizing;
    emit isResizingChanged(resizing);
}

void GridItemUserDragAndResizeCoordinator::updatePreciseObjectLocation(QPointF dragLocation, QSizeF areaSize)
{
    // Locations are offsets from the area's centre: a pointer at (250, 170) over 400 by 300 gives
    // (50, 20).
    setPreciseObjectLocation(dragLocation - QPointF(areaSize.width() * 0.5, areaSize.height() * 0.5));
}

double GridItemUserDragAndResizeCoordinator::updateObjectDimensions(QPointF translation, ResizeHandlePosition position)
{
    if (!m_isResizing) setIsResizing(true);
    const bool horizontal = position == ResizeHandlePosition::leading || position == ResizeHandlePosition::trailing;
    const double along = horizontal ? translation.x() : translation.y();
    if (!std::isfinite(along)) return 0;
    const double s = m_gridResolution;
    // Half a step or more counts as a whole one: with a step of 10, 4 gives 0 and 5 gives 10.
    const double d = std::round(along / s) * s;
    const bool growsWithTranslation = position == ResizeHandlePosition::trailing || position == ResizeHandlePosition::bottom;
    const double current = horizontal ? m_objectWidth : m_objectHeight;
    const double candidate = growsWithTranslation ? current + d : current - d;
    const double size = horizontal ? clampedSize(candidate, m_minWidth, m_maxWidth) : clampedSize(candidate, m_minHeight, m_maxHeight);
    // Covers both a drag too short for a step and a size already at its limit; the location must
    // not shift then.
    if (size == current) return 0;
    if (horizontal) {
        m_objectWidth = size;
        emit objectWidthChanged(size);
    } else {
        m_objectHeight = size;
        emit objectHeightChanged(size);
    }
    QPointF location = m_gridObjectLocation;
    // The location is the item's centre, so it moves by half. Within the limits, a trailing drag
    // of 20 takes a width of 120 to 140 and the centre 10 forward, leaving the leading edge in
    // place.
    const double shift = std::round(d * 0.5);
    if (horizontal)
        location.rx() += shift;
    else
        location.ry() += shift;
    setGridObjectLocation(location);
    return d;
}

void GridItemUserDragAndResizeCoordinator::endResize()
{
    // Must come before the flag is cleared. A width grown by one step of 10 shifts the centre by
    // 5, and with the flag already off this call would snap that to 10 and make the item jump.
    setPreciseObjectLocation(m_gridObjectLocation);
    setIsResizing(false);
}

} // namespace ostrel
