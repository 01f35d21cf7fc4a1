/*
 * Tests the main window as a user works with it: through keys, clicks, menus, the clipboard and
 * the accessible tree. The Window fixture builds a fixture model, a usage recorder and a shown
 * MacMainView around them; most input goes to the widgets, and results are read from navigation(),
 * detail() and the model. Searches and usage records are delayed by queuers, which the tests flush
 * to get the result at once. Context menus run their own event loop, so a timer set beforehand
 * picks the item and closes the menu. Layout, sound player and clipboard are shared by the
 * process, so tests set or clear them before relying on them.
 */
#include "BrowserTestSupport.h"

#include "Glyphary/Browser/EntityGridView.h"
#include "Glyphary/Browser/EntityTableView.h"
#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacDetailFetch.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Browser/MacSidebar.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Inspector/MacEntityItemContextMenus.h"
#include "Ostrel/Foundation/Corvale.h"
#include "Ostrel/Panels/CommandGroupItem.h"
#include "Ostrel/Panels/GridItemSizeClass.h"
#include "Ostrel/Panels/MacGridItemSizeVC.h"
#include "Platform/KeyValueFile.h"
#include "Platform/UserDefaults.h"
#include "Ostrel/Style/MacGridEmptyStateLabel.h"
#include "Ostrel/Style/SmartBadge.h"
#include "Ostrel/Style/StyledButton.h"
#include "Statistics/Tamsel.h"
#include "TestSupport.h"
#include "TextRecorder.h"
#include "Virelo/SoundPlayer.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QToolButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::EntityItemsModel;
using glyphary::MacDetailView;
using glyphary::MacMainView;

namespace {

// The order of the members matters: the view points at the model, the recorder and the switches,
// and as the last member it is destroyed before them.
struct Window {
    std::unique_ptr<glyphary::Model> model = browsertest::fixtureModel();
    // A real usage recorder on the test's fresh XDG folders (the defaults were just cleared with the model's stores).
    tamsel::Tamsel tamsel{std::nullopt};
    glyphary::DisplayedEntityValuesModel switches;
    std::unique_ptr<MacMainView> view;

    // With copyMenus the context menu offers the copy entries of the value switches, as in the application.
    explicit Window(bool copyMenus = false)
    {
        view = std::make_unique<MacMainView>(glyphary::BrowserEnvironment{model.get(), &tamsel, nullptr, copyMenus ? &switches : nullptr});
        // The unique_ptr owns the view. If close() also deleted it, the pointer would be left
        // dangling and the view deleted twice.
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // A short run of the event loop lets work queued during the showing finish before a test
        // takes its first reading.
        testsupport::spin(20);
    }
    // The views are looked up by object name in the window, so these accessors need the names
    // entityGrid and entityTable to stay as they are.
    glyphary::EntityGridView& grid() { return *view->findChild<glyphary::EntityGridView*>("entityGrid"); }
    glyphary::EntityTableView& table() { return *view->findChild<glyphary::EntityTableView*>("entityTable"); }
    // The code points of the row as the current results list it, such as "U+1F600"; a row without
    // them gives an empty string.
    QString joined(int row) { return view->detail().items().entity(row).joinedUnicodes().value_or(""); }
    // Types into the field without clearing it, so the text joins what is already there: after
    // "latin", typing " small letter e" searches for the whole phrase. Tests that want a new term
    // select or clear the field first.
    void search(const QString& text)
    {
        view->searchField().setFocus();
        // QTest::keyClicks knows ASCII only: other characters arrive as a keyboard layout sends them, as key text.
        for (const uint scalar : text.toUcs4()) {
            if (scalar < 0x80) QTest::keyClick(&view->searchField(), char(scalar));
            else QTest::sendKeyEvent(QTest::Click, &view->searchField(), Qt::Key_unknown, QString::fromUcs4(reinterpret_cast<const char32_t*>(&scalar), 1), Qt::NoModifier);
        }
        // The search normally waits for a pause in the typing. Flushing runs it now, so the caller
        // can check the results on its next line.
        view->navigation().searchQueuer().flush();
    }
};

} // namespace

TEST(MacMainView, TheKeyboardSearchesMovesToTheResultsAndCopies)
{
    Window window;
    window.view->beginSearchInteraction();
    EXPECT_TRUE(window.view->searchField().hasFocus());
    window.view->navigation().setSelectedGroup(EntityGroup::search);
    window.search("grinning");
    ASSERT_EQ(window.view->detail().resultCount(), 5);
    EXPECT_EQ(window.view->sidebar().count(EntityGroup::search), 5) << "the search row counts the results";

    // Down in the search field moves the focus to the results and selects the first one in the
    // same step.
    QTest::keyClick(&window.view->searchField(), Qt::Key_Down);
    EXPECT_TRUE(window.grid().hasFocus());
    ASSERT_TRUE(window.view->navigation().itemSelected());
    EXPECT_EQ(window.view->navigation().itemSelected()->joinedUnicodes(), "U+1F600");
    EXPECT_TRUE(window.grid().selectionModel()->isRowSelected(0, QModelIndex())) << "the first result is drawn selected";
    QTest::keyClick(&window.grid(), Qt::Key_Right);
    EXPECT_EQ(window.view->navigation().itemSelected()->joinedUnicodes(), "U+1F603");

    QApplication::clipboard()->clear();
    // Return copies the current cell, which is U+1F603 after the step to the right. Going back
    // left makes Ctrl+C copy a different glyph, so the two copies can be told apart.
    QTest::keyClick(&window.grid(), Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("😃"));
    QTest::keyClick(&window.grid(), Qt::Key_Left);
    QTest::keyClick(&window.grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("😀"));
    // Only the last copy of the burst is recorded, when the queuer's time comes.
    EXPECT_TRUE(window.model->frequentlyUsedItems().isEmpty());
    // Two copies were made, U+1F603 and then U+1F600. A single entry for the second shows that the
    // later copy replaced the waiting one.
    window.model->frequentlyUsedItemsQueuer().flush();
    ASSERT_EQ(window.model->frequentlyUsedItems().size(), 1);
    EXPECT_EQ(window.model->frequentlyUsedItems().first().joinedUnicodes, "U+1F600");

    // Escape clears the field and the term at once; the selection leaves with its results.
    window.view->searchField().setFocus();
    // No flush follows, so the checks below require Escape to bypass the delay of the search
    // queuer.
    QTest::keyClick(&window.view->searchField(), Qt::Key_Escape);
    EXPECT_EQ(window.view->searchField().text(), "");
    EXPECT_EQ(window.view->navigation().searchTerm(), "");
    // The search group shows nothing without a term, which is why the count drops to 0 and the
    // empty-state label appears.
    EXPECT_EQ(window.view->detail().resultCount(), 0);
    EXPECT_FALSE(window.view->navigation().itemSelected());
    auto* empty = window.view->findChild<ostrel::MacGridEmptyStateLabel*>("emptyStateLabel");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->caption(), glyphary::emptyStateTitle(EntityGroup::search));
}

namespace {

// Keeps the sounds a test's clicks would play instead of playing them.
class RecordingPlayer : public virelo::SoundPlayer {
public:
    // Both arguments are dropped, so copying in a test makes no noise and nothing about the sound
    // is kept.
    void play(const QString&, float) override {}
};

// Opens the context menu on a grid cell, as a right-click does, and triggers the item the chooser picks.
void chooseFromContextMenu(Window& window, const QModelIndex& cell, std::function<QAction*(QMenu&)> choose)
{
    struct Outcome {
        bool opened = false;
        bool chosen = false;
    };
    // The outcome is shared with the timer's lambda, so it stays valid even if the lambda runs
    // after this function has returned.
    auto outcome = std::make_shared<Outcome>();
    QTimer::singleShot(0, [outcome, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup the lambda leaves opened at false, and the expectation at the end
        // reports it.
        if (!menu) return;
        outcome->opened = true;
        if (QAction* action = choose(*menu)) {
            outcome->chosen = true;
            action->trigger();
        }
        // The menu is closed even if no item was chosen; otherwise the event sent below wouldn't
        // return.
        menu->close();
    });
    QWidget* viewport = window.grid().viewport();
    const QPoint position = window.grid().visualRect(cell).center();
    // The event needs the position twice, in the viewport's coordinates to find the cell and in
    // screen coordinates to place the menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, viewport->mapToGlobal(position));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(outcome->opened);
    EXPECT_TRUE(outcome->chosen);
}

// Compares the whole text of the menu's own entries and doesn't descend into submenus. Null means
// no entry has this text, which chooseFromContextMenu reports as nothing chosen.
QAction* actionTitled(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Runs the queued work the recorder counts on (its counters grow a moment after the call).
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(MacMainView, EveryCopyFromTheGridCountsOnePrimaryActionAndRecordsTheUseLater)
{
    virelo::SoundPlayer::setCurrent(std::make_shared<RecordingPlayer>());
    const QString grinning = QStringLiteral("😀");
    // One way to copy: copyMenus decides whether the window's context menu has the separate
    // entries, and copy performs the action on the given cell.
    struct Path {
        const char* name;
        bool copyMenus;
        std::function<void(Window&, const QModelIndex&)> copy;
    };
    // Six routes lead to the same copy, and each has to count the same. The routes that work by
    // key or by Edit > Copy ignore the cell argument and act on the current cell, which the loop
    // below sets.
    const std::vector<Path> paths{
        {"double-click", false,
         [](Window& w, const QModelIndex& cell) { QTest::mouseDClick(w.grid().viewport(), Qt::LeftButton, {}, w.grid().visualRect(cell).center()); }},
        {"Return", false, [](Window& w, const QModelIndex&) { QTest::keyClick(&w.grid(), Qt::Key_Return); }},
        {"Ctrl+C", false, [](Window& w, const QModelIndex&) { QTest::keyClick(&w.grid(), Qt::Key_C, Qt::ControlModifier); }},
        {"Edit > Copy", false, [](Window&, const QModelIndex&) { EXPECT_TRUE(ostrel::CommandGroupItem::sendAction("copy")); }},
        {"context menu, plain Copy", false,
         [](Window& w, const QModelIndex& cell) {
             chooseFromContextMenu(w, cell, [](QMenu& menu) { return actionTitled(menu, ostrel::localized("copy")); });
         }},
        {"context menu, Copy Symbol", true, [](Window& w, const QModelIndex& cell) {
             // The entries are built from the same item and switches that the menu uses. The first
             // one has to be the symbol, since its title is then looked up in the open menu.
             const auto entries = glyphary::MacEntityItemGeneralContextMenu::entries(*w.view->navigation().itemSelected(), w.switches);
             ASSERT_FALSE(entries.isEmpty());
             ASSERT_EQ(entries.first().copied, QStringLiteral("😀"));
             // The menu shows title and value as one text passed through menuText(), so the
             // expected text is composed in the same way.
             const QString title = glyphary::menuText(entries.first().title + entries.first().shown);
             chooseFromContextMenu(w, cell, [title](QMenu& menu) { return actionTitled(menu, title); });
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // A new window for each route also means a new model and cleared stores, so the list of
        // used items starts empty every time.
        Window window(path.copyMenus);
        window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
        int row = 0;
        while (row < window.view->detail().resultCount() && window.joined(row) != "U+1F600") ++row;
        // If the glyph weren't found, the loop above would stop at the result count, which is no
        // valid row.
        ASSERT_LT(row, window.view->detail().resultCount());
        const QModelIndex cell = window.grid().model()->index(row, 0);
        window.grid().setFocus();
        // Return, Ctrl+C and Edit > Copy act on the current cell, so it has to be set before the
        // route runs.
        window.grid().setCurrentIndex(cell);
        settle();
        // The counters are read after the selection has settled and later compared with these
        // values, so just the difference made by the copy is checked.
        const qint64 primary = window.tamsel.appPrimaryActions();
        const qint64 secondary = window.tamsel.appSecondaryActions();
        QApplication::clipboard()->clear();

        path.copy(window, cell);
        settle();
        EXPECT_EQ(QApplication::clipboard()->text(), grinning);
        EXPECT_EQ(window.tamsel.appPrimaryActions(), primary + 1) << "exactly one primary action";
        EXPECT_EQ(window.tamsel.appSecondaryActions(), secondary);
        // The use is recorded when the queuer's 1000 ms have passed, not before.
        EXPECT_TRUE(window.model->frequentlyUsedItems().isEmpty());
        // The use is waiting in the queuer while the list is still empty: copying alone doesn't
        // write it.
        EXPECT_TRUE(window.model->frequentlyUsedItemsQueuer().isPending());
        EXPECT_EQ(window.model->frequentlyUsedItemsQueuer().delay(), std::chrono::milliseconds(1000));
        window.model->frequentlyUsedItemsQueuer().flush();
        // One entry with a use count of 1 shows that the copy was recorded a single time.
        EXPECT_EQ(window.model->frequentlyUsedItems(), (QList<glyphary::FrequentlyUsedItem>{{"U+1F600", 1}}));
    }
    // Null takes the silent player out again, as it is set for the whole process and not for this
    // window.
    virelo::SoundPlayer::setCurrent(nullptr);
}

// Adding and removing both have to count as one secondary action and leave the primary counter
// alone, whether done by the heart or by the context menu.
TEST(MacMainView, TogglingAFavouriteCountsOneSecondaryAction)
{
    struct Path {
        const char* name;
        std::function<void(Window&, const QModelIndex&)> toggle;
    };
    const std::vector<Path> paths{
        {"the heart", [](Window& w, const QModelIndex& cell) {
             // The delegate knows where it draws the heart within a cell, so the click follows the
             // layout instead of using a fixed offset.
             const QPoint heart = w.grid().delegate().heartRect(w.grid().visualRect(cell)).center().toPoint();
             QTest::mouseClick(w.grid().viewport(), Qt::LeftButton, {}, heart);
         }},
        {"the context menu", [](Window& w, const QModelIndex& cell) {
             // The menu's entry changes with the state of the item, so the title is chosen from
             // the model just before the menu opens. joined(0) is the row of the cell that is
             // passed in.
             const bool favorite = w.model->favoriteItems().contains(w.joined(0));
             const QString title = ostrel::localized(favorite ? "remove_from_favorites" : "add_to_favorites");
             chooseFromContextMenu(w, cell, [title](QMenu& menu) { return actionTitled(menu, title); });
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Window window;
        window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
        const QModelIndex cell = window.grid().model()->index(0, 0);
        window.grid().setFocus();
        window.grid().setCurrentIndex(cell);
        settle();
        // The first toggle adds the item and the second removes it. Each round takes new starting
        // values for the counters, so both are checked on their own.
        for (const bool favorite : {true, false}) {
            const qint64 primary = window.tamsel.appPrimaryActions();
            const qint64 secondary = window.tamsel.appSecondaryActions();
            path.toggle(window, cell);
            settle();
            EXPECT_EQ(window.model->favoriteItems().contains(window.joined(0)), favorite);
            EXPECT_EQ(window.tamsel.appSecondaryActions(), secondary + 1);
            EXPECT_EQ(window.tamsel.appPrimaryActions(), primary);
        }
    }
}

TEST(MacMainView, TheSidebarListsTheGroupsWithCountsAndSelectsThem)
{
    Window window;
    auto& sidebar = window.view->sidebar();
    testsupport::spin(10);
    EXPECT_EQ(sidebar.count(EntityGroup::basicLatin), 128);
    EXPECT_EQ(sidebar.count(EntityGroup::glypharyEmojis), 12);
    // The accessible text combines title and count through SmartBadge, so the same text is built
    // here and the next line makes sure the number is in it.
    EXPECT_EQ(sidebar.indexOf(EntityGroup::basicLatin).data(Qt::AccessibleTextRole).toString(), ostrel::SmartBadge(128).accessibleName("Basic Latin"));
    EXPECT_TRUE(sidebar.indexOf(EntityGroup::basicLatin).data(Qt::AccessibleTextRole).toString().contains("128"));
    EXPECT_EQ(sidebar.indexOf(EntityGroup::favorites).data(Qt::AccessibleTextRole).toString(), glyphary::title(EntityGroup::favorites))
        << "no count at 0";
    EXPECT_FALSE(sidebar.indexOf(EntityGroup::arrows).isValid()) << "hidden collections are not listed";

    // Setting the current index is enough to switch the group; the results and the prompt of the
    // search field follow without further events.
    sidebar.setCurrentIndex(sidebar.indexOf(EntityGroup::glypharyEmojis));
    EXPECT_EQ(window.view->navigation().selectedGroup(), EntityGroup::glypharyEmojis);
    EXPECT_EQ(window.view->detail().resultCount(), 12);
    EXPECT_EQ(window.view->searchField().placeholderText(), glyphary::searchPrompt(EntityGroup::glypharyEmojis));

    // A group shown later gets its row in place, counted.
    auto list = window.model->displayedEntityGroups();
    // Makes a hidden group visible by adding an entry to the copied list. The model is told
    // through the setter, since changing the copy alone has no effect on it.
    list << glyphary::EntityGroupVisibility{glyphary::rawValue(EntityGroup::arrows), true};
    window.model->setDisplayedEntityGroups(list);
    EXPECT_EQ(sidebar.count(EntityGroup::arrows), 6);
    // Adding a row shifts the others, and the selection has to stay with its group and not with
    // the row number.
    EXPECT_EQ(window.view->navigation().selectedGroup(), EntityGroup::glypharyEmojis);
}

// A title too long for its row ends in an ellipsis before the row's count instead of running under it.
TEST(MacMainView, SidebarTitlesEndBeforeTheirCount)
{
    auto model = browsertest::fixtureModel({EntityGroup::basicLatin, EntityGroup::arrows, EntityGroup::glypharyEmojis});
    // Sidebar and navigation are built without a main window, so the test can choose the sidebar's
    // width freely.
    glyphary::MacNavigationVC navigation(*model);
    glyphary::MacSidebar sidebar(*model, navigation);
    // Without this the sidebar's own minimum width would stop the resize to 110 and no title would
    // be cut.
    sidebar.setMinimumWidth(0);
    sidebar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sidebar));
    testsupport::spin(10);
    const QList<EntityGroup> groups{EntityGroup::basicLatin, EntityGroup::arrows, EntityGroup::glypharyEmojis};
    for (const int width : {110, 320}) {
        SCOPED_TRACE(width);
        sidebar.resize(width, 400);
        testsupport::spin(10);
        // The recorder takes the place of a picture: it keeps each drawn text with its bounds,
        // which allows exact comparisons.
        browsertest::TextRecorder recorder(sidebar.size());
        sidebar.render(&recorder);
        int cut = 0;
        for (const EntityGroup group : groups) {
            const QModelIndex index = sidebar.indexOf(group);
            SCOPED_TRACE(glyphary::title(group).toStdString());
            ASSERT_GT(sidebar.count(group), 0);
            // visualRect() is relative to the viewport, while the recorded text is relative to the
            // whole sidebar. The rectangle is moved so that both use the same origin.
            const QRect row = sidebar.visualRect(index).translated(sidebar.viewport()->mapTo(&sidebar, QPoint(0, 0)));
            const QString count = ostrel::SmartBadge(sidebar.count(group)).formattedCount();
            std::optional<browsertest::TextRecorder::Run> title, badge;
            for (const auto& run : recorder.runs()) {
                // A text belongs to a row if its centre lies inside it. Of the texts in the row,
                // the one equal to the formatted count is the badge and the other is the title.
                if (!row.contains(run.bounds.center().toPoint())) continue;
                if (run.text == count) badge = run;
                else title = run;
            }
            ASSERT_TRUE(title && badge);
            const QString full = glyphary::title(group);
            if (title->text != full) {
                ++cut;
                EXPECT_TRUE(title->text.endsWith(QChar(0x2026))) << title->text.toStdString();
                // Without its last character, the ellipsis, a cut title has to be the beginning of
                // the full one.
                EXPECT_TRUE(full.startsWith(title->text.chopped(1))) << title->text.toStdString();
            }
            // The badge's capsule reaches 6 points beyond its digits.
            EXPECT_LE(title->bounds.right(), badge->bounds.left() - 6) << title->text.toStdString();
        }
        // Holds in both directions: at 110 at least one title has to be cut, and at 320 none may
        // be.
        EXPECT_EQ(cut > 0, width < 200) << "a narrow sidebar cuts its longer titles, a wide one none";
    }
}

TEST(MacMainView, FavouritesFromTheHeartTheTableAndTheirGroup)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    ASSERT_EQ(window.joined(0), "U+0023 U+FE0F U+20E3");
    const QRect slot = window.grid().visualRect(window.grid().model()->index(0, 0));
    // The heart is clicked where the delegate would draw it for the first cell, so the click tests
    // the heart and not the cell around it.
    const QPoint heart = window.grid().delegate().heartRect(slot).center().toPoint();
    QTest::mouseClick(window.grid().viewport(), Qt::LeftButton, {}, heart);
    EXPECT_EQ(window.model->favoriteItems(), QStringList{"U+0023 U+FE0F U+20E3"});
    EXPECT_EQ(window.view->sidebar().count(EntityGroup::favorites), 1);
    // The items model has to report the new state under its own role as well, since views read it
    // from there.
    EXPECT_TRUE(window.view->detail().items().data(window.view->detail().items().index(0, 0), EntityItemsModel::IsFavoriteRole).toBool());

    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
    auto& table = window.table();
    // Row 1 is used because row 0 is already a favourite; clicking there would remove it instead
    // of adding a second one.
    const QModelIndex favoriteCell = window.view->detail().items().index(1, EntityItemsModel::favoriteColumn);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(favoriteCell).center());
    EXPECT_EQ(window.model->favoriteItems().size(), 2);

    window.view->navigation().setSelectedGroup(EntityGroup::favorites);
    EXPECT_EQ(window.view->detail().resultCount(), 2);
    // Removing a favourite while its group is shown takes the row away at once, so the count goes
    // from 2 to 1 without another selection.
    window.view->detail().toggleFavorite(window.view->detail().items().entity(0));
    EXPECT_EQ(window.view->detail().resultCount(), 1) << "the favourites group follows the list";
}

TEST(MacMainView, TheTableCopiesItsCellsAndSortsByName)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
    auto& table = window.table();
    ASSERT_TRUE(table.isVisible());
    QApplication::clipboard()->clear();
    const QModelIndex codePoints = window.view->detail().items().index(0, EntityItemsModel::codePointsColumn);
    const QRect cell = table.visualRect(codePoints);
    // The click lands 12 pixels inside the left edge of the cell, at half its height, and copies
    // the code points as text.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 12, cell.center().y()));
    EXPECT_EQ(QApplication::clipboard()->text(), "U+0023 U+FE0F U+20E3");

    // Setting the indicator makes the header report a new sort order, just as a click on its title
    // would.
    table.horizontalHeader()->setSortIndicator(EntityItemsModel::nameColumn, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < window.view->detail().resultCount(); ++row) names << window.view->detail().items().entity(row).name().value_or("");
    QStringList sorted = names;
    // The names are sorted again without regard to case. Comparing the lists checks the whole
    // order, and the known first name guards against a list of empty strings.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(names.first(), "Beaming Face with Smiling Eyes");
}

TEST(MacMainView, DragCarriesTheGlyphAndCellsAreNamedForScreenReaders)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    auto& items = window.view->detail().items();
    // Stays at -1 if the glyph isn't among the results, which the assertion turns into a failure
    // before the value is used as a row.
    int grinning = -1;
    for (int row = 0; row < items.rowCount(); ++row)
        if (window.joined(row) == "U+1F600") grinning = row;
    ASSERT_GE(grinning, 0);
    // mimeData() hands a new object to its caller, so the unique_ptr takes ownership of it.
    std::unique_ptr<QMimeData> data(items.mimeData({items.index(grinning, 0)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("😀"));
    EXPECT_EQ(items.index(grinning, 0).data(Qt::AccessibleTextRole).toString(), "Grinning Face, U+1F600");
    EXPECT_TRUE(window.grid().dragEnabled());

    // What the accessibility bridge hands to a screen reader: the cell by its name and code points.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window.grid());
    ASSERT_TRUE(grid);
    QStringList names;
    for (int i = 0; i < grid->childCount(); ++i)
        if (QAccessibleInterface* cell = grid->child(i)) names << cell->text(QAccessible::Name);
    EXPECT_TRUE(names.contains("Grinning Face, U+1F600")) << names.join(" | ").toStdString();
    // One item per cell: the table's other columns are not read out as cells of the grid.
    EXPECT_EQ(names.count("Grinning Face, U+1F600"), 1) << names.join(" | ").toStdString();
    // The model has several columns for the table. One accessible child per row shows that the
    // grid offers its first column alone.
    EXPECT_EQ(grid->childCount(), items.rowCount());
    QAccessibleInterface* sidebar = QAccessible::queryAccessibleInterface(&window.view->sidebar());
    ASSERT_TRUE(sidebar);
    QStringList rows;
    for (int i = 0; i < sidebar->childCount(); ++i)
        if (QAccessibleInterface* row = sidebar->child(i)) rows << row->text(QAccessible::Name);
    EXPECT_TRUE(rows.contains(ostrel::SmartBadge(128).accessibleName("Basic Latin"))) << rows.join(" | ").toStdString();

    for (const char* name : {"displayModeGrid", "displayModeTable", "gridSmaller", "gridLarger", "inspectorToggle"}) {
        auto* action = window.view->findChild<QAction*>(name);
        ASSERT_TRUE(action) << name;
        EXPECT_FALSE(action->text().contains("not_localized")) << name;
    }
    EXPECT_FALSE(window.view->searchField().accessibleName().isEmpty());
}

namespace {

// Visible buttons of the accessible tree below `node` that a screen reader would announce without a name.
void collectUnnamedButtons(QAccessibleInterface* node, QStringList& unnamed)
{
    if (!node || node->state().invisible) return;
    const QAccessible::Role role = node->role();
    if ((role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton)
        && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        // Object name and class are noted so that a failure points to the widget. An accessible
        // node without an object appears as a question mark.
        unnamed << (object ? object->objectName() + "(" + object->metaObject()->className() + ")" : QStringLiteral("?"));
    }
    // The cells of lists, tables and trees are not visited; the drag test looks at the names of
    // grid cells and sidebar rows.
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree) return;
    for (int i = 0; i < node->childCount(); ++i) collectUnnamedButtons(node->child(i), unnamed);
}

} // namespace

TEST(MacMainView, EveryVisibleButtonHasAnAccessibleName)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    // setText() and a flush stand in for typing, since this test is about the buttons that appear
    // afterwards.
    window.view->searchField().setText("grin");
    window.view->navigation().searchQueuer().flush();
    window.view->detail().resultsView()->setFocus();
    // Down gives the results a selected item. The inspector then shows that item's buttons, which
    // also have to be covered by the walk below.
    QTest::keyClick(window.view->detail().resultsView(), Qt::Key_Down);
    testsupport::spin(20);
    ASSERT_TRUE(window.view->navigation().itemSelected());
    QStringList unnamed;
    collectUnnamedButtons(QAccessible::queryAccessibleInterface(window.view.get()), unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

TEST(MacMainView, TheLastClosedWindowsLayoutStartsTheNext)
{
    {
        // The first window lives in its own block so that it is closed and destroyed before the
        // next one is built.
        Window window;
        EXPECT_TRUE(window.view->inspector().isVisible());
        window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
        window.view->setShowsInspector(false);
        EXPECT_FALSE(window.view->inspector().isVisible());
        // Closing is what saves the layout for the next window, so it has to come after the
        // changes to display mode and inspector.
        window.view->close();
    }
    Window next;
    // The width is kept although the inspector was hidden when the window closed. Showing it again
    // below has to bring it back at 242.
    EXPECT_EQ(next.view->layout().inspectorWidth, 242);
    EXPECT_EQ(next.view->detail().displayMode(), MacDetailView::DisplayMode::table);
    EXPECT_FALSE(next.view->inspector().isVisible());
    next.view->setShowsInspector(true);
    testsupport::spin(10);
    EXPECT_EQ(next.view->inspector().width(), 242);
    // The closing changed the static layout, so it is reset to keep later tests from starting with
    // a table and no inspector.
    MacMainView::nextLayout() = {};
}

TEST(MacMainView, TabGoesSidebarResultsInspectorSearchFieldAndTheContextMenuCopies)
{
    Window window;
    QWidget* inspector = window.view->findChild<QWidget*>("inspector");
    QWidget* toolbar = window.view->findChild<QWidget*>("toolbar");
    // A letter shows the preview's Flat/3D segment and the 3D editor button.
    window.view->navigation().setSelectedGroup(EntityGroup::basicLatin);
    window.view->detail().focusResults();
    // The block starts with control characters, which have no 3D form. Right moves through the
    // cells until one has it, with a bound of 40 steps so that the loop ends in any case.
    for (int step = 0; step < 40 && !window.view->navigation().itemSelected()->canShowIn3D(); ++step) QTest::keyClick(&window.grid(), Qt::Key_Right);
    ASSERT_TRUE(window.view->navigation().itemSelected()->canShowIn3D());
    // The region each stop belongs to, named as the README's keyboard line names them.
    const auto region = [&](QWidget* focused) -> QString {
        if (!focused) return "none";
        if (focused == &window.view->sidebar()) return "sidebar";
        if (focused == &window.grid()) return "results";
        if (focused == &window.view->searchField()) return "search field";
        if (inspector->isAncestorOf(focused)) return "inspector";
        if (toolbar->isAncestorOf(focused)) return "toolbar";
        return focused->objectName();
    };
    window.view->sidebar().setFocus();
    QStringList regions{"sidebar"};
    // The sidebar is where the round starts and is therefore the first stop. The list keeps the
    // order of the stops for the walk backwards.
    QList<QWidget*> stops{&window.view->sidebar()};
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // Back at the sidebar the round is complete. The bound of 40 keeps a window with a broken
        // chain from holding the test forever.
        if (focused == &window.view->sidebar()) break;
        // A repeated widget other than the sidebar means that Tab is caught in a smaller circle
        // and the other regions can't be reached.
        ASSERT_FALSE(stops.contains(focused)) << "Tab came back to " << region(focused).toStdString() << " before the sidebar";
        stops << focused;
        // Stops in the same region in a row are noted once, so the list shows the order of the
        // regions and not the number of their controls.
        if (regions.last() != region(focused)) regions << region(focused);
    }
    EXPECT_EQ(regions, QStringList({"sidebar", "results", "inspector", "search field", "toolbar"}));
    // Every stop is a control that shows its focus, never the inspector's containers.
    for (QWidget* stop : stops) {
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(stop) || qobject_cast<QAbstractSlider*>(stop) || qobject_cast<QLineEdit*>(stop)
            || qobject_cast<QAbstractItemView*>(stop)) << "an invisible stop: " << stop->metaObject()->className() << " " << stop->objectName().toStdString();
    }
    // A toolbar button is known by the name of its action and other controls by their own object
    // name, so both are compared.
    const auto stopNamed = [&](const char* name) {
        return std::find_if(stops.begin(), stops.end(), [&](QWidget* stop) {
            const auto* button = qobject_cast<QToolButton*>(stop);
            return stop->objectName() == name || (button && button->defaultAction() && button->defaultAction()->objectName() == name);
        }) != stops.end();
    };
    for (const char* name : {"previewModeFlat", "arkit", "valueButton", "inspectorToggle", "displayModeGrid", "displayModeTable",
             "gridSmaller", "gridSizeSlider", "gridLarger"})
        EXPECT_TRUE(stopNamed(name)) << name << " is reached by Tab";
    // Shift+Tab walks the same stops backwards.
    QList<QWidget*> back;
    // From the sidebar the first step back reaches the last stop. With stops sidebar, a, b the
    // walk gives b, a, sidebar, and prepending turns this into sidebar, a, b again.
    for (qsizetype step = 0; step < stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(QApplication::focusWidget());
    }
    EXPECT_EQ(back, stops);

    // The preview's segment is one stop; Right and Left choose the other mode.
    auto* flat = window.view->findChild<QToolButton*>("previewModeFlat");
    auto* threeD = window.view->findChild<QToolButton*>("previewMode3D");
    while (QApplication::focusWidget() != flat && QApplication::focusWidget() != threeD) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), threeD);
    EXPECT_TRUE(threeD->isChecked());
    // The arrow key has to change the model as well as the checked button, because the preview
    // mode is kept there.
    EXPECT_EQ(window.model->glyphPreviewMode(), glyphary::Model::GlyphPreviewMode::threeDimensional);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), flat);
    EXPECT_EQ(window.model->glyphPreviewMode(), glyphary::Model::GlyphPreviewMode::flat);

    // Space presses the focused toolbar button.
    QWidget* tableButton = *std::find_if(stops.begin(), stops.end(), [](QWidget* stop) {
        auto* button = qobject_cast<QToolButton*>(stop);
        return button && button->defaultAction() && button->defaultAction()->objectName() == "displayModeTable";
    });
    while (QApplication::focusWidget() != tableButton) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The key is sent after Tab has reached the button, so the switch to the table is made
    // entirely from the keyboard.
    QTest::keyClick(tableButton, Qt::Key_Space);
    EXPECT_EQ(window.view->detail().displayMode(), MacDetailView::DisplayMode::table);

    // Arrows move the table's selection too.
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
    // focusResults() also selects the first row, which is why an item is already selected before
    // the first arrow key.
    window.view->detail().focusResults();
    EXPECT_TRUE(window.table().hasFocus());
    EXPECT_EQ(window.view->navigation().itemSelected()->joinedUnicodes(), window.joined(0));
    QTest::keyClick(&window.table(), Qt::Key_Down);
    EXPECT_EQ(window.view->navigation().itemSelected()->joinedUnicodes(), window.joined(1));

    // The context menu's plain Copy item, chosen from the keyboard.
    QApplication::clipboard()->clear();
    // The timer is set before the event is sent, since the open menu holds up the code below until
    // it is closed.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().first()->text(), ostrel::localized("copy"));
        menu->actions().first()->trigger();
        menu->close();
    });
    // This is the event a keyboard request causes. Its position is no real cell, so the menu has
    // to be about the current item, which is row 1 after the step down.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), window.view->detail().mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&window.view->detail(), &event);
    EXPECT_EQ(QApplication::clipboard()->text(), window.view->detail().items().entity(1).symbol().value_or("?"));
}

TEST(MacMainView, AFailedFetchIsLoggedAndShowsTheEmptyState)
{
    coretest::resetStores();
    // An existing but empty folder opens as a bundle, yet has none of the files the storage looks
    // for, so fetches fail later. The folder and the bundle outlive the model because they are
    // declared before it.
    QTemporaryDir emptyBundle;
    const auto bundle = platform::Bundle::open(emptyBundle.path());
    ASSERT_TRUE(bundle);
    auto environment = glyphary::Storage::defaultEnvironment();
    environment.bundle = &*bundle;
    // The default reaction to a storage that can't be set up is replaced by nothing, so the test
    // can go on and see how the window deals with it.
    environment.fatalError = [](const QString&, const char*, int) {};
    // The capture starts before the model is created, so messages from the setup are caught as
    // well as those from the fetch.
    testsupport::LogCapture capture;
    glyphary::Model model(std::make_unique<glyphary::Storage>(environment));
    MacMainView view(glyphary::BrowserEnvironment{&model});
    view.navigation().setSelectedGroup(EntityGroup::basicLatin);
    EXPECT_EQ(view.detail().resultCount(), 0);
    // The failure has to be logged as an error under the detail view's own category; an empty list
    // of results alone could also mean an empty group.
    EXPECT_FALSE(capture.lines("io.glyphary.app.MacDetailView", "error").isEmpty());
    view.show();
    auto* empty = view.findChild<ostrel::MacGridEmptyStateLabel*>("emptyStateLabel");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
}

// With nothing stored the window opens at the small size class; a stored class is restored.
TEST(MacMainView, TheGridSizeStartsSmallOrAsStored)
{
    Window window; // its model starts on cleared defaults
    // A missing value means that nothing is written to the defaults for this case.
    struct Case { std::optional<qint64> stored; ostrel::GridItemSizeClass expected; };
    // The case without a stored value has to come first, because the values written by later cases
    // remain. The classes run from -2 to 2, so 7 names none of them and falls back to small.
    const Case cases[] = {{std::nullopt, ostrel::GridItemSizeClass::small}, {2, ostrel::GridItemSizeClass::extraLarge},
        {-2, ostrel::GridItemSizeClass::extraSmall}, {7, ostrel::GridItemSizeClass::small}};
    for (const Case& c : cases) {
        if (c.stored) platform::UserDefaults::standard().set(QStringLiteral("grid.item.size"), *c.stored);
        // The stored size is read while a window is being built, so each case needs its own window
        // on the shared model.
        MacMainView view(glyphary::BrowserEnvironment{window.model.get(), &window.tamsel, nullptr, nullptr});
        const QString label = c.stored ? QString::number(*c.stored) : QStringLiteral("nothing stored");
        EXPECT_EQ(view.gridItemSize().gridItem(), c.expected) << label.toStdString();
        auto* slider = view.findChild<QSlider*>(QStringLiteral("gridSizeSlider"));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->value(), ostrel::rawValue(c.expected)) << label.toStdString();
    }
}

namespace {

// Replaces the search field's text as a paste from the clipboard does.
void pasteIntoSearchField(Window& window, const QString& text)
{
    QApplication::clipboard()->setText(text);
    window.view->searchField().setFocus();
    window.view->searchField().selectAll();
    QTest::keyClick(&window.view->searchField(), Qt::Key_V, Qt::ControlModifier);
    window.view->navigation().searchQueuer().flush();
}

} // namespace

// The character itself, typed or pasted, comes first: folding alone would make "é" an "e" among dozens.
TEST(MacMainView, ASearchForOneCharacterShowsThatCharacterFirst)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::search);
    window.search("e");
    // The result fills the limit, so more rows match than are shown. A character further down
    // would be cut off if it weren't brought to the front.
    ASSERT_EQ(window.view->detail().resultCount(), glyphary::MacDetailFetch::fetchLimit(glyphary::MacNavigationVC::intelArchitecture()))
        << "the fixture has many rows holding an e";
    EXPECT_NE(window.joined(0), "U+00E9");
    // Remembered for the last case, which has to return to this row after the other searches.
    const QString firstForE = window.joined(0);

    struct Case {
        const char* label;
        QString text;
        bool pasted;
        QString first;
    };
    // The cases run in this order on one window and each replaces the text of the one before. The
    // step from "e" to "é" leaves the folded term unchanged, so a search that reacts to a changed
    // term alone would miss it.
    const Case cases[] = {
        {"typed é after e: the same folded term, now led by é", QString::fromUtf8("é"), false, "U+00E9"},
        {"typed capital É", QString::fromUtf8("É"), false, "U+00C9"},
        {"pasted with spaces around", QString::fromUtf8(" é "), true, "U+00E9"},
        {"an emoji with a skin tone is one sequence", QString::fromUtf8("👍🏽"), true, "U+1F44D U+1F3FD"},
        {"a family of joined emoji is one sequence", QString::fromUtf8("👨‍👩‍👦"), true, "U+1F468 U+200D U+1F469 U+200D U+1F466"},
        {"a flag is one sequence", QString::fromUtf8("🇩🇪"), true, "U+1F1E9 U+1F1EA"},
        {"a letter already first stays first", "A", false, "U+0041"},
        {"back to e: the code-point order again", "e", false, firstForE},
    };
    for (const Case& c : cases) {
        if (c.pasted) {
            pasteIntoSearchField(window, c.text);
        } else {
            // Typed over the whole text, so "e" becomes "é" without passing through an empty field.
            window.view->searchField().selectAll();
            window.search(c.text);
        }
        // Makes sure that typing and pasting delivered the text unchanged, including the spaces
        // around it, before the results are judged.
        ASSERT_EQ(window.view->searchField().text(), c.text) << c.label;
        ASSERT_GT(window.view->detail().resultCount(), 0) << c.label;
        EXPECT_EQ(window.joined(0), c.first) << c.label;
        QStringList all;
        for (int row = 0; row < window.view->detail().resultCount(); ++row) all << window.joined(row);
        // The character also matches in the ordinary way. It has to be moved to the front and not
        // listed a second time.
        EXPECT_EQ(all.count(c.first), 1) << c.label << ": shown once";
        // The leading character counts towards the limit and isn't added on top of it.
        EXPECT_LE(all.size(), glyphary::MacDetailFetch::fetchLimit(glyphary::MacNavigationVC::intelArchitecture())) << c.label;
    }
    // The rest follow as before: after é come the folded term's rows in code-point order.
    window.view->searchField().clear();
    window.search(QString::fromUtf8("é"));
    // led holds what the window shows after é; plain holds what the same fetch gives without a
    // leading character.
    QStringList led, plain;
    for (int row = 1; row < window.view->detail().resultCount(); ++row) led << window.joined(row);
    // A copy of the window's own fetch is used, so group, term and limit are the same and the
    // cleared character is the single difference.
    glyphary::MacDetailFetch unled = window.view->detail().currentFetch();
    unled.character.clear();
    auto& context = window.model->storage().viewContext();
    for (const auto& row : context.fetch(unled.request(context)).rows())
        if (row.string("joinedUnicodes") != "U+00E9") plain << row.string("joinedUnicodes").value_or("");
    // With a limit of 128 that leaves 127 rows after é.
    EXPECT_EQ(led.size(), glyphary::MacDetailFetch::fetchLimit(glyphary::MacNavigationVC::intelArchitecture()) - 1) << "é and the others fill the limit";
    // plain can be longer than led because é itself may not have been within its limit, so it is
    // cut to the same length before the comparison.
    EXPECT_EQ(led, plain.mid(0, led.size()));
    // Two characters are a term like any other: "éa" lists what "ea" lists, in code-point order.
    const auto listed = [&](const QString& text) {
        window.view->searchField().clear();
        window.search(text);
        QStringList rows;
        for (int row = 0; row < window.view->detail().resultCount(); ++row) rows << window.joined(row);
        return rows;
    };
    const QStringList twoCharacters = listed(QString::fromUtf8("éa"));
    // With more than one character there is no leading character, so accents are folded and the
    // order stays by code point.
    EXPECT_TRUE(window.view->navigation().searchCharacter().isEmpty());
    ASSERT_FALSE(twoCharacters.isEmpty());
    EXPECT_EQ(twoCharacters, listed("ea"));
}

// A French name holds a narrow no-break space before its colon; the space bar finds it, and so does the pasted name.
TEST(MacMainView, ATypedSpaceFindsKeywordsWithNoBreakSpaces)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::search);
    // The text holds ordinary spaces and accents, as typed on a keyboard, and still has to find
    // the name written with a narrow no-break space.
    window.search(QString::fromUtf8("pouce vers le haut : peau légèrement"));
    ASSERT_EQ(window.view->detail().resultCount(), 1);
    EXPECT_EQ(window.joined(0), "U+1F44D U+1F3FD");
    // Pasted with the name's own narrow space and a no-break space: folded the same way.
    pasteIntoSearchField(window, QString::fromUtf8("Pouce vers le haut\u202F: peau\u00A0légèrement mate"));
    EXPECT_EQ(window.view->navigation().searchTerm(), "pouce vers le haut : peau legerement mate");
    ASSERT_EQ(window.view->detail().resultCount(), 1);
    EXPECT_EQ(window.joined(0), "U+1F44D U+1F3FD");
}

// A search that fills its fetch limit says it shows only the first results, to the eye and to a screen reader.
TEST(MacMainView, ASearchStoppedAtItsLimitSaysSo)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::search);
    const int limit = glyphary::MacDetailFetch::fetchLimit(glyphary::MacNavigationVC::intelArchitecture());
    auto* notice = window.view->findChild<QLabel*>("resultLimitNotice");
    ASSERT_TRUE(notice);
    // Nothing has been searched yet, so the notice has to start hidden.
    EXPECT_FALSE(notice->isVisible());
    window.search("latin");
    ASSERT_EQ(window.view->detail().resultCount(), limit);
    // The translated text has a placeholder for the number. Comparing it with the English sentence
    // also shows which language the test runs in.
    const QString expected = ostrel::localized("results_first_limit").arg(limit);
    EXPECT_EQ(expected, QString("First %1 results").arg(limit));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), expected);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window.grid());
    ASSERT_TRUE(grid);
    // The sentence is given as the description of the view, so a screen reader has it while the
    // focus is in the results and not on the label.
    EXPECT_EQ(grid->text(QAccessible::Description), expected);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(notice);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(QAccessible::Name), expected);
    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.table())->text(QAccessible::Description), expected);
    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::grid);

    // Fewer results: the notice leaves.
    window.search(" small letter e");
    ASSERT_GT(window.view->detail().resultCount(), 0);
    ASSERT_LT(window.view->detail().resultCount(), limit);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(grid->text(QAccessible::Description), "");
    // A block without a term shows all its rows and no notice, however many.
    window.view->searchField().clear();
    window.view->navigation().setSelectedGroup(EntityGroup::basicLatin);
    // 128 is also the limit without intel. The notice must stay away even so, since a group
    // without a term isn't limited.
    EXPECT_EQ(window.view->detail().resultCount(), 128);
    EXPECT_FALSE(notice->isVisible());
    for (const char* language : {"de", "fr", "it", "es"}) {
        // Each translation has to keep the %1, or the number could not be put in.
        const QString translated = ostrel::localized("results_first_limit", ostrel::Corvale::LocalizationTable::common, nullptr, {}, language);
        EXPECT_TRUE(translated.contains("%1") && translated != expected && !translated.contains("not_localized")) << language;
    }
}

// The Menu key and Shift+F10 open the current cell's menu at that cell, wherever the pointer is:
// the menu a right-click on the cell opens.
TEST(MacMainView, TheMenuKeyAndShiftF10OpenTheCurrentCellsMenu)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::glypharyEmojis);
    // What was seen of a menu while it was open. It has to be copied at that time, because the
    // menu is closed before the caller can look.
    struct Opened {
        QStringList titles;
        QPoint position;
        bool opened = false;
    };
    // Presses the key (or sends the right-click), notes the menu that opens and chooses Copy from it.
    auto open = [](std::function<void()> press) {
        auto opened = std::make_shared<Opened>();
        QTimer::singleShot(0, [opened] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            opened->opened = true;
            // Position and titles are read before Copy is triggered and the menu is closed.
            opened->position = menu->pos();
            for (QAction* action : menu->actions()) opened->titles << action->text();
            if (QAction* copy = actionTitled(*menu, ostrel::localized("copy"))) copy->trigger();
            menu->close();
        });
        press();
        return *opened;
    };
    for (const auto mode : {MacDetailView::DisplayMode::grid, MacDetailView::DisplayMode::table}) {
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            const std::string label = std::string(mode == MacDetailView::DisplayMode::grid ? "grid " : "table ") + (key == Qt::Key_Menu ? "Menu" : "Shift+F10");
            window.view->detail().setDisplayMode(mode);
            // The menus before took the window's activation with them.
            window.view->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.view.get())) << label;
            window.view->detail().focusResults();
            QAbstractItemView* view = window.view->detail().resultsView();
            ASSERT_TRUE(view && view->hasFocus()) << label;
            view->setCurrentIndex(view->model()->index(0, 0));
            // The grid lays its cells out side by side and the table in lines, so the key for the
            // next item differs. In both cases row 1 becomes current.
            QTest::keyClick(view, mode == MacDetailView::DisplayMode::grid ? Qt::Key_Right : Qt::Key_Down);
            const QModelIndex current = view->currentIndex();
            ASSERT_EQ(current.row(), 1) << label;
            // The pointer rests on another cell.
            QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());

            QApplication::clipboard()->clear();
            const Opened byKey = open([&] { QTest::keyClick(view, key, modifiers); });
            ASSERT_TRUE(byKey.opened) << label;
            // The menu opens at the centre of the current cell, converted from viewport to screen
            // coordinates.
            EXPECT_EQ(byKey.position, view->viewport()->mapToGlobal(view->visualRect(current).center())) << label;
            EXPECT_EQ(QApplication::clipboard()->text(), window.view->detail().items().entity(1).symbol().value_or("?")) << label;

            // The same cell is now right-clicked at its centre, and the list of titles has to be
            // the same as for the key.
            const Opened byMouse = open([&] {
                const QPoint at = view->visualRect(current).center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
                QApplication::sendEvent(view->viewport(), &event);
            });
            ASSERT_TRUE(byMouse.opened) << label;
            EXPECT_EQ(byKey.titles, byMouse.titles) << label;
        }
    }
    // A current cell scrolled out of sight is brought back, and the menu opens at it.
    window.view->navigation().setSelectedGroup(EntityGroup::basicLatin);
    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::grid);
    window.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.view.get()));
    window.view->detail().focusResults();
    QTest::keyClick(&window.grid(), Qt::Key_End);
    ASSERT_EQ(window.grid().currentIndex().row(), 127);
    window.grid().verticalScrollBar()->setValue(0);
    // Confirms that the scrolling moved the cell out of view; otherwise the checks below would
    // pass without any scrolling back.
    ASSERT_FALSE(window.grid().viewport()->rect().intersects(window.grid().visualRect(window.grid().currentIndex())));
    const Opened farAway = open([&] { QTest::keyClick(&window.grid(), Qt::Key_F10, Qt::ShiftModifier); });
    ASSERT_TRUE(farAway.opened);
    // The rectangle is asked for after the menu was opened, because the view has scrolled since
    // then and the earlier one would be out of date.
    const QRect cell = window.grid().visualRect(window.grid().currentIndex());
    EXPECT_TRUE(window.grid().viewport()->rect().contains(cell.center()));
    EXPECT_EQ(farAway.position, window.grid().viewport()->mapToGlobal(cell.center()));
    // Row 127 of the block is U+007F, so this is the character that Copy has to put on the
    // clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), "\x7f");

    // Other keys with F10 open nothing.
    window.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.view.get()));
    window.view->detail().focusResults();
    // F10 opens the menu together with Shift; with Ctrl it has to leave the menu closed.
    const Opened none = open([&] { QTest::keyClick(window.view->detail().resultsView(), Qt::Key_F10, Qt::ControlModifier); });
    EXPECT_FALSE(none.opened);
}

// The copy buttons of the inspector and of the table are named by what they copy and its label.
TEST(MacMainView, CopyButtonsAreNamedByTheirLabelAndValue)
{
    Window window;
    window.view->navigation().setSelectedGroup(EntityGroup::search);
    window.search("grinning face");
    ASSERT_GT(window.view->detail().resultCount(), 0);
    // The names checked below belong to this character, so it has to be the first result and the
    // one that focusResults() selects.
    ASSERT_EQ(window.joined(0), "U+1F600");
    window.view->detail().focusResults();
    testsupport::spin(10);
    QStringList names;
    for (auto* button : window.view->findChild<QWidget*>("inspector")->findChildren<ostrel::StyledButton*>("valueButton")) {
        // The inspector can hold value buttons that are hidden at the moment, and these are left
        // out of the list.
        if (!button->isVisibleTo(window.view.get())) continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(node);
        names << node->text(QAccessible::Name);
    }
    // The values are different spellings of one code point: hexadecimal 1F600 is 128512 in
    // decimal.
    for (const char* name : {"HTML Hex, &#x1F600;", "HTML Decimal, &#128512;", "Unicode, U+1F600", "Symbol, 😀", "Decimal, 128512"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name << " among " << names.join(" | ").toStdString();

    window.view->detail().setDisplayMode(MacDetailView::DisplayMode::table);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window.table());
    ASSERT_TRUE(table && table->tableInterface());
    // Reads the accessible name of a cell in the first row. A cell that isn't offered gives a
    // readable text instead of a null access.
    auto cellName = [&](int column) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
        return cell ? cell->text(QAccessible::Name) : QString("<no cell>");
    };
    EXPECT_EQ(cellName(EntityItemsModel::glyphColumn), "Grinning Face, U+1F600");
    EXPECT_EQ(cellName(EntityItemsModel::nameColumn), ostrel::localized("table_name") + ", Grinning Face");
    EXPECT_EQ(cellName(EntityItemsModel::codePointsColumn), ostrel::localized("table_code_points") + ", U+1F600");
    EXPECT_EQ(cellName(EntityItemsModel::decimalsColumn), ostrel::localized("table_decimals") + ", 128512");
}

// The grid size slider and a sidebar row, used just before quitting: the file holds
// both (they are written at once) and the next window starts from them.
TEST(MacMainView, GridSizeAndSidebarGroupChosenJustBeforeQuittingStartTheNextWindow)
{
    Window window;
    auto* slider = window.view->findChild<QSlider*>(QStringLiteral("gridSizeSlider"));
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    // End moves the slider to its maximum, the value 2, which is the extra large class.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(window.view->gridItemSize().gridItem(), ostrel::GridItemSizeClass::extraLarge);
    auto& sidebar = window.view->sidebar();
    const QRect row = sidebar.visualRect(sidebar.indexOf(EntityGroup::glypharyEmojis));
    // An empty rectangle would mean that the row isn't laid out, and the click would then land on
    // some other row.
    ASSERT_FALSE(row.isEmpty());
    QTest::mouseClick(sidebar.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(window.view->navigation().selectedGroup(), EntityGroup::glypharyEmojis);

    // Calls the signal directly, so the work connected to quitting runs before the next line while
    // the application itself goes on.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    // Reads the file from disk instead of asking UserDefaults, so a value that is held in memory
    // but not yet written makes the test fail.
    const platform::KeyValueFile file(platform::UserDefaults::standard().path());
    EXPECT_EQ(file.value(QStringLiteral("grid.item.size")), QVariant(qint64(2)));
    EXPECT_EQ(file.value(glyphary::MacNavigationVC::selectedGroupKey()), QVariant(qint64(glyphary::rawValue(EntityGroup::glypharyEmojis))));

    // The second window is built while the first still exists. It takes size and group from the
    // stored values and not from the first window.
    MacMainView next(glyphary::BrowserEnvironment{window.model.get(), &window.tamsel, nullptr, nullptr});
    EXPECT_EQ(next.gridItemSize().gridItem(), ostrel::GridItemSizeClass::extraLarge);
    EXPECT_EQ(next.findChild<QSlider*>(QStringLiteral("gridSizeSlider"))->value(), 2);
    EXPECT_EQ(next.navigation().selectedGroup(), EntityGroup::glypharyEmojis);
}
