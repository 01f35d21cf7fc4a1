#pragma once
// One display's row of the settings list: a check box and the display's name
// (both switch its content on and off), the position and the spacing menus
// (enabled only while the content is on). A display without a setting shows
// its name alone. Controls follow the model in place and write through it.
#include "Ostrel/Screens/ScreenDevice.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ostrel {

class ScreenDevicesHelperModel;

class ScreenDeviceConfigCell : public QWidget {
    Q_OBJECT
public:
    ScreenDeviceConfigCell(ScreenDevicesHelperModel* model, ScreenDevice screenDevice, QWidget* parent = nullptr);

    const ScreenDevice& screenDevice() const { return m_device; }
    QCheckBox* checkBox() const { return m_check; }
    QPushButton* nameButton() const { return m_name; }
    QComboBox* placementPicker() const { return m_placement; }
    QComboBox* edgeDistancePicker() const { return m_distance; }
    QLabel* nameLabel() const { return m_plainName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addSwitchAndName(QHBoxLayout* row);
    QWidget* buildPlacementSection();
    QWidget* buildDistanceSection();
    void connectControls();
    void refresh();
    void toggle();

    QPointer<ScreenDevicesHelperModel> m_model;
    ScreenDevice m_device;
    QCheckBox* m_check = nullptr;
    QPushButton* m_name = nullptr;
    QComboBox* m_placement = nullptr;
    QComboBox* m_distance = nullptr;
    QLabel* m_plainName = nullptr;
};

} // namespace ostrel
