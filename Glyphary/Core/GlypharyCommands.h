#pragma once
// The menu bar of a main window: File (new window, close, settings, quit),
// Edit (the standard items, sent to the focused widget), View (the sidebar),
// Find (search and search all) and Help (contact, store and legal sections,
// and the about item).
#include <QString>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace glyphary {

class GlypharyApp;

class GlypharyCommands {
public:
    GlypharyCommands() = delete;

    static void install(GlypharyApp& app, QMainWindow& window);
    // The File and Find menus' keys (new window, close, settings, quit, search, search all)
    // and Escape to close, for a window without a menu bar: the settings and about windows.
    static void installWindowShortcuts(GlypharyApp& app, QWidget& window);
    // Only the quit key, for a window that must not open or close others: the launch assistant.
    static void installQuitShortcut(QWidget& window);
    // The maker's developer identifier for the more-apps item.
    static QString developerIdentifier() { return QStringLiteral("glyphary"); }
    // A section header of the Help menu: the key's text in capitals, shown as an inactive item.
    static QString sectionHeader(const QString& key);
};

} // namespace glyphary
