#pragma once
// The displays as the desktop arranges them, scaled to fit the preview and
// centred in the free direction: one tile per display that has a setting,
// through whose placement buttons the user chooses where (and whether) the
// host shows its content on each display. Tiles follow the model in place;
// with no displays, or an arrangement of zero size, nothing is drawn.
#include "Ostrel/Screens/ScreenDeviceTileGeometry.h"
#include "Ostrel/Style/MultiShape.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ostrel {

class ScreenDeviceConfigTile;
class ScreenDevicesHelperModel;

class ScreenDevicesArrangementPreview : public QWidget {
    Q_OBJECT
public:
    ScreenDevicesArrangementPreview(ScreenDevicesHelperModel* model, MultiShape buttonShape, QSizeF absoluteButtonSize, QWidget* parent = nullptr);

    ScreenDevicesPreviewGeometry previewGeometry() const;
    // The tile of a display; null when it has none.
    ScreenDeviceConfigTile* tile(const QString& screenIdentifier) const;
    QList<ScreenDeviceConfigTile*> tiles() const;
    // Passed on to every tile (tests).
    void setMenuBarThickness(std::optional<double> thickness);

    QSize sizeHint() const override { return QSize(480, 240); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncTiles();
    void placeTiles();

    QPointer<ScreenDevicesHelperModel> m_model;
    MultiShape m_buttonShape;
    QSizeF m_absoluteButtonSize;
    QList<ScreenDeviceConfigTile*> m_tiles;
    std::optional<double> m_menuBarThickness;
};

} // namespace ostrel
