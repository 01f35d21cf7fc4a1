#pragma once
// The values block of the inspector: the copy rows of the selected entity,
// built once and updated in place when the selection or a display switch
// changes. Labels are plain text in the secondary colour; each value button
// copies its text through copyInspectorValue.
#include "Glyphary/Core/EntityItem.h"
#include "Glyphary/Inspector/InspectorCopyRows.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tamsel {
class Tamsel;
}
namespace ostrel {
class StyledButton;
}

namespace glyphary {

class DisplayedEntityValuesModel;
class Model;

class InspectorValuesView : public QWidget {
    Q_OBJECT
public:
    InspectorValuesView(Model& model, tamsel::Tamsel* tamsel, DisplayedEntityValuesModel& switches, QWidget* parent = nullptr);

    void setItem(const std::optional<EntityItem>& item);

    // The button's copied text is kept in this property.
    static constexpr const char* copiedTextProperty = "copiedText";

public slots:
    // Re-reads the entity and the switches.
    void refresh();

public:
private:
    struct RowWidgets {
        QWidget* row = nullptr;
        QLabel* label = nullptr;
        QWidget* spacer = nullptr;
        QVBoxLayout* buttons = nullptr;
    };
    ostrel::StyledButton* button(RowWidgets& row, int index);

    Model& m_model;
    tamsel::Tamsel* m_tamsel;
    DisplayedEntityValuesModel& m_switches;
    std::optional<EntityItem> m_item;
    std::array<RowWidgets, InspectorCopyRow::kindCount> m_rows;
};

} // namespace glyphary
