#pragma once
// The live state of one grid item while it is moved and resized: where a move
// puts it (unsnapped) and where it is shown (snapped up to the grid step), its
// width and height in whole steps within its limits, and whether a resize is
// running. It copies the two records it is made from and writes nothing back.
#include "Ostrel/Panels/GridItemFrame.h"
#include "Ostrel/Panels/GridItemFrameConstraints.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace ostrel {

class GridItemUserDragAndResizeCoordinator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF preciseObjectLocation READ preciseObjectLocation WRITE setPreciseObjectLocation NOTIFY preciseObjectLocationChanged)
    Q_PROPERTY(QPointF gridObjectLocation READ gridObjectLocation NOTIFY gridObjectLocationChanged)
    Q_PROPERTY(double objectWidth READ objectWidth NOTIFY objectWidthChanged)
    Q_PROPERTY(double objectHeight READ objectHeight NOTIFY objectHeightChanged)
    Q_PROPERTY(bool isResizing READ isResizing WRITE setIsResizing NOTIFY isResizingChanged)
public:
    enum class ResizeHandlePosition { top, bottom, leading, trailing };

    GridItemUserDragAndResizeCoordinator(const GridItemFrameConstraints& itemFrameConstraints, const GridItemFrame& itemFrame,
        QObject* parent = nullptr);

    double gridResolution() const { return m_gridResolution; }
    double hitAreaThickness() const { return m_hitAreaThickness; }
    double minWidth() const { return m_minWidth; }
    double maxWidth() const { return m_maxWidth; }
    double minHeight() const { return m_minHeight; }
    double maxHeight() const { return m_maxHeight; }
    bool canResizeWidth() const { return m_minWidth != m_maxWidth; }
    bool canResizeHeight() const { return m_minHeight != m_maxHeight; }

    QPointF preciseObjectLocation() const { return m_preciseObjectLocation; }
    QPointF gridObjectLocation() const { return m_gridObjectLocation; }
    double objectWidth() const { return m_objectWidth; }
    double objectHeight() const { return m_objectHeight; }
    bool isResizing() const { return m_isResizing; }

    // Outside a resize the shown location follows, snapped up to the step on
    // both axes. A location that is not finite is ignored.
    void setPreciseObjectLocation(QPointF location);
    void setIsResizing(bool resizing);
    // A move drag at a pointer position over an area of that size: the item's centre goes under the pointer.
    void updatePreciseObjectLocation(QPointF dragLocation, QSizeF areaSize);
    // One resize step for a handle dragged by a translation: the size changes
    // by the translation rounded to whole steps, within the limits, and the
    // item moves by half of that so the opposite edge stays. Returns the step
    // applied (0 when the size did not change). Starts a resize.
    double updateObjectDimensions(QPointF translation, ResizeHandlePosition position);
    // Ends a resize drag: the shown location becomes the precise one.
    void endResize();

    // The snapped location of a point for a step.
    static QPointF snapped(QPointF location, double step);
    // The size a resize gives: within the limits; a minimum above its maximum wins.
    static double clampedSize(double candidate, double minimum, double maximum);

signals:
    void preciseObjectLocationChanged(QPointF location);
    void gridObjectLocationChanged(QPointF location);
    void objectWidthChanged(double width);
    void objectHeightChanged(double height);
    void isResizingChanged(bool resizing);

private:
    void setGridObjectLocation(QPointF location);

    double m_gridResolution;
    double m_hitAreaThickness;
    QPointF m_preciseObjectLocation;
    QPointF m_gridObjectLocation;
    double m_minWidth;
    double m_objectWidth;
    double m_minHeight;
    double m_maxWidth;
    double m_objectHeight;
    double m_maxHeight;
    bool m_isResizing = false;
};

} // namespace ostrel
