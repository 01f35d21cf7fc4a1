#pragma once
// The settings window: titled with the application's name, a tab view over the
// general, collections, inspector and favourites panes, in that order.
#include "Glyphary/Browser/Settings/SettingsEnvironment.h"

#include <QWidget>

class QTabWidget;

namespace glyphary {

class MacGeneralSettingsView;
class MacCollectionsSettingsView;
class MacInspectorSettingsView;
class MacFavoritesSettingsView;

class MacSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit MacSettingsView(SettingsEnvironment environment, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    MacGeneralSettingsView* general() const { return m_general; }
    MacCollectionsSettingsView* collections() const { return m_collections; }
    MacInspectorSettingsView* inspector() const { return m_inspector; }
    MacFavoritesSettingsView* favorites() const { return m_favorites; }

private:
    QTabWidget* m_tabs;
    MacGeneralSettingsView* m_general;
    MacCollectionsSettingsView* m_collections;
    MacInspectorSettingsView* m_inspector;
    MacFavoritesSettingsView* m_favorites;
};

} // namespace glyphary
