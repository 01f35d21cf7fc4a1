#pragma once
// The collections pane: one toggle per collection group with its icon, title
// and number of entities, a help button that opens the Unicode version's page,
// a filter over the rows and buttons that show or hide every group.
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"
#include "Glyphary/Core/EntityGroup.h"
#include "Glyphary/Core/EntityGroupVisibility.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLayout;
class QLineEdit;

namespace ostrel {
class MacListItemBadgeView;
class MacSettingsListItemBackground;
}

namespace glyphary {

class MacCollectionsSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MacCollectionsSettingsView(SettingsEnvironment environment, QWidget* parent = nullptr);

    // Flips isDisplayed of the first entry with the group's raw value, or appends a shown entry.
    static QList<EntityGroupVisibility> toggled(QList<EntityGroupVisibility> list, EntityGroup group, bool isDisplayed);
    // Every collection group shown or hidden; entries that name no group stay as they are.
    static QList<EntityGroupVisibility> allSet(QList<EntityGroupVisibility> list, bool isDisplayed);
    static bool isDisplayed(const QList<EntityGroupVisibility>& list, EntityGroup group);
    // A group passes when the filter is empty or its title contains it, ignoring case.
    static bool matchesFilter(EntityGroup group, const QString& filter);

    QLineEdit* filterField() const { return m_filter; }
    QList<EntityGroup> visibleGroups() const;
    QCheckBox* toggle(EntityGroup group) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        EntityGroup group;
        ostrel::MacSettingsListItemBackground* background;
        QCheckBox* toggle;
        ostrel::MacListItemBadgeView* badge;
    };
    QLayout* makeHeader();
    QWidget* makeRows();
    QWidget* makeRow(EntityGroup group, QWidget* panel);
    QLayout* makeButtons();
    void showDisplayedGroups();
    void applyFilter();
    void countEntities();

    SettingsEnvironment m_environment;
    QLineEdit* m_filter;
    QList<Row> m_rows;
    bool m_counted = false;
};

} // namespace glyphary
