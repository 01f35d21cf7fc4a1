/*
 * Fills the menu bar of a main window and gives windows without one the same File and Find keys as
 * bare actions. windowCommands and findCommands return plain Command records, and Command::addTo
 * turns each into a QAction of the widget it is given, so a text, key or handler changed there
 * changes in both places. Edit and View items hold no target: when triggered they pass a slot name
 * to CommandGroupItem::sendAction. Handlers that reach the application capture it by reference, so
 * it must outlive the windows. Mnemonics come last because they are picked from the finished
 * titles.
 */
#include "Glyphary/Core/GlypharyCommands.h"

#include "Glyphary/Core/GlypharyApp.h"
#include "Lumbra/Module.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Panels/CommandGroupItem.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Statistics/BundleInfo.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSet>

namespace glyphary {
namespace {

QString withEllipsis(const QString& text) { return text + ostrel::smartEllipsis(); }

// A menu item; the File and Find menus' items are also the keys of the windows without a menu bar.
struct Command {
    QString text;
    QKeySequence shortcut;
    std::function<void()> action;
    const char* objectName;
    // Read only by addFileMenu, which puts a separator before such an item; the Find menu and the
    // windows without a menu bar ignore it.
    bool startsGroup;

    // The owner is both the parent and the connection context, so the action and its handler go
    // when the owner does. In a QMenu the action shows as an item; on a plain window it shows
    // nothing and only makes the shortcut work while that window is active.
    QAction* addTo(QWidget* owner) const
    {
        QAction* item = new QAction(text, owner);
        item->setObjectName(QString::fromLatin1(objectName));
        item->setShortcut(shortcut);
        QObject::connect(item, &QAction::triggered, owner, action);
        owner->addAction(item);
        return item;
    }
};

// For items outside the shared command lists. startsGroup is false because the callers add their
// own separators.
QAction* addItem(QMenu* menu, const QString& text, const QKeySequence& shortcut, std::function<void()> action, const char* objectName)
{
    return Command{text, shortcut, std::move(action), objectName, false}.addTo(menu);
}

// An Edit item: the focused widget (or one of its parents) answers the slot of that name.
void addEditItem(QMenu* menu, const QString& key, QKeySequence::StandardKey shortcut, const char* slot)
{
    QAction* item = menu->addAction(ostrel::localized(key));
    item->setObjectName(QStringLiteral("edit_") + QString::fromLatin1(slot));
    // A standard key can stand for several bindings on one platform, hence the plural setter.
    item->setShortcuts(shortcut);
    // The focused widget takes its own keys first (a line edit, the grid); the menu serves clicks.
    item->setShortcutContext(Qt::WidgetShortcut);
    // The lambda keeps only the pointer, so slot must be a string literal or something else that
    // outlives the menu.
    QObject::connect(item, &QAction::triggered, menu, [slot] { ostrel::CommandGroupItem::sendAction(slot); });
}

void addNamed(QMenu* menu, QAction* item, const char* objectName)
{
    item->setObjectName(QString::fromLatin1(objectName));
    menu->addAction(item);
}

void addHeader(QMenu* menu, const QString& key)
{
    QAction* header = menu->addAction(GlypharyCommands::sectionHeader(key));
    header->setEnabled(false);
    QFont font = header->font();
    font.setBold(true);
    // Relative to the item's own font: 10 points become 8.5.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    header->setFont(font);
}

// Kept apart from windowCommands so that installQuitShortcut can add this one key alone.
Command quitCommand()
{
    return {ostrel::localized(QStringLiteral("quit")), QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QApplication::quit(); }, "quit", true};
}

// New window, close, settings and quit; the close command closes the window given.
QList<Command> windowCommands(GlypharyApp& app, QWidget& window)
{
    // The close handler may hold the window by reference because its action belongs to that window
    // or to a menu in its bar, and so cannot outlive it. The flags on settings and quit split the
    // File menu into three groups.
    return {
        {ostrel::localized(QStringLiteral("new_window")), QKeySequence(Qt::CTRL | Qt::Key_N), [&app] { app.newMainWindow(); }, "newWindow", false},
        {ostrel::localized(QStringLiteral("close_window")), QKeySequence(Qt::CTRL | Qt::Key_W), [&window] { window.close(); }, "closeWindow", false},
        {withEllipsis(ostrel::localized(QStringLiteral("settings"))), QKeySequence(Qt::CTRL | Qt::Key_Comma),
            [&app] { app.openWindow(ostrel::WindowHelper::Identifier::settings()); }, "settings", true},
        quitCommand(),
    };
}

// Search and search all.
QList<Command> findCommands(GlypharyApp& app)
{
    return {
        {withEllipsis(ostrel::localized(QStringLiteral("search"))), QKeySequence(Qt::CTRL | Qt::Key_F), [&app] { app.search(); }, "search", false},
        {withEllipsis(ostrel::localized(QStringLiteral("search_all"))), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), [&app] { app.searchAll(); },
            "searchAll", false},
    };
}

// File: new window, close, settings and quit.
void addFileMenu(QMenuBar* bar, GlypharyApp& app, QWidget& window)
{
    QMenu* file = bar->addMenu(ostrel::localized(QStringLiteral("menu_file")));
    for (const Command& command : windowCommands(app, window)) {
        if (command.startsGroup) file->addSeparator();
        command.addTo(file);
    }
}

void addEditMenu(QMenuBar* bar)
{
    QMenu* edit = bar->addMenu(ostrel::localized(QStringLiteral("menu_edit")));
    addEditItem(edit, QStringLiteral("undo"), QKeySequence::Undo, "undo");
    addEditItem(edit, QStringLiteral("redo"), QKeySequence::Redo, "redo");
    edit->addSeparator();
    addEditItem(edit, QStringLiteral("cut"), QKeySequence::Cut, "cut");
    addEditItem(edit, QStringLiteral("copy"), QKeySequence::Copy, "copy");
    addEditItem(edit, QStringLiteral("paste"), QKeySequence::Paste, "paste");
    addEditItem(edit, QStringLiteral("select_all"), QKeySequence::SelectAll, "selectAll");
}

// View and Find.
void addViewAndFindMenus(QMenuBar* bar, GlypharyApp& app)
{
    QMenu* view = bar->addMenu(ostrel::localized(QStringLiteral("menu_view")));
    addItem(view, ostrel::localized(QStringLiteral("toggle_sidebar")), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
        [] { ostrel::CommandGroupItem::sendAction("toggleSidebar"); }, "toggleSidebar");
    view->addSeparator();
    // The toolbar's display mode and item size, with the keys Linux viewers use.
    const struct {
        const char* key;
        // An item may answer several keys: larger takes Ctrl with Equal too, so Shift is not
        // needed on layouts where Plus shares that key.
        QList<QKeySequence> shortcuts;
        const char* slot;
    } viewItems[] = {
        {"display_mode_grid", {QKeySequence(Qt::CTRL | Qt::Key_1)}, "showAsGrid"},
        {"display_mode_table", {QKeySequence(Qt::CTRL | Qt::Key_2)}, "showAsTable"},
        {"grid_larger", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, "makeItemsLarger"},
        {"grid_smaller", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, "makeItemsSmaller"},
    };
    for (const auto& entry : viewItems) {
        // The handler copies the slot pointer, not a reference to the entry: viewItems is gone
        // when this function returns, while the literals stay.
        QAction* item = addItem(view, ostrel::localized(QString::fromLatin1(entry.key)), {}, [slot = entry.slot] { ostrel::CommandGroupItem::sendAction(slot); },
            entry.slot);
        item->setShortcuts(entry.shortcuts);
    }

    QMenu* find = bar->addMenu(ostrel::localized(QStringLiteral("find")));
    for (const Command& command : findCommands(app)) command.addTo(find);
}

// Help: contact, the store, the terms and About.
void addHelpMenu(QMenuBar* bar, GlypharyApp& app)
{
    const QString appName = tamsel::bundleName(platform::Bundle::main());
    QMenu* help = bar->addMenu(ostrel::localized(QStringLiteral("menu_help")));
    addHeader(help, QStringLiteral("contact"));
    addNamed(help, ostrel::CommandGroupItem::featureRequestButton(appName, false, help), "requestFeature");
    addNamed(help, ostrel::CommandGroupItem::reportProblemButton(appName, true, help), "reportProblem");
    help->addSeparator();
    addHeader(help, QStringLiteral("mac_app_store"));
    addItem(help, withEllipsis(ostrel::localized(QStringLiteral("write_review"))), {}, [&app] { app.tamsel().presentAppStore(); }, "writeReview");
    addItem(help, withEllipsis(ostrel::localized(QStringLiteral("more_apps_by_quennel"))), {},
        [] { tamsel::Tamsel::presentDeveloperPage(GlypharyCommands::developerIdentifier()); }, "moreApps");
    help->addSeparator();
    addHeader(help, QStringLiteral("terms"));
    addItem(help, withEllipsis(lumbra::localized(QStringLiteral("terms_of_use"))), {}, [&app] { app.lumbra().showTermsOfUse(); }, "termsOfUse");
    addItem(help, withEllipsis(lumbra::localized(QStringLiteral("privacy_policy"))), {}, [&app] { app.lumbra().showPrivacyPolicy(); }, "privacyPolicy");
    // Asked once, while the bar is built: an item left out here does not appear later in this
    // window.
    if (lumbra::Lumbra::defaultAcknowledgements())
        addItem(help, withEllipsis(lumbra::localized(QStringLiteral("acknowledgements"))), {}, [&app] { app.lumbra().showAcknowledgements(); },
            "acknowledgements");
    help->addSeparator();
    addNamed(help, ostrel::CommandGroupItem::aboutButton(appName, [&app] { app.model().menuAboutAction(); }, help), "about");
}

// Gives each menu of the bar an Alt+letter: the first letter of its title that no menu before it took.
void assignMnemonics(QMenuBar* bar)
{
    QSet<QChar> taken;
    for (QAction* menu : bar->actions()) {
        QString title = menu->text();
        // Qt reads a single ampersand as the mnemonic mark, so one that belongs to the title is
        // doubled to be shown as itself.
        title.replace(u'&', QStringLiteral("&&"));
        for (qsizetype i = 0; i < title.size(); ++i) {
            if (title.at(i) == u'&') {
                // Steps over the second half of a doubled ampersand; a mark put between the two
                // would break the pair.
                ++i;
                continue;
            }
            const QChar letter = title.at(i).toLower();
            // Digits, spaces and punctuation are passed over. A title whose letters are all taken
            // ends the loop without a mnemonic.
            if (!letter.isLetter() || taken.contains(letter)) continue;
            taken.insert(letter);
            title.insert(i, u'&');
            break;
        }
        menu->setText(title);
    }
}

} // namespace

void GlypharyCommands::installWindowShortcuts(GlypharyApp& app, QWidget& window)
{
    // Both lists go straight onto the window, so a command added to either one works here without
    // further changes.
    for (const Command& command : windowCommands(app, window) + findCommands(app)) command.addTo(&window);
    // Escape closes a window without a menu bar, as Close does.
    QAction* escape = new QAction(&window);
    escape->setObjectName(QStringLiteral("closeWindowByEscape"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(escape, &QAction::triggered, &window, &QWidget::close);
    window.addAction(escape);
}

void GlypharyCommands::installQuitShortcut(QWidget& window)
{
    quitCommand().addTo(&window);
}

QString GlypharyCommands::sectionHeader(const QString& key)
{
    return ostrel::localized(key).toUpper();
}

void GlypharyCommands::install(GlypharyApp& app, QMainWindow& window)
{
    // Call this once per window: menuBar() returns the same bar each time, so a second call would
    // append all the menus again. The order of the calls below is the order of the menus, and also
    // decides who gets a contested mnemonic.
    QMenuBar* bar = window.menuBar();
    addFileMenu(bar, app, window);
    addEditMenu(bar);
    addViewAndFindMenus(bar, app);
    addHelpMenu(bar, app);
    assignMnemonics(bar);
}

} // namespace glyphary
