#pragma once
// The per-display settings list: one row per attached display, in the
// model's order, in a column that scrolls within 264 pixels. Rows are added
// and removed as displays come and go; the rows of displays that stay keep
// their controls.
#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;

namespace ostrel {

class ScreenDeviceConfigCell;
class ScreenDevicesHelperModel;

class ScreenDeviceConfigList : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int fixedHeight = 264;

    explicit ScreenDeviceConfigList(ScreenDevicesHelperModel* model, QWidget* parent = nullptr);
    QList<ScreenDeviceConfigCell*> cells() const { return m_cells; }

private:
    void syncRows();

    QPointer<ScreenDevicesHelperModel> m_model;
    QVBoxLayout* m_column;
    QList<ScreenDeviceConfigCell*> m_cells;
};

} // namespace ostrel
