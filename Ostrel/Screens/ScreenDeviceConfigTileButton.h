#pragma once
// One of a display tile's eight placement buttons. A click on the selected one
// (the display shows content at this placement) switches the display's
// content off; a click on any other switches it on and moves it here. The
// button is hidden until the pointer is over its tile (or the keyboard is in
// it), unless it is the selected one. For screen readers it is a toggle
// button named after its placement and display, checked when selected.
#include "Ostrel/Screens/ScreenDevice.h"
#include "Ostrel/Screens/ScreenDeviceConfig.h"
#include "Ostrel/Style/MultiShape.h"

#include <QAbstractButton>
#include <QPointer>

namespace ostrel {

class ScreenDevicesHelperModel;

class ScreenDeviceConfigTileButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)
    Q_PROPERTY(double containerHovering READ containerHovering WRITE setContainerHovering NOTIFY containerHoveringChanged)
public:
    ScreenDeviceConfigTileButton(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, MultiShape shape,
        ScreenDeviceConfig::Placement placement, QWidget* parent = nullptr);

    ScreenDeviceConfig::Placement placement() const { return m_placement; }
    bool isSelected() const { return m_selected; }
    // 0 (pointer outside the tile) to 1; the tile animates it.
    double containerHovering() const { return m_containerHovering; }
    void setContainerHovering(double level);
    bool hovering() const { return m_hovering; }
    // The label's opacity: shown while the tile is hovered or the button is selected or focused.
    double labelOpacity() const;

    // The click's two changes, through the model.
    static void toggle(ScreenDevicesHelperModel& model, const QString& uuidString, ScreenDeviceConfig::Placement placement);

signals:
    void selectedChanged();
    void containerHoveringChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void nextCheckState() override {}

private:
    void refresh();

    QPointer<ScreenDevicesHelperModel> m_model;
    ScreenDevice m_device;
    MultiShape m_shape;
    ScreenDeviceConfig::Placement m_placement;
    bool m_selected = false;
    bool m_hovering = false;
    double m_containerHovering = 0;
};

} // namespace ostrel
