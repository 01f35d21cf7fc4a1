/*
 * Shows the model's displays as child tiles laid out like the desktop arrangement. Both model
 * signals lead to a sync, which reuses, makes or drops tiles and then places them; a resize only
 * places them again. The display list is read afresh from the model on each pass, and the geometry
 * is worked out from that and the current widget size.
 */
#include "Ostrel/Screens/ScreenDevicesArrangementPreview.h"

#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Screens/ScreenDeviceConfigTile.h"
#include "Ostrel/Screens/ScreenDevicesHelperModel.h"
#include "Ostrel/Style/AccessibleRole.h"

namespace ostrel {

ScreenDevicesArrangementPreview::ScreenDevicesArrangementPreview(ScreenDevicesHelperModel* model, MultiShape buttonShape,
    QSizeF absoluteButtonSize, QWidget* parent)
    : QWidget(parent), m_model(model), m_buttonShape(buttonShape), m_absoluteButtonSize(absoluteButtonSize)
{
    setObjectName(QStringLiteral("screenDevicesArrangementPreview"));
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(localized(QStringLiteral("display_arrangement")));
    if (model) {
        connect(model, &ScreenDevicesHelperModel::screenDevicesChanged, this, &ScreenDevicesArrangementPreview::syncTiles);
        connect(model, &ScreenDevicesHelperModel::screenDeviceConfigsChanged, this, &ScreenDevicesArrangementPreview::syncTiles);
    }
    syncTiles();
}

ScreenDevicesPreviewGeometry ScreenDevicesArrangementPreview::previewGeometry() const
{
    // The model is held weakly, so this also covers one that was destroyed before the preview.
    if (!m_model) return {};
    return ScreenDevicesPreviewGeometry::layout(QSizeF(size()), m_model->combinedScreenSize(), m_model->screenDevices());
}

ScreenDeviceConfigTile* ScreenDevicesArrangementPreview::tile(const QString& screenIdentifier) const
{
    for (auto* t : m_tiles)
        if (t->screenDevice().screenIdentifier == screenIdentifier) return t;
    return nullptr;
}

QList<ScreenDeviceConfigTile*> ScreenDevicesArrangementPreview::tiles() const { return m_tiles; }

void ScreenDevicesArrangementPreview::setMenuBarThickness(std::optional<double> thickness)
{
    // Kept as well as passed on, because a later sync may make new tiles that need it.
    m_menuBarThickness = thickness;
    for (auto* t : m_tiles) t->setMenuBarThickness(thickness);
}

// Keeps one tile per display with a setting: tiles of displays that stay are
// kept (with their hover state), a display that moved or changed gets a new one.
void ScreenDevicesArrangementPreview::syncTiles()
{
    QList<ScreenDeviceConfigTile*> next;
    const QList<ScreenDevice> devices = m_model ? m_model->screenDevices() : QList<ScreenDevice>();
    for (const auto& device : devices) {
        // The model cannot be null here, since without one the list is empty and the loop does not
        // run.
        if (!m_model->configIndex(device)) continue;
        auto found = std::find_if(m_tiles.begin(), m_tiles.end(), [&](ScreenDeviceConfigTile* t) {
            const ScreenDevice& d = t->screenDevice();
            return d.screenIdentifier == device.screenIdentifier && d.frame == device.frame && d.uiName == device.uiName
                && d.dockHeight == device.dockHeight && d.topNotchFrame == device.topNotchFrame;
        });
        if (found != m_tiles.end()) {
            next.append(*found);
            // Taken out of the old list, so that no second display can claim this tile and
            // whatever remains after the loop belongs to no current display.
            m_tiles.erase(found);
            continue;
        }
        auto* t = new ScreenDeviceConfigTile(m_model, device, m_buttonShape, m_absoluteButtonSize, this);
        if (m_menuBarThickness) t->setMenuBarThickness(m_menuBarThickness);
        t->show();
        next.append(t);
    }
    // Deferred deletion keeps a tile alive until control is back in the event loop, in case this
    // sync runs inside that tile's own event handler.
    for (auto* gone : m_tiles) gone->deleteLater();
    m_tiles = next;
    placeTiles();
}

void ScreenDevicesArrangementPreview::placeTiles()
{
    if (!m_model) return;
    const ScreenDevicesPreviewGeometry g = previewGeometry();
    const QList<ScreenDevice> devices = m_model->screenDevices();
    for (auto* t : m_tiles) {
        // Frames are numbered by display, not by tile: with displays A, B and C and no setting for
        // B, the second tile is C's and takes frame 2.
        const auto index = devices.indexOf(t->screenDevice());
        const std::optional<QRectF> frame = index >= 0 && index < g.tileFrames.size() ? g.tileFrames.at(index) : std::nullopt;
        t->setVisible(frame.has_value());
        if (frame) t->setGeometry(frame->toRect());
    }
}

void ScreenDevicesArrangementPreview::resizeEvent(QResizeEvent*) { placeTiles(); }

} // namespace ostrel
