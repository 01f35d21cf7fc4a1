/*
 * Fills the background of a single list row. The setters store position and selection and ask for
 * a repaint, and paintEvent() works the colour out afresh from those two values and the watcher's
 * current environment. The choice itself sits in the static color(), which needs no widget.
 */
#include "Ostrel/Panels/MacSettingsListItemBackground.h"
#include "Ostrel/Style/AppColors.h"

#include <QPainter>

namespace ostrel {

MacSettingsListItemBackground::MacSettingsListItemBackground(std::optional<int> index, bool isSelected, QWidget* parent)
    : QWidget(parent), m_index(index), m_selected(isSelected), m_watcher(new EnvironmentWatcher(this))
{
}

Color MacSettingsListItemBackground::color(std::optional<int> index, bool isSelected, const ViewEnvironment& env)
{
    // Selection is tested first, so a selected odd row is filled too; unselected, index 3 is clear
    // while 2 and -3 get the alternate tone.
    if (isSelected)
        return env.isInactive() ? colors::unemphasizedSelectionColor() : colors::selectionColor();
    // The truncating remainder: only positive odd positions are clear.
    if (index && *index % 2 == 1) return Color();
    return colors::alternatingContentBackground2();
}

Color MacSettingsListItemBackground::color() const { return color(m_index, m_selected, m_watcher->environment()); }

void MacSettingsListItemBackground::setIndex(std::optional<int> index)
{
    if (index == m_index) return;
    m_index = index;
    update();
}

void MacSettingsListItemBackground::setSelected(bool selected)
{
    if (selected == m_selected) return;
    m_selected = selected;
    update();
}

void MacSettingsListItemBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color().resolve(m_watcher->environment()));
}

} // namespace ostrel
