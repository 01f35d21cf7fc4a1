#pragma once
// The background of one settings-list row: the selection colour (unemphasized
// in an inactive window), else the alternate tone on even rows (and rows
// without a position), clear on odd ones.
#include "Ostrel/Style/Color.h"
#include "Ostrel/Style/EnvironmentWatcher.h"

#include <QWidget>
#include <optional>

namespace ostrel {

class MacSettingsListItemBackground : public QWidget {
    Q_OBJECT
public:
    MacSettingsListItemBackground(std::optional<int> index, bool isSelected, QWidget* parent = nullptr);

    static Color color(std::optional<int> index, bool isSelected, const ViewEnvironment& environment);
    Color color() const;

    std::optional<int> index() const { return m_index; }
    void setIndex(std::optional<int> index);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> m_index;
    bool m_selected;
    EnvironmentWatcher* m_watcher;
};

} // namespace ostrel
