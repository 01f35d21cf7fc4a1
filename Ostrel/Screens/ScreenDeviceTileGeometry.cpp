/*
 * Does the arithmetic for the display pictures, without any painting. One layout turns a display's
 * measures into bands, button frames and text sizes inside a tile; the other fits the arrangement
 * of displays into a preview. Both scale by ratios of real size to drawn size and check the
 * divisors first, returning early when a size cannot be used.
 */
#include "Ostrel/Screens/ScreenDeviceTileGeometry.h"

#include <cmath>

namespace ostrel {
namespace {
using Placement = ScreenDeviceConfig::Placement;

// Rejects zero, negative, infinite and NaN values, so the divisions that follow have a sound
// divisor.
bool usable(double value) { return std::isfinite(value) && value > 0; }
} // namespace

double ScreenDeviceTileGeometry::rounded(double value) { return std::round(value); }

QSizeF ScreenDeviceTileGeometry::buttonSizeFor(const QSizeF& content, const ScreenDevice& device, ScreenDeviceConfig::EdgeDistance distance,
    const QSizeF& absolute, double thickness)
{
    const double Wd = device.frame.width(), Hd = device.frame.height();
    const double W = content.width(), H = content.height();
    if (!usable(Wd) || !usable(Hd) || !usable(W) || !usable(H)) return {};
    // The wanted size is in the display's own units and is scaled along each axis: 200 wide on a
    // display of 1600 becomes 25 in a tile of 200.
    const double sW = W * absolute.width() / Wd;
    const double sH = H * absolute.height() / Hd;
    if (!usable(sW) || !usable(sH)) return {};
    const double M = device.isPrimary() ? thickness / Hd * H : 0;
    const double K = device.dockHeight / Hd * H;
    const double E = double(ScreenDeviceConfig::rawValue(distance)) / Hd * H;
    // Three rows of buttons at 0.28 take 84 percent of the free height, which leaves gaps between
    // them. With H = 100 and M, K and E adding up to 20, the limit is 22.4.
    const double A = std::max(0.0, 0.28 * (H - M - K - E));
    // Shrinks both sides by the same factor to keep the proportions: 56 by 28 under a limit of
    // 22.4 becomes 44.8 by 22.4. With no free height the size becomes zero.
    if (A < sH) return QSizeF(sW * A / sH, A);
    return QSizeF(sW, sH);
}

ScreenDeviceTileGeometry ScreenDeviceTileGeometry::layout(const QSizeF& content, const ScreenDevice& device,
    ScreenDeviceConfig::EdgeDistance distance, const QSizeF& absolute, double thickness)
{
    ScreenDeviceTileGeometry g;
    g.content = content;
    const double Wd = device.frame.width(), Hd = device.frame.height();
    const double W = content.width(), H = content.height();
    if (!usable(Wd) || !usable(Hd) || !usable(W) || !usable(H)) return g;

    double topBand = 0;
    const double Hn = device.topNotchFrame ? device.topNotchFrame->height() : 0;
    if (device.isPrimary()) {
        // The bar must cover the notch with a tenth to spare. A thickness of 24 and a notch of 32
        // give 35; on a display 1000 high in a tile of 200 that is 7, so the bar is 8 high, the
        // logo 5 and the time 6.
        const double P = rounded(std::max(thickness, 1.1 * Hn));
        g.menuBarTileHeight = rounded(P / Hd * H);
        g.menuBar = QRectF(0, 0, W, g.menuBarTileHeight + 1);
        g.logoHeight = std::max(0.0, g.menuBarTileHeight - 2);
        g.timeFontSize = int(rounded(0.8 * g.menuBarTileHeight));
        topBand = g.menuBarTileHeight + 1;
    }
    if (device.topNotchFrame && !device.topNotchFrame->isNull()) {
        const double w = rounded(device.topNotchFrame->width() / Wd * W);
        const double h = rounded(Hn / Hd * H) + 1;
        g.notch = QRectF((W - w) / 2, 0, w, h);
        // A notch counts on any display, primary or not, and the deeper of bar and notch sets
        // where the free area starts.
        topBand = std::max(topBand, h);
    }
    double bottomBand = 0;
    if (device.isPrimary() && device.dockHeight != 0) {
        const double D = device.dockHeight / Hd * H;
        const double w = 0.61 * W;
        g.dock = QRectF((W - w) / 2, H - 3 - D, w, D);
        g.dockCornerRadius = 0.3 * D;
        // The Dock floats 3 above the bottom edge, so the band it takes away includes that gap.
        bottomBand = D + 3;
    }
    g.displayArea = QRectF(0, topBand, W, std::max(0.0, H - topBand - bottomBand));
    g.edgeInset = double(ScreenDeviceConfig::rawValue(distance)) / Hd * H;
    const double E = g.edgeInset;
    g.buttonArea = g.displayArea.adjusted(E, E, -E, -E);
    // An inset larger than half the area would turn the rectangle inside out; it shrinks to the
    // centre point instead.
    if (g.buttonArea.width() < 0 || g.buttonArea.height() < 0)
        g.buttonArea = QRectF(g.displayArea.center(), QSizeF(0, 0));
    g.buttonSize = buttonSizeFor(content, device, distance, absolute, thickness);

    const QRectF a = g.buttonArea;
    const double w = g.buttonSize.width(), h = g.buttonSize.height();
    // QRectF's right() is left plus width, without the one-pixel offset of QRect, so subtracting
    // the width puts the button flush with the edge.
    const double left = a.left(), centerX = a.center().x() - w / 2, right = a.right() - w;
    const double top = a.top(), middle = a.center().y() - h / 2, bottom = a.bottom() - h;
    auto place = [&](Placement p, double x, double y) { g.buttons[std::size_t(p)] = QRectF(x, y, w, h); };
    place(Placement::topLeading, left, top);
    place(Placement::centerLeading, left, middle);
    place(Placement::bottomLeading, left, bottom);
    place(Placement::topCenter, centerX, top);
    place(Placement::bottomCenter, centerX, bottom);
    place(Placement::topTrailing, right, top);
    place(Placement::centerTrailing, right, middle);
    place(Placement::bottomTrailing, right, bottom);
    return g;
}

ScreenDevicesPreviewGeometry ScreenDevicesPreviewGeometry::layout(const QSizeF& preview, const QRectF& ext, const QList<ScreenDevice>& devices)
{
    ScreenDevicesPreviewGeometry g;
    const double pW = preview.width(), pH = preview.height();
    // Zero displays, an extent of zero size or an empty preview draw nothing.
    if (devices.isEmpty() || !usable(ext.width()) || !usable(ext.height()) || !usable(pW) || !usable(pH)) {
        // One empty entry per display keeps tileFrames in step with the list of devices, so the
        // same index works for both.
        for (qsizetype i = 0; i < devices.size(); ++i) g.tileFrames.append(std::nullopt);
        return g;
    }
    // The smaller ratio makes both sides fit: an extent of 3000 by 1000 in a preview of 600 by 400
    // takes 0.2 and becomes 600 by 200, with 100 left above and below.
    g.scale = std::min(pH / ext.height(), pW / ext.width());
    g.extent = QSizeF(ext.width() * g.scale, ext.height() * g.scale);
    g.origin = QPointF(ext.x() * g.scale + (pW - g.extent.width()) / 2, ext.y() * g.scale + (pH - g.extent.height()) / 2);
    for (const auto& device : devices) {
        if (!usable(device.frame.width()) || !usable(device.frame.height())) {
            g.tileFrames.append(std::nullopt);
            continue;
        }
        // Display coordinates grow upwards here, so the corner QRectF calls top left, with the
        // smallest y, is the lower left one in the preview. Taking the height off gives the upper
        // edge that the frame needs.
        const QPointF bottomLeft = g.map(device.frame.topLeft());
        const QSizeF size(device.frame.width() * g.scale, device.frame.height() * g.scale);
        g.tileFrames.append(QRectF(bottomLeft.x(), bottomLeft.y() - size.height(), size.width(), size.height()));
    }
    return g;
}

// Turns the y axis over while scaling. With a scale of 0.2, an origin y of 100 and an extent
// height of 200, a y of 0 lands at 300 and a y of 1000 at 100.
QPointF ScreenDevicesPreviewGeometry::map(const QPointF& p) const
{
    return QPointF(origin.x() + p.x() * scale, origin.y() + extent.height() - p.y() * scale);
}

} // namespace ostrel
