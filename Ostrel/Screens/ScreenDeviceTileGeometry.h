#pragma once
// The layout of a display tile, worked out from its content size (the frame
// less a 1-point margin), the display, its edge distance, the placement
// buttons' size in display points and the live menu-bar thickness. Pure
// arithmetic: a display or content of zero size gives an empty layout.
#include "Ostrel/Screens/ScreenDevice.h"
#include "Ostrel/Screens/ScreenDeviceConfig.h"

#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>

namespace ostrel {

struct ScreenDeviceTileGeometry {
    QSizeF content;                  // W x H
    double menuBarTileHeight = 0;    // B; the bar is drawn B + 1 high (primary display only)
    std::optional<QRectF> menuBar;   // the bar's rectangle
    double logoHeight = 0;           // B - 2
    int timeFontSize = 0;            // rounded(0.8 x B)
    std::optional<QRectF> notch;     // the camera housing, on any display that has one
    std::optional<QRectF> dock;      // primary display with a Dock only
    double dockCornerRadius = 0;     // 0.3 x the Dock's height
    double edgeInset = 0;            // E
    QRectF displayArea;              // between the top band and the Dock
    QRectF buttonArea;               // the display area inset by E
    QSizeF buttonSize;
    // In the order of ScreenDeviceConfig::allPlacements().
    std::array<QRectF, 8> buttons{};

    QRectF button(ScreenDeviceConfig::Placement placement) const { return buttons[std::size_t(placement)]; }

    // Rounds halves away from zero.
    static double rounded(double value);
    static QSizeF buttonSizeFor(const QSizeF& content, const ScreenDevice& device, ScreenDeviceConfig::EdgeDistance distance,
        const QSizeF& absoluteButtonSize, double menuBarThickness);
    static ScreenDeviceTileGeometry layout(const QSizeF& content, const ScreenDevice& device, ScreenDeviceConfig::EdgeDistance distance,
        const QSizeF& absoluteButtonSize, double menuBarThickness);
};

// Where the arrangement preview draws its tiles: the scale that fits the
// arrangement's extent into the preview, the extent's origin in the preview
// (y down) and one frame per display (nothing for a display of zero size).
struct ScreenDevicesPreviewGeometry {
    double scale = 0;
    QPointF origin;   // (ox, oy)
    QSizeF extent;    // (sw, sh)
    QList<std::optional<QRectF>> tileFrames; // per display, in order

    static ScreenDevicesPreviewGeometry layout(const QSizeF& preview, const QRectF& combinedScreenSize, const QList<ScreenDevice>& devices);
    // A point of the arrangement (y up) in the preview (y down).
    QPointF map(const QPointF& point) const;
};

} // namespace ostrel
