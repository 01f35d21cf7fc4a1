#pragma once
// One main window's navigation state: the selected group (kept in the user
// defaults at once), the selected entity, the search field's text and the
// effective search term, and whether the 3D editor sheet is up. The term
// follows the field through a Queuer (longer on Intel machines); an empty field
// clears it at once. Deep links and the search-all command switch the window
// to the search group.
#include "Glyphary/Core/EntityGroup.h"
#include "Glyphary/Core/EntityItem.h"
#include "Platform/Queuer.h"
#include "Platform/Setting.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace glyphary {

class Model;

class MacNavigationVC : public QObject {
    Q_OBJECT
    Q_PROPERTY(glyphary::EntityGroup selectedGroup READ selectedGroup WRITE setSelectedGroup NOTIFY selectedGroupChanged)
    Q_PROPERTY(QString searchFieldValue READ searchFieldValue WRITE setSearchFieldValue NOTIFY searchFieldValueChanged)
    Q_PROPERTY(QString searchTerm READ searchTerm NOTIFY searchTermChanged)
    // Set with the term, from the same text.
    Q_PROPERTY(QString searchCharacter READ searchCharacter NOTIFY searchTermChanged)
    Q_PROPERTY(bool presents3DItemEditor READ presents3DItemEditor WRITE setPresents3DItemEditor NOTIFY presents3DItemEditorChanged)
public:
    // The raw value of the group last selected in any window, written at once; nothing for an unfit stored value.
    static const platform::SettingDeclaration<std::optional<int>> selectedGroupSetting;
    static QString selectedGroupKey() { return selectedGroupSetting.keyText(); }
    // The search delay after the last keystroke: 1000 ms on Intel processors, 500 ms on others.
    static std::chrono::milliseconds searchDelay(bool intelArchitecture);
    // Whether MacDevice reports the Intel architecture (the delay and the fetch limit ask).
    static bool intelArchitecture();

    // isKeyWindow tells whether this window is the one that takes the keyboard.
    explicit MacNavigationVC(Model& model, std::function<bool()> isKeyWindow = {}, QObject* parent = nullptr);

    EntityGroup selectedGroup() const { return m_selectedGroup; }
    void setSelectedGroup(EntityGroup group);

    const std::optional<EntityItem>& itemSelected() const { return m_itemSelected; }
    void setItemSelected(const std::optional<EntityItem>& item);

    QString searchFieldValue() const { return m_searchFieldValue; }
    void setSearchFieldValue(const QString& value);
    QString searchTerm() const { return m_searchTerm; }
    // The field's text, trimmed, when it is one character or one emoji sequence ("é", "👍🏽"):
    // its entity leads the results, which the folded term alone would bury. Empty otherwise.
    QString searchCharacter() const { return m_searchCharacter; }
    platform::Queuer& searchQueuer() { return m_searchQueuer; }

    bool presents3DItemEditor() const { return m_presents3DItemEditor; }
    void setPresents3DItemEditor(bool presents);

    // The group a window starts with: the stored one when it is a group that can be
    // shown, else Basic Latin when visible, else the first visible collection.
    static EntityGroup initialGroup(const Model& model);

signals:
    void selectedGroupChanged();
    void itemSelectedChanged();
    void searchFieldValueChanged();
    void searchTermChanged();
    void presents3DItemEditorChanged();
    // The window's search field should take the keyboard focus.
    void searchInteractionRequested();

private:
    void applySearchFieldValue();
    void didReceiveDeepLink(const QString& text);
    void didReceiveSearchAllCommand();

    Model& m_model;
    std::function<bool()> m_isKeyWindow;
    platform::Setting<std::optional<int>> m_storedGroup;
    EntityGroup m_selectedGroup;
    std::optional<EntityItem> m_itemSelected;
    QString m_searchFieldValue;
    QString m_searchTerm;
    QString m_searchCharacter;
    bool m_presents3DItemEditor = false;
    platform::Queuer m_searchQueuer;
};

} // namespace glyphary
