/*
 * Drives a whole GlypharyApp from the outside: the tests open windows, press keys and trigger menu
 * actions, then look at the window list, the focus, the stored settings and the links handed to
 * the URL opener. The App fixture owns the application, resets the stores and installs the factory
 * that builds its main windows. Activation, sheets and closing go through the event loop, so tests
 * poll with waitUntil before they send the next key. State shared by the whole process is put back
 * by hand: the next layout by the fixture, the URL handler and the quit-on-last-window flag by the
 * tests that change them.
 */
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacSidebar.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Lumbra/AssistantSheet.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantStep.h"
#include "Lumbra/LegalTextBrowser.h"
#include "Lumbra/MacLegalSheetView.h"
#include "Platform/UserDefaults.h"
#include <QPushButton>
#include "TestSupport.h"
#include "UserInput.h"
#include "Platform/UrlOpener.h"
#include "Statistics/StoreLinks.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::GlypharyApp;
using glyphary::MacMainView;
using ostrel::WindowHelper;

namespace {

// Owns the application under test. The member app is constructed before the constructor's body
// runs, so the stores are reset after that but before a test calls launch(), open() or
// openWindow().
struct App {
    GlypharyApp app;
    App()
    {
        coretest::resetStores();
        // The factory wires a main window to this application's own model, assistant and value
        // switches. It passes null as the second member of the environment, so these windows run
        // without a usage recorder there.
        app.setMainWindowFactory([](GlypharyApp& a) { return new MacMainView({&a.model(), nullptr, &a.lumbra(), &a.displayedEntitiyValuesModel()}); });
    }
    // nextLayout() is static and would carry one test's window layout into the next test, so it
    // goes back to its default here.
    ~App() { MacMainView::nextLayout() = {}; }
    // An index past the end gives null, because QList::value() returns a default-constructed
    // pointer and qobject_cast passes null through.
    MacMainView* window(int index) { return qobject_cast<MacMainView*>(app.mainWindows().value(index)); }
    void closeAll()
    {
        // Deletes the windows at once instead of closing them, so a test can rely on mainWindows()
        // being empty on the very next line without running the event loop.
        for (QMainWindow* window : app.mainWindows()) delete window;
    }
};

// Finds a menu item by object name, not by its translated text. The search is recursive, so an
// item inside a submenu is found too; an unknown name gives null.
QAction* menuAction(QMainWindow& window, const char* name)
{
    return window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST(GlypharyAppWindows, MainWindowsOpenCentredAtTheirSizeAndSeveralCanBeOpen)
{
    App app;
    app.app.launch();
    ASSERT_EQ(app.app.mainWindows().size(), 1);
    MacMainView* first = app.window(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(1000, 620));
    EXPECT_EQ(first->minimumSize(), QSize(640, 400));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // manhattanLength() adds the horizontal and vertical distance, so the tolerance allows one
    // pixel each way (1 + 1 = 2), which covers the rounding of halved sizes.
    EXPECT_LE((first->geometry().center() - screen.center()).manhattanLength(), 2);

    // Opening the main identifier again brings the open window up; New Window adds one.
    app.app.openWindow(WindowHelper::Identifier::main());
    EXPECT_EQ(app.app.mainWindows().size(), 1);
    menuAction(*first, "newWindow")->trigger();
    EXPECT_EQ(app.app.mainWindows().size(), 2);
    // The addresses are compared, so this fails if two windows share one navigation object, even
    // while their selected groups are equal.
    EXPECT_NE(&app.window(0)->navigation(), &app.window(1)->navigation()) << "each window has its own navigation state";

    EXPECT_TRUE(app.app.openWindow(WindowHelper::Identifier::settings()));
    ASSERT_TRUE(app.app.settingsWindow());
    EXPECT_FALSE(app.app.settingsWindow()->windowTitle().isEmpty());
    EXPECT_TRUE(app.app.openWindow(WindowHelper::Identifier::about()));
    ASSERT_TRUE(app.app.aboutWindow());
    // Equal minimum and maximum sizes mean the user can't resize the window.
    EXPECT_EQ(app.app.aboutWindow()->minimumSize(), app.app.aboutWindow()->maximumSize()) << "its size is its content's";
    // An identifier that names no window is answered with false instead of opening some default
    // window.
    EXPECT_FALSE(app.app.openWindow("nothing.like.this"));
}

TEST(GlypharyAppWindows, DeepLinksAndFindCommandsWithoutAWindowOpenOneFirst)
{
    App app;
    // launch() hasn't run here, so open() has to create the window itself. The link's %2B is a
    // percent-encoded plus sign, which makes the search text U+1F600.
    app.app.open({"glyphary-widget://U%2B1F600"});
    ASSERT_EQ(app.app.mainWindows().size(), 1);
    MacMainView* window = app.window(0);
    EXPECT_EQ(window->navigation().selectedGroup(), EntityGroup::search);
    EXPECT_EQ(window->searchField().text(), "U+1F600");

    app.closeAll();
    ASSERT_TRUE(app.app.mainWindows().isEmpty());
    app.app.searchAll();
    ASSERT_EQ(app.app.mainWindows().size(), 1);
    window = app.window(0);
    EXPECT_EQ(window->navigation().selectedGroup(), EntityGroup::search);
    // The search action below needs this window to be the active one; otherwise neither the window
    // count nor the focus check would say anything about a key window.
    ASSERT_TRUE(testsupport::waitUntil([&] { return QApplication::activeWindow() == window; }));

    window->navigation().setSelectedGroup(EntityGroup::favorites);
    // searchAll() may have left the focus in the search field. Moving it to the central widget
    // makes the hasFocus() check below depend on the search action.
    window->centralWidget()->setFocus();
    menuAction(*window, "search")->trigger();
    EXPECT_EQ(app.app.mainWindows().size(), 1) << "a key window is there";
    EXPECT_TRUE(window->searchField().hasFocus());
    EXPECT_EQ(window->navigation().selectedGroup(), EntityGroup::favorites) << "search keeps the group";
}

// Alt and a letter of its title opens each menu of the bar, as on every Linux desktop;
// titles that begin alike ("File", "Find") get different letters.
TEST(GlypharyAppWindows, AltAndALetterOpensEachMenu)
{
    App app;
    app.app.launch();
    QMainWindow& window = *app.window(0);
    // The launch assistant is modal to the window and holds back its keys, so it has to be gone
    // before Alt and a letter can reach the menu bar.
    app.app.lumbra().setPresentAssistant(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(&window) == nullptr; }, 2000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSet<int> keys;
    for (QAction* title : window.menuBar()->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        // For a title such as "&File" mnemonic() gives Alt+F. A title without an ampersand gives
        // an empty sequence, whose count is 0, and the assertion stops before mnemonic[0] is read.
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        ASSERT_EQ(mnemonic.count(), 1) << "the title has a mnemonic";
        const QKeyCombination combination = mnemonic[0];
        EXPECT_EQ(combination.keyboardModifiers(), Qt::AltModifier);
        EXPECT_FALSE(keys.contains(int(combination.key()))) << "each menu has its own letter";
        keys.insert(int(combination.key()));
        // The key goes to the native window's handle and not to a widget, so the window's own
        // shortcut handling has to find the menu.
        QTest::keyClick(window.windowHandle(), combination.key(), Qt::AltModifier);
        EXPECT_TRUE(testsupport::waitUntil([&] { return title->menu()->isVisible(); }, 2000)) << "the menu opened";
        title->menu()->close();
        // An open menu is a popup that grabs the keyboard. Waiting for it to disappear keeps the
        // next letter from landing in the previous menu.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !title->menu()->isVisible(); }, 2000));
    }
    // The set holds a repeated letter once, so five entries mean five menus with five different
    // letters.
    EXPECT_EQ(keys.size(), 5);
}

// A window opened by Ctrl+N lies down and to the right of the one it came from, so the
// user sees it open; one that would leave the screen starts again at its top left.
TEST(GlypharyAppWindows, ANewWindowCascadesFromTheKeyWindow)
{
    App app;
    app.app.launch();
    QMainWindow& first = *app.window(0);
    app.app.lumbra().setPresentAssistant(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(&first) == nullptr; }, 2000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    const QRect available = first.screen()->availableGeometry();
    // The window is made small and put 10 pixels from the corner so that a copy of it further down
    // and to the right still fits on the screen.
    first.resize(640, 400);
    first.move(available.topLeft() + QPoint(10, 10));
    QTest::keyClick(first.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(testsupport::waitUntil([&] { return app.app.mainWindows().size() == 2; }, 2000));
    QMainWindow& second = *app.window(1);
    EXPECT_GT(second.pos().x(), first.pos().x());
    EXPECT_GT(second.pos().y(), first.pos().y());
    // The step is the same in both directions. Its length is left open here, so changing the
    // cascade distance doesn't break the test.
    EXPECT_EQ(second.pos().x() - first.pos().x(), second.pos().y() - first.pos().y());
    EXPECT_EQ(second.size(), first.size());

    // The next window cascades from the key window, so the second one has to be active before
    // Ctrl+N is pressed again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    // From here a further step can't fit: the window is 640 wide but starts about 100 pixels
    // before the right edge. The third window therefore has to start at the top left of the
    // available area.
    second.move(available.right() - 100, available.bottom() - 100);
    QTest::keyClick(second.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(testsupport::waitUntil([&] { return app.app.mainWindows().size() == 3; }, 2000));
    EXPECT_EQ(app.window(2)->pos(), available.topLeft());
}

TEST(GlypharyAppWindows, TheMenusCarryTheLinuxShortcuts)
{
    App app;
    app.app.launch();
    QMainWindow& window = *app.window(0);
    // Pairs a menu item's object name with the key sequence it must carry.
    struct Case {
        const char* action;
        QKeySequence shortcut;
    };
    const std::vector<Case> cases{
        {"newWindow", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"closeWindow", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"settings", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"search", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"searchAll", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F)},
    };
    for (const Case& test : cases) {
        QAction* action = menuAction(window, test.action);
        // The assertion names the item and stops the test, because the lines after it dereference
        // the action.
        ASSERT_TRUE(action) << test.action;
        EXPECT_EQ(action->shortcut(), test.shortcut) << test.action;
        // A text holding "not_localized" is the mark of a string without a translation; the other
        // localization checks look for it too.
        EXPECT_FALSE(action->text().contains("not_localized")) << test.action;
    }
    EXPECT_TRUE(menuAction(window, "search")->text().endsWith(ostrel::smartEllipsis()));
    EXPECT_TRUE(menuAction(window, "acknowledgements")) << "the bundle has an acknowledgements text";
}

namespace {

// Brings the window up and waits until it takes the keyboard.
bool activated(QWidget* window)
{
    // Null counts as not activated, so callers can pass settingsWindow() or aboutWindow() directly
    // and let their ASSERT_TRUE report a window that didn't open.
    if (!window) return false;
    // activateWindow() is just a request to the window system. The change arrives later as an
    // event, hence the polling.
    window->activateWindow();
    return testsupport::waitUntil([window] { return QApplication::activeWindow() == window; });
}

} // namespace

// The View menu shows the results as a grid or a table and sizes the grid's items,
// by the keys Linux viewers use, in whatever widget of the window has the focus.
TEST(GlypharyAppWindows, TheViewMenuSwitchesTheDisplayModeAndTheItemSizeByKeys)
{
    App app;
    // This opens the window without launch(), and the test goes on without dismissing an assistant
    // first.
    app.app.newMainWindow();
    MacMainView* window = app.window(0);
    ASSERT_TRUE(activated(window));
    auto* slider = window->findChild<QSlider*>("gridSizeSlider");
    ASSERT_TRUE(slider);
    // Both widgets handle key presses themselves, the sidebar as an item view and the search field
    // as a text input. The menu's shortcuts have to win over that handling in both.
    for (QWidget* focus : {static_cast<QWidget*>(&window->sidebar()), static_cast<QWidget*>(&window->searchField())}) {
        focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(window->detail().displayMode(), glyphary::MacDetailView::DisplayMode::table) << "Ctrl+2";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        EXPECT_EQ(window->detail().displayMode(), glyphary::MacDetailView::DisplayMode::grid) << "Ctrl+1";
        // With a starting value s the slider goes to s - 1, s, s + 1 and, by the last Ctrl+minus,
        // back to s. The second round then starts where the first did, and a free step is needed
        // on both sides of s.
        const int size = slider->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(slider->value(), size - 1) << "Ctrl+-";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(slider->value(), size) << "Ctrl++";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(slider->value(), size + 1) << "Ctrl+= (the plus key without Shift)";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    }
    // The items carry the toolbar buttons' names, in every language.
    const std::vector<std::pair<const char*, const char*>> items{
        {"showAsGrid", "display_mode_grid"}, {"showAsTable", "display_mode_table"}, {"makeItemsLarger", "grid_larger"}, {"makeItemsSmaller", "grid_smaller"}};
    for (const auto& [name, key] : items) {
        QAction* item = menuAction(*window, name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->text(), ostrel::localized(QString::fromLatin1(key))) << name;
        for (const char* language : {"en", "de", "fr", "es", "it"}) {
            // The language is passed explicitly, so the translations are checked whatever language
            // the test runs in. A missing one shows up as an empty text, the key itself or the
            // not_localized mark.
            const QString text = ostrel::localized(QString::fromLatin1(key), ostrel::Corvale::LocalizationTable::common, nullptr, {}, QString::fromLatin1(language));
            EXPECT_FALSE(text.isEmpty() || text == QString::fromLatin1(key) || text.contains("not_localized")) << name << " " << language;
        }
    }
    app.closeAll();
}

// A first launch with fresh settings shows the launch assistant over the main
// window; going through it closes it and stores the consent.
TEST(GlypharyAppWindows, FirstLaunchShowsTheAssistantAndFinishingItStoresTheConsent)
{
    App app;
    app.app.launch();
    QMainWindow* window = app.app.mainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(window) != nullptr; }, 2000));
    lumbra::AssistantSheet* sheet = lumbra::AssistantSheet::shownOver(window);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // Saving a picture is optional: without the environment variable this block is skipped and the
    // test doesn't spend the extra 700 ms. grabWindow(0) takes the whole screen, so the sheet and
    // the window behind it are both in it.
    if (const QString dir = qEnvironmentVariable("GLYPHARY_SCREENSHOT_DIR"); !dir.isEmpty()) {
        testsupport::spin(700);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/first-launch.png");
    }
    // The steps have to come in this order, since each round presses the primary button of the
    // step the sheet shows at that moment.
    for (const char* page : {"welcomeStep", "termsStep", "privacyStep"}) {
        lumbra::MacAssistantStep* step = sheet->mainView()->currentStep();
        ASSERT_TRUE(step);
        ASSERT_EQ(step->objectName().toStdString(), std::string(page));
        // The button may be disabled when its step appears, and a click on a disabled button does
        // nothing, so the loop waits for it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return step->primaryButton()->isEnabled(); }, 1000));
        step->primaryButton()->click();
        testsupport::spin(10);
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(window) == nullptr; }, 1000));
    auto& defaults = platform::UserDefaults::standard();
    // boolValue() returns an optional, so this condition waits until both keys are stored and
    // doesn't look at their values. app.present.assistant is stored as false and still satisfies
    // it; the values are compared below.
    EXPECT_TRUE(testsupport::waitUntil([&] { return defaults.boolValue("app.analytics.consent") && defaults.boolValue("app.present.assistant"); }, 2000));
    EXPECT_EQ(defaults.boolValue("app.terms.consent"), std::optional<bool>(true));
    EXPECT_EQ(defaults.boolValue("app.analytics.consent"), std::optional<bool>(true));
    EXPECT_EQ(defaults.boolValue("app.present.assistant"), std::optional<bool>(false));
}


// The launch assistant holds back the main window's keys while it is open, but
// Ctrl+Q pressed on it still quits the application.
TEST(GlypharyAppWindows, CtrlQOnTheLaunchAssistantQuits)
{
    App app;
    app.app.launch();
    QMainWindow* window = app.app.mainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(window) != nullptr; }, 2000));
    // A QPointer turns null when the sheet is destroyed, so the delayed lambda below reads a valid
    // pointer or null.
    QPointer<lumbra::AssistantSheet> sheet = lumbra::AssistantSheet::shownOver(window);
    ASSERT_TRUE(activated(sheet));
    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // quit() has no effect before the event loop runs, so the key press is queued and delivered
    // once exec() has started. The sheet is the timer's context: if it goes away first, the key
    // isn't sent.
    QTimer::singleShot(0, sheet, [&] { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet.data(), Qt::Key_Q, Qt::ControlModifier); });
    QTimer guard;
    guard.setSingleShot(true);
    // If Ctrl+Q does nothing, exec() would run forever. After 3 seconds the guard ends it with 7,
    // which the comparison with 0 reports as a failure.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(3000);
    const bool quitOnLastClosed = QGuiApplication::quitOnLastWindowClosed();
    // With this flag on, closing the last window would also end exec() with 0 and could pass for
    // the shortcut's work. The flag belongs to the whole application, so the old value is restored
    // afterwards.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "Ctrl+Q on the assistant quits";
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
    EXPECT_EQ(quitting.count(), 1) << "the application's quit path ran";
    app.closeAll();
}

// With only the settings or about window open the user still reaches a main
// window: by the application's keys there, and by starting Glyphary again.
TEST(GlypharyAppWindows, TheSettingsAndAboutWindowsAnswerTheApplicationsKeys)
{
    for (const QString& identifier : {WindowHelper::Identifier::settings(), WindowHelper::Identifier::about()}) {
        SCOPED_TRACE(identifier.toStdString());
        App app;
        // The window is looked up again on each call because the test closes and reopens it
        // several times; a stored pointer would go stale at the first Ctrl+W.
        const auto window = [&] { return identifier == WindowHelper::Identifier::settings() ? app.app.settingsWindow() : app.app.aboutWindow(); };
        ASSERT_TRUE(app.app.openWindow(identifier));
        ASSERT_TRUE(activated(window()));
        // With no main window open, the keys below have to be answered from the settings or about
        // window itself.
        ASSERT_TRUE(app.app.mainWindows().isEmpty());

        QTest::keyClick(window(), Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(app.app.mainWindows().size(), 1) << "Ctrl+N opens a main window";

        // The main window opened by Ctrl+N may have taken the activation, so this window is
        // brought back before the next key.
        ASSERT_TRUE(activated(window()));
        QTest::keyClick(window(), Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_TRUE(app.app.settingsWindow()) << "Ctrl+, opens the settings";
        // In the settings round the settings window is the one already in use. In the about round
        // it is a second window, so its appearance is waited for.
        if (identifier == WindowHelper::Identifier::about()) {
            EXPECT_TRUE(testsupport::waitUntil([&] { return app.app.settingsWindow()->isVisible(); }));
        }

        ASSERT_TRUE(activated(window()));
        QTest::keyClick(window(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(testsupport::waitUntil([&] { return window() == nullptr; })) << "Ctrl+W closes it";

        // Reopening after Ctrl+W also shows that a closed window can be opened again under the
        // same identifier.
        ASSERT_TRUE(app.app.openWindow(identifier));
        ASSERT_TRUE(activated(window()));
        QTest::keyClick(window(), Qt::Key_Escape);
        EXPECT_TRUE(testsupport::waitUntil([&] { return window() == nullptr; })) << "Escape closes it";

        // Ctrl+Q ends the event loop.
        ASSERT_TRUE(app.app.openWindow(identifier));
        ASSERT_TRUE(activated(window()));
        // The key press is queued for the loop that exec() starts. The lambda captures by
        // reference, which holds because exec() returns before these locals leave their scope.
        QTimer::singleShot(0, window(), [&] { QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(3000);
        const bool quitOnLastClosed = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "Ctrl+Q quits";
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastClosed);
        app.closeAll();
    }
}

TEST(GlypharyAppWindows, ALaunchWithoutAURLBringsUpAMainWindowOrOpensOne)
{
    App app;
    // A settings window alone doesn't count as a main window, so the empty open() that follows
    // still has to create one.
    ASSERT_TRUE(app.app.openWindow(WindowHelper::Identifier::settings()));
    ASSERT_TRUE(app.app.mainWindows().isEmpty());
    app.app.open({}); // a later launch hands over no URL
    ASSERT_EQ(app.app.mainWindows().size(), 1);
    QMainWindow* window = app.app.mainWindow();
    EXPECT_TRUE(window->isVisible());
    app.app.open({});
    EXPECT_EQ(app.app.mainWindows().size(), 1) << "an open main window comes up instead";
    EXPECT_TRUE(testsupport::waitUntil([&] { return QApplication::activeWindow() == window; }));
}

TEST(GlypharyAppWindows, TheAboutStarOpensTheStorePageAndRecordsTheVisit)
{
    App app;
    QStringList opened;
    // The handler collects the links and answers true, so nothing is opened outside the test. It
    // refers to the local list and has to be reset before that list is gone.
    platform::UrlOpener::setHandler([&](const QString& link) {
        opened << link;
        return true;
    });
    // The stores were cleared, so no visit is recorded yet; the check after the click then proves
    // that the click recorded it.
    ASSERT_FALSE(app.app.tamsel().appLastAppStorePresentationDate());
    ASSERT_TRUE(app.app.openWindow(WindowHelper::Identifier::about()));
    QWidget* about = app.app.aboutWindow();
    // The click is aimed at a position in the window, so the window has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    auto* star = about->findChild<QToolButton*>("reviewButton");
    ASSERT_TRUE(star);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(star);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Write a Review");
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    userinput::clickAt(star);
    platform::UrlOpener::resetHandler();
    EXPECT_EQ(opened, QStringList{*tamsel::StoreLinks::writeReviewURL(tamsel::AppIdentifier::Glyphary)});
    EXPECT_TRUE(app.app.tamsel().appLastAppStorePresentationDate()) << "the visit is recorded as the menu's item records it";
    // The about window is deleted while the application object it belongs to is still alive.
    delete about;
}

namespace {

// Reads the legal text from the source tree, whose path is compiled in. A file that can't be
// opened gives an empty string, which the caller has to reject, since every text starts with an
// empty string.
QString firstLineOf(const char* file)
{
    QFile text(QStringLiteral(GLYPHARY_SOURCE_DIR "/Resources/Glyphary/") + QString::fromLatin1(file));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readLine()).trimmed() : QString();
}

// Looks at visible sheets, because a sheet that was closed can remain a child of the window under
// the same object name. Null means that no sheet is showing, which callers use to wait for the
// closing.
lumbra::MacLegalSheetView* shownSheet(QMainWindow& window)
{
    for (auto* sheet : window.findChildren<QDialog*>("legalSheet"))
        if (sheet->isVisible()) return sheet->findChild<lumbra::MacLegalSheetView*>();
    return nullptr;
}

} // namespace

// Each Help item does its own work: the mails and store pages through the URL
// opener, the legal sheets with their own titles and texts, the about window.
TEST(GlypharyAppWindows, EveryHelpMenuItemDoesItsWork)
{
    App app;
    QStringList opened;
    platform::UrlOpener::setHandler([&](const QString& link) {
        opened << link;
        return true;
    });
    ASSERT_TRUE(app.app.openWindow(WindowHelper::Identifier::main()));
    QMainWindow& window = *app.app.mainWindow();

    // The second member is a prefix of the expected link. A mail link may go on after its subject,
    // so the comparison below uses startsWith.
    const struct {
        const char* item;
        QString opens;
    } links[] = {
        {"requestFeature", "mailto:glyphary-feature@glyphary.io?subject=Glyphary%20%E2%80%93%20Request%20a%20Feature"},
        {"reportProblem", "mailto:glyphary-support@glyphary.io?subject=Glyphary%20%E2%80%93%20Report%20a%20Problem"},
        {"writeReview", *tamsel::StoreLinks::writeReviewURL(tamsel::AppIdentifier::Glyphary)},
        {"moreApps", *tamsel::StoreLinks::developerPageURL("glyphary")},
    };
    for (const auto& link : links) {
        // Emptying the list before each item makes the size check mean that this one item opened
        // exactly one link.
        opened.clear();
        QAction* item = menuAction(window, link.item);
        ASSERT_TRUE(item) << link.item;
        item->trigger();
        ASSERT_EQ(opened.size(), 1) << link.item;
        EXPECT_TRUE(opened.first().startsWith(link.opens)) << link.item << ": " << opened.first().toStdString();
    }
    EXPECT_TRUE(app.app.tamsel().appLastAppStorePresentationDate()) << "the review visit is recorded";

    const struct {
        const char* item;
        lumbra::MacLegalSheetView::Kind kind;
        QString title;
        const char* file;
    } sheets[] = {
        {"termsOfUse", lumbra::MacLegalSheetView::Kind::termsOfUse, "Terms of Use", "terms.txt"},
        {"privacyPolicy", lumbra::MacLegalSheetView::Kind::privacyPolicy, "Privacy", "privacy.txt"},
        {"acknowledgements", lumbra::MacLegalSheetView::Kind::acknowledgements, "Acknowledgements", "acknowledgements.txt"},
    };
    for (const auto& sheet : sheets) {
        opened.clear();
        menuAction(window, sheet.item)->trigger();
        lumbra::MacLegalSheetView* view = nullptr;
        // The lambda stores what it finds in view, so the sheet that ended the wait is the one
        // examined below.
        ASSERT_TRUE(testsupport::waitUntil([&] { return (view = shownSheet(window)) != nullptr; })) << sheet.item;
        EXPECT_EQ(view->kind(), sheet.kind) << sheet.item;
        EXPECT_EQ(view->window()->windowTitle(), sheet.title) << sheet.item;
        ASSERT_TRUE(view->textView()) << sheet.item;
        const QString firstLine = firstLineOf(sheet.file);
        ASSERT_FALSE(firstLine.isEmpty()) << sheet.file;
        EXPECT_TRUE(view->textView()->toPlainText().startsWith(firstLine)) << sheet.item << ": " << view->textView()->toPlainText().left(60).toStdString();
        EXPECT_TRUE(opened.isEmpty()) << sheet.item << " shows its sheet instead of a page";
        view->doneButton()->click();
        // The next item's wait would find the old sheet if that were still visible, so its
        // disappearance is part of each round.
        ASSERT_TRUE(testsupport::waitUntil([&] { return shownSheet(window) == nullptr; })) << sheet.item;
    }

    ASSERT_FALSE(app.app.aboutWindow());
    menuAction(window, "about")->trigger();
    ASSERT_TRUE(app.app.aboutWindow());
    EXPECT_TRUE(app.app.aboutWindow()->isVisible());
    platform::UrlOpener::resetHandler();
}

// Find from the settings window goes to a main window's search field: a new one when none is open.
TEST(GlypharyAppWindows, FindFromTheSettingsWindowGoesToAMainWindowsSearchField)
{
    App app;
    ASSERT_TRUE(app.app.openWindow(WindowHelper::Identifier::settings()));
    // Round 0 starts without a main window and has to open one. Round 1 finds that window and has
    // to reuse it, so the count is 1 both times.
    for (int round = 0; round < 2; ++round) {
        // Activating the settings window takes the focus away from the search field, so in round 1
        // the focus check again depends on Ctrl+F.
        ASSERT_TRUE(activated(app.app.settingsWindow()));
        QTest::keyClick(app.app.settingsWindow(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(app.app.mainWindows().size(), 1) << "round " << round;
        MacMainView* window = app.window(0);
        EXPECT_TRUE(testsupport::waitUntil([&] { return window->searchField().hasFocus(); })) << "round " << round;
    }
}
