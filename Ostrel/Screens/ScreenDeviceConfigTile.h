#pragma once
// A miniature of one display's desktop at the display's proportions: a
// patterned background, the menu bar with our logo and the time and the Dock
// (primary display only), the camera housing where there is one, the name and
// resolution in the middle, and the eight placement buttons. The pointer over
// the tile (or the keyboard in it) fades the buttons in over 0.1 s.
#include "Ostrel/Screens/ScreenDevice.h"
#include "Ostrel/Screens/ScreenDeviceTileGeometry.h"
#include "Ostrel/Style/MultiShape.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QTimer;

namespace ostrel {

class ScreenDeviceConfigTileButton;
class ScreenDevicesHelperModel;

class ScreenDeviceConfigTile : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool hovering READ hovering NOTIFY hoveringChanged)
public:
    ScreenDeviceConfigTile(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, MultiShape buttonShape, QSizeF absoluteButtonSize,
        QWidget* parent = nullptr);

    const ScreenDevice& screenDevice() const { return m_device; }
    bool hovering() const { return m_hovering; }
    // The menu bar's live thickness: the primary screen's top panel unless set (tests).
    void setMenuBarThickness(std::optional<double> thickness);
    double menuBarThickness() const;
    ScreenDeviceTileGeometry geometryForContent() const;
    ScreenDeviceConfigTileButton* button(ScreenDeviceConfig::Placement placement) const { return m_buttons[std::size_t(placement)]; }

signals:
    void hoveringChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovering(bool on);
    void placeButtons();

    QPointer<ScreenDevicesHelperModel> m_model;
    ScreenDevice m_device;
    QSizeF m_absoluteButtonSize;
    std::array<ScreenDeviceConfigTileButton*, 8> m_buttons{};
    bool m_hovering = false;
    bool m_pointerInside = false;
    double m_hoverLevel = 0;
    std::optional<double> m_menuBarThickness;
    QTimer* m_clock;
};

} // namespace ostrel
