/*
 * Assembles the settings window by creating four panes from the same environment and putting them
 * into a tab widget. Each pane receives its own copy of the environment struct, but the pointers
 * in it are shared, so all panes edit the same state objects. The window keeps plain pointers to
 * the panes for its accessors, while Qt's parent chain owns them.
 */
#include "Glyphary/Browser/Settings/MacSettingsView.h"

#include "Glyphary/Browser/Settings/MacCollectionsSettingsView.h"
#include "Glyphary/Browser/Settings/MacFavoritesSettingsView.h"
#include "Glyphary/Browser/Settings/MacGeneralSettingsView.h"
#include "Glyphary/Browser/Settings/MacInspectorSettingsView.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Windows/WindowAccessibility.h"
#include "Platform/Bundle.h"
#include "Statistics/BundleInfo.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace glyphary {

MacSettingsView::MacSettingsView(SettingsEnvironment environment, QWidget* parent) : QWidget(parent)
{
    ostrel::WindowAccessibility::install();
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(tamsel::bundleName(platform::Bundle::main()));
    // A screen reader names the window for what it is, beside others of the application's name.
    setAccessibleName(ostrel::localized(QStringLiteral("settings")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setDocumentMode(true);
    // The panes are created without a parent; addTab below hands them to the tab widget, which
    // then deletes them.
    m_general = new MacGeneralSettingsView(environment);
    m_collections = new MacCollectionsSettingsView(environment);
    m_inspector = new MacInspectorSettingsView(environment);
    m_favorites = new MacFavoritesSettingsView(environment);
    // The array order is the tab order. The second part of each pair is a localization key, whose
    // text serves as both tab title and accessible name.
    const std::pair<QWidget*, const char*> panes[] = {
        {m_general, "settings_general"}, {m_collections, "sidebar_collections"}, {m_inspector, "inspector"}, {m_favorites, "favorites"}};
    for (const auto& [pane, key] : panes) {
        const QString title = ostrel::localized(QString::fromLatin1(key));
        pane->setAccessibleName(title);
        m_tabs->addTab(pane, title);
    }
    layout->addWidget(m_tabs);
    resize(620, 560);
}

} // namespace glyphary
