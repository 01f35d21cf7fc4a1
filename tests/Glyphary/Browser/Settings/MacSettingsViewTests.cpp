// The settings window: each pane's controls follow and change their settings,
// the collections rule and filter, the analytics decline alert, and the
// favourites export and import through answered dialogs.
#include "BrowserTestSupport.h"
#include "Glyphary/Browser/Settings/MacCollectionsSettingsView.h"
#include "Glyphary/Browser/Settings/MacFavoritesSettingsView.h"
#include "Glyphary/Browser/Settings/MacGeneralSettingsView.h"
#include "Glyphary/Browser/Settings/MacInspectorSettingsView.h"
#include "Glyphary/Browser/Settings/MacSettingsView.h"
#include "Glyphary/Browser/Settings/SettingsDialogs.h"
#include "Glyphary/Core/DisplayedEntityValuesModel.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Lumbra/AlertPresenter.h"
#include "Lumbra/DeclineAlert.h"
#include "Lumbra/Lumbra.h"
#include "TestSupport.h"
#include "UserInput.h"
#include "Virelo/AppSoundEffectsPreferenceVC.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Platform/AtomicFileWriter.h"
#include "Platform/Bundle.h"
#include "Platform/KeyValueFile.h"
#include "Platform/TypedValue.h"
#include "Platform/UserDefaults.h"
#include "Platform/UrlOpener.h"
#include "Statistics/BundleInfo.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using glyphary::DisplayedEntityValuesModel;
using glyphary::EntityGroup;
using glyphary::EntityGroupVisibility;
using glyphary::MacCollectionsSettingsView;
using glyphary::MacSettingsView;

namespace {

// Stands in for the file dialogs and alerts: it answers at once with a prepared path and records
// what it was asked, so no test has to drive a real dialog.
class AnsweringDialogs : public glyphary::SettingsDialogs {
public:
    std::optional<QString> saveFileName(QWidget*, const QString& suggestedPath) override
    {
        suggested = suggestedPath;
        return path;
    }
    std::optional<QString> openFileName(QWidget*, const QString& folder) override
    {
        directory = folder;
        return path;
    }
    void showAlert(QWidget*, const QString& message, const QString& informativeText) override { alerts << message + " | " + informativeText; }
    // One answer serves both saving and opening, which lets a test export and then import the same
    // file. No value, the initial state, means that the user cancelled.
    std::optional<QString> path;
    QString suggested;
    QString directory;
    QStringList alerts;
};

// Completes inside present(), so by the time a click on the consent box returns, the question has
// been asked and answered.
class AnsweringPresenter : public lumbra::AlertPresenter {
public:
    void present(const lumbra::DeclineAlert& alert, QWidget*, std::function<void(int)> completion) override
    {
        shown << alert.messageText();
        completion(answer);
    }
    QStringList shown;
    // The index of the button pressed. The initial 0 is the first one, which declines.
    int answer = 0;
};

// The path of a file just written with the bytes.
QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A window with everything it works on, and only Basic Latin displayed at the start. The order of
// the members matters: the view gets pointers to those above it, so it has to be built after them
// and destroyed before them.
struct Settings {
    std::unique_ptr<glyphary::Model> model = browsertest::fixtureModel({EntityGroup::basicLatin});
    DisplayedEntityValuesModel values;
    lumbra::Lumbra lumbra{glyphary::GlypharyApp::lumbraConfig()};
    virelo::AppSoundEffectsPreferenceVC sound{true, {}};
    // Shared with the view, so a test can change the answer and read the records while the window
    // is in use.
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    MacSettingsView view{{model.get(), &values, &lumbra, &sound, dialogs}};

    // The window shown on its Favorites pane.
    glyphary::MacFavoritesSettingsView* shownFavorites()
    {
        view.show();
        view.tabs()->setCurrentWidget(view.favorites());
        return view.favorites();
    }

    // A missing child fails the test with its name and null is returned; a fatal assertion cannot
    // be used in a function that returns a value.
    template <typename T>
    T* find(const char* name) const
    {
        T* child = view.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
};

} // namespace

TEST(MacSettingsView, FourPanesInOrderWithTheApplicationsName)
{
    Settings s;
    EXPECT_FALSE(s.view.windowTitle().isEmpty());
    ASSERT_EQ(s.view.tabs()->count(), 4);
    EXPECT_EQ(s.view.tabs()->widget(0), (QWidget*)s.view.general());
    EXPECT_EQ(s.view.tabs()->widget(1), (QWidget*)s.view.collections());
    EXPECT_EQ(s.view.tabs()->widget(2), (QWidget*)s.view.inspector());
    EXPECT_EQ(s.view.tabs()->widget(3), (QWidget*)s.view.favorites());
    // Every control a screen reader reaches has a name, and takes the keyboard.
    for (QWidget* control : s.view.findChildren<QWidget*>()) {
        // Only buttons, combo boxes and line edits are examined; labels and containers are passed
        // over.
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control)) continue;
        // A tab bar's scroll arrows are Qt's own and named by it.
        if (control->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(control->parentWidget())) continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className() << " " << control->objectName().toStdString();
        // A line edit's clear button is reached by Escape, not by Tab.
        if (qobject_cast<QLineEdit*>(control->parentWidget())) continue;
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << control->objectName().toStdString();
    }
}

// Screen readers list the window as a frame named for what it is.
TEST(MacSettingsView, TheWindowIsAFrameNamedSettings)
{
    Settings s;
    s.view.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.view);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    // The accessible name is asserted apart from the window title, which another test expects to
    // be the bundle's name.
    EXPECT_EQ(window->text(QAccessible::Name), "Settings");
}

TEST(MacSettingsView, GeneralPaneIsBoundBothWays)
{
    Settings s;
    auto* appearance = s.find<QComboBox>("appearance");
    ASSERT_EQ(appearance->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(appearance->itemIcon(i).isNull()) << i;
    // The index stands for a preference: 2 is dark and, as the reverse direction below shows, 1 is
    // light. A change in the order of the entries has to be matched by this mapping.
    appearance->setCurrentIndex(2);
    EXPECT_EQ(s.model->appColorSchemePreference(), ostrel::AppColorSchemePreference::dark);
    s.model->setAppColorSchemePreference(ostrel::AppColorSchemePreference::light);
    EXPECT_EQ(appearance->currentIndex(), 1);

    const struct {
        const char* name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    } toggles[] = {
        {"reduceVisualNoise", [&] { return s.model->appReduceVisualNoise(); }, [&](bool on) { s.model->setAppReduceVisualNoise(on); }},
        {"groupListShowsItemCount", [&] { return s.model->groupListShowsItemCount(); }, [&](bool on) { s.model->setGroupListShowsItemCount(on); }},
        {"soundEffects", [&] { return s.sound.soundEffectsEnabled(); }, [&](bool on) { s.sound.setSoundEffectsEnabled(on); }},
    };
    // The box is compared with its getter and not with a fixed value, so the test holds whatever
    // the initial setting is: first as built, then after a click on the box, then after a change
    // from outside.
    for (const auto& t : toggles) {
        auto* box = s.find<QCheckBox>(t.name);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isChecked(), t.get()) << t.name;
        box->click();
        EXPECT_EQ(box->isChecked(), t.get()) << t.name;
        t.set(!t.get());
        EXPECT_EQ(box->isChecked(), t.get()) << t.name;
    }
}

namespace {

// Shows the window and brings up a pane by a click on its tab.
void showPane(Settings& s, int index)
{
    // The window is shown by the first call only; later calls just change the tab. A failed
    // assertion here leaves this helper but not the test that called it.
    if (!s.view.isVisible()) {
        s.view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.view));
    }
    QTabBar* bar = s.view.tabs()->tabBar();
    // A real click on the tab is used instead of setting the index, so the tab bar's own mouse
    // handling is covered too.
    userinput::clickAt(bar, bar->tabRect(index).center());
    ASSERT_EQ(s.view.tabs()->currentIndex(), index);
}

// A click on the box and then one on the label each flip the stored setting, and the box shows it.
void expectBothClicksToggle(QCheckBox* box, const std::function<bool()>& stored, const std::string& name)
{
    // A box scrolled out of view cannot be hit by a click at its position, so each scroll area
    // around it is moved until it shows.
    for (QWidget* ancestor = box->parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(ancestor)) scroll->ensureWidgetVisible(box);
    // Lets the scrolling and layout take effect before the click positions are worked out.
    QCoreApplication::processEvents();
    // Both clicks are measured against this value. The second undoes the first, so the helper
    // leaves the setting as it found it.
    const bool before = stored();
    EXPECT_EQ(box->isChecked(), before) << name;
    userinput::clickAt(box, userinput::checkBoxIndicatorCentre(box));
    EXPECT_EQ(stored(), !before) << name << " (box)";
    EXPECT_EQ(box->isChecked(), !before) << name << " (box)";
    userinput::clickAt(box, userinput::checkBoxLabelCentre(box));
    EXPECT_EQ(stored(), before) << name << " (label)";
    EXPECT_EQ(box->isChecked(), before) << name << " (label)";
}

} // namespace

TEST(MacSettingsView, EveryPanesCheckBoxesAnswerTheMouseOnBoxAndLabel)
{
    Settings s;
    auto presenter = std::make_shared<AnsweringPresenter>();
    // The presenter keeps its initial answer of 0. Without an immediate answer, the click that
    // withdraws consent could not be checked straight after it.
    lumbra::AlertPresenter::setCurrent(presenter); // turning analytics off is declined at once
    s.view.resize(620, 560);

    showPane(s, 0);
    // Each control's object name is paired with a reader of the setting behind it, so a box that
    // changes only its own look would fail.
    const std::pair<const char*, std::function<bool()>> general[] = {
        {"reduceVisualNoise", [&] { return s.model->appReduceVisualNoise(); }},
        {"groupListShowsItemCount", [&] { return s.model->groupListShowsItemCount(); }},
        {"soundEffects", [&] { return s.sound.soundEffectsEnabled(); }},
        {"analyticsConsent", [&] { return s.lumbra.userDidAgreeToAnalytics(); }},
    };
    for (const auto& [name, stored] : general) expectBothClicksToggle(s.find<QCheckBox>(name), stored, name);

    showPane(s, 1);
    auto* collections = s.view.collections();
    // The group is captured by value because each reader belongs to one pass of the loop. The
    // collection rows far exceed the window's height, so this part depends on the scrolling in the
    // helper.
    for (EntityGroup group : glyphary::entityGroupCollectionGroups()) {
        expectBothClicksToggle(collections->toggle(group), [&, group] {
            return MacCollectionsSettingsView::isDisplayed(s.model->displayedEntityGroups(), group);
        }, glyphary::title(group).toStdString());
    }

    showPane(s, 2);
    auto* inspector = s.view.inspector();
    for (auto which : DisplayedEntityValuesModel::allSwitches()) {
        QCheckBox* box = inspector->toggle(which);
        expectBothClicksToggle(box, [&, which] { return s.values.value(which); }, box->objectName().toStdString());
    }

    // The favourites pane's buttons answer a click too (the dialogs are answered with a cancel).
    showPane(s, 3);
    userinput::clickAt(s.find<QPushButton>("exportFavorites"));
    // The path was never set, so the export is cancelled; a recorded suggestion proves that the
    // click got as far as the dialog.
    EXPECT_FALSE(s.dialogs->suggested.isEmpty());
    // The current presenter is shared by the whole process, so it is taken back before other tests
    // run.
    lumbra::AlertPresenter::setCurrent(nullptr);
}

TEST(MacSettingsView, TurningAnalyticsOffAsksAndTheFirstButtonDeclines)
{
    Settings s;
    auto presenter = std::make_shared<AnsweringPresenter>();
    lumbra::AlertPresenter::setCurrent(presenter);
    // Set through the model after the window was built, so the ticked box below also shows that
    // the pane follows the setting.
    s.lumbra.setUserDidAgreeToAnalytics(true);
    auto* box = s.find<QCheckBox>("analyticsConsent");
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(s.view.findChild<QWidget*>("analyticsFootnote"));

    presenter->answer = 1; // accept: the consent stays
    // The click itself unticks the box, so the pane has to tick it again once the answer keeps the
    // consent.
    box->click();
    EXPECT_EQ(presenter->shown.size(), 1);
    EXPECT_TRUE(s.lumbra.userDidAgreeToAnalytics());
    EXPECT_TRUE(box->isChecked());

    presenter->answer = 0; // decline
    box->click();
    EXPECT_EQ(presenter->shown.size(), 2);
    EXPECT_FALSE(s.lumbra.userDidAgreeToAnalytics());
    EXPECT_FALSE(box->isChecked());

    box->click(); // turning it on asks nothing
    EXPECT_EQ(presenter->shown.size(), 2);
    EXPECT_TRUE(s.lumbra.userDidAgreeToAnalytics());
    lumbra::AlertPresenter::setCurrent(nullptr);
}

TEST(MacSettingsView, CollectionsToggleFlipsTheFirstEntryOrAppendsOne)
{
    using V = EntityGroupVisibility;
    // 74 is arrows and 0 is Basic Latin, which appears twice with opposite flags; 300 belongs to
    // no group. Such lists have to survive a change without losing entries.
    const QList<V> list{{74, true}, {0, false}, {0, true}, {300, true}};
    // Only the first 0 entry changes. Hebrew (11) has no entry in the list, so two lines below it
    // is added at the end.
    EXPECT_EQ(MacCollectionsSettingsView::toggled(list, EntityGroup::basicLatin, true), (QList<V>{{74, true}, {0, true}, {0, true}, {300, true}}));
    EXPECT_EQ(MacCollectionsSettingsView::toggled(list, EntityGroup::arrows, false), (QList<V>{{74, false}, {0, false}, {0, true}, {300, true}}));
    EXPECT_EQ(MacCollectionsSettingsView::toggled(list, EntityGroup::hebrew, true), (list + QList<V>{{11, true}}));
    const auto hidden = MacCollectionsSettingsView::allSet(list, false);
    // Arrows and Basic Latin reuse their entries and the other 258 groups are appended: 4 + 258 =
    // 262.
    EXPECT_EQ(hidden.size(), 260 + 2); // one entry per group, the second 0 and the 300 kept
    EXPECT_EQ(hidden.value(3), (V{300, true}));
    // Basic Latin counts as hidden although its second entry still says true, so the first entry
    // is the one that decides.
    for (EntityGroup group : glyphary::entityGroupCollectionGroups()) EXPECT_FALSE(MacCollectionsSettingsView::isDisplayed(hidden, group));
}

TEST(MacSettingsView, CollectionsPaneShowsAndChangesTheVisibleGroups)
{
    Settings s;
    auto* pane = s.view.collections();
    // visibleGroups() tells which rows the filter lets through, not which groups are displayed:
    // all 260 are listed while only one is switched on.
    EXPECT_EQ(pane->visibleGroups().size(), 260);
    QCheckBox* latin = pane->toggle(EntityGroup::basicLatin);
    QCheckBox* hebrew = pane->toggle(EntityGroup::hebrew);
    ASSERT_TRUE(latin && hebrew);
    EXPECT_TRUE(latin->isChecked());
    EXPECT_FALSE(hebrew->isChecked());
    EXPECT_FALSE(hebrew->icon().isNull());
    hebrew->click();
    // Hebrew had no entry and counted as hidden, so ticking it appends one.
    EXPECT_EQ(s.model->displayedEntityGroups(), (QList<EntityGroupVisibility>{{0, true}, {11, true}}));
    latin->click();
    // Unticking keeps the entry in its place with the flag turned off; it does not remove it.
    EXPECT_EQ(s.model->displayedEntityGroups(), (QList<EntityGroupVisibility>{{0, false}, {11, true}}));
    // The list is replaced from outside. Hebrew has no entry any more, and its box has to fall
    // back to unticked.
    s.model->setDisplayedEntityGroups({{0, true}});
    EXPECT_TRUE(latin->isChecked());
    EXPECT_FALSE(hebrew->isChecked());

    s.find<QPushButton>("showAllCollections")->click();
    // The model is asked as well as the box, so the button has to change the stored list and not
    // only the ticks on screen.
    EXPECT_EQ(s.model->displayedEntityGroupsSortedByTitle().size(), 260);
    EXPECT_TRUE(hebrew->isChecked());
    s.find<QPushButton>("hideAllCollections")->click();
    EXPECT_TRUE(s.model->displayedEntityGroupsSortedByTitle().isEmpty());
    EXPECT_FALSE(latin->isChecked());
}

TEST(MacSettingsView, CollectionsFilterNarrowsTheRowsByTitle)
{
    Settings s;
    auto* pane = s.view.collections();
    // Blanks at the ends and the case of the letters are ignored, while the single space between
    // the words is part of the match.
    pane->filterField()->setText("  cjk unified  ");
    const auto groups = pane->visibleGroups();
    EXPECT_EQ(groups.size(), 5);
    for (EntityGroup group : groups) EXPECT_TRUE(glyphary::title(group).startsWith("CJK Unified Ideographs"));
    // An ampersand is matched as an ordinary character of the title, although Qt gives it a
    // special meaning in the text of a button.
    pane->filterField()->setText("&");
    EXPECT_TRUE(pane->visibleGroups().contains(EntityGroup::greekAndCoptic));
    pane->filterField()->setText("no such block");
    EXPECT_TRUE(pane->visibleGroups().isEmpty());
    // An empty filter brings back each of the rows, so narrowing must hide them and not discard
    // them.
    pane->filterField()->clear();
    EXPECT_EQ(pane->visibleGroups().size(), 260);
}

TEST(MacSettingsView, CollectionsCountTheCatalogueRows)
{
    Settings s;
    s.view.tabs()->setCurrentIndex(1);
    s.view.show();
    // The counts are checked only after the event loop has run, since they need not be there as
    // soon as the window is shown.
    QTest::qWait(0);
    testsupport::spin(50);
    auto* badge = s.view.collections()->toggle(EntityGroup::basicLatin);
    EXPECT_FALSE(badge->accessibleDescription().isEmpty());
    // The row's count is offered to screen readers as the box's description; "0" would mean that
    // no catalogue row was counted for Basic Latin.
    EXPECT_NE(badge->accessibleDescription(), "0");
}

TEST(MacSettingsView, InspectorPaneTogglesEachFormAndShowsExamples)
{
    Settings s;
    auto* pane = s.view.inspector();
    for (auto which : DisplayedEntityValuesModel::allSwitches()) {
        QCheckBox* box = pane->toggle(which);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), glyphary::MacInspectorSettingsView::label(which));
        EXPECT_EQ(box->isChecked(), s.values.value(which));
        // The change is made from the box first and then from the values model, so both directions
        // of the binding are covered for each switch.
        box->click();
        EXPECT_EQ(s.values.value(which), box->isChecked());
        s.values.setValue(which, !s.values.value(which));
        EXPECT_EQ(box->isChecked(), s.values.value(which));
        // The example is greyed out with its switch, so the pane shows which forms are in use.
        EXPECT_EQ(pane->exampleLabel(which)->isEnabled(), s.values.value(which));
    }
    using Switch = DisplayedEntityValuesModel::Switch;
    EXPECT_EQ(pane->toggle(Switch::displaysUTF8Encodings)->text(), "UTF-8");
    // The examples are those of the letter A, whose code point is U+0041.
    const QString unicodes = pane->exampleLabel(Switch::displaysUnicodes)->text();
    EXPECT_TRUE(unicodes.contains("U+0041")) << unicodes.toStdString();
    EXPECT_TRUE(pane->exampleLabel(Switch::displaysSymbol)->text().startsWith("A"));
}

// Without a documents folder the file dialogs start in the home folder, never in whatever
// folder Glyphary was started from (where a save would otherwise land).
TEST(MacSettingsView, FavoritesDialogsStartInAnExistingFolder)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // Set before the window is built and put back at the end, since the environment is shared with
    // the tests that follow.
    qputenv("HOME", home.path().toLocal8Bit());
    Settings s;
    s.shownFavorites();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.view));
    // Both dialogs are cancelled, so nothing is written and only the folder they were offered
    // counts.
    s.dialogs->path = std::nullopt;
    // The order matters: the second pass creates the folder, and the first one needs a home
    // without it.
    for (const bool withDocuments : {false, true}) {
        SCOPED_TRACE(withDocuments ? "with Documents" : "without Documents");
        if (withDocuments) {
            ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
        }
        const QString expected = QDir(home.path()).filePath(withDocuments ? "Documents" : "");
        userinput::clickAt(s.find<QPushButton>("exportFavorites"));
        // The save dialog gets a full file path, so its folder part is compared, while the open
        // dialog gets the folder itself. Both sides go through absolutePath(), so a trailing slash
        // makes no difference.
        EXPECT_EQ(QFileInfo(s.dialogs->suggested).absolutePath().toStdString(), QDir(expected).absolutePath().toStdString());
        userinput::clickAt(s.find<QPushButton>("importFavorites"));
        EXPECT_EQ(QDir(s.dialogs->directory).absolutePath().toStdString(), QDir(expected).absolutePath().toStdString());
    }
    qputenv("HOME", oldHome);
}

TEST(MacSettingsView, FavoritesExportAndImportRoundTrip)
{
    Settings s;
    QTemporaryDir dir;
    auto* pane = s.view.favorites();
    // Half past midnight on 5 March, two hours (7200 seconds) ahead of UTC, is 22:30 on 4 March in
    // UTC. The suggested name below carries the 4th, so the date is taken in UTC and not in local
    // time.
    pane->setNow([] { return QDateTime(QDate(2026, 3, 5), QTime(0, 30), QTimeZone(7200)); });
    s.model->setFavoriteItems({"U+1F600", "U+0041"});
    EXPECT_TRUE(pane->countLabel()->text().contains("2"));

    s.dialogs->path = dir.filePath("out.json");
    pane->exportFavorites();
    EXPECT_TRUE(s.dialogs->suggested.endsWith("/2026-03-04-glyphary-favorite-unicodes.json")) << s.dialogs->suggested.toStdString();
    EXPECT_TRUE(s.dialogs->alerts.isEmpty());

    s.model->setFavoriteItems({"U+0042", "U+0041"});
    coretest::NotificationLog log;
    // The exported file holds U+0041 and U+1F600. The first is already a favourite, so only the
    // second is added, behind the existing two.
    pane->importFavorites();
    EXPECT_EQ(s.model->favoriteItems(), (QStringList{"U+0042", "U+0041", "U+1F600"}));
    // An import that adds something posts one request to consider a review.
    EXPECT_EQ(log.count("notification.consider.review.request"), 1);
    EXPECT_TRUE(pane->countLabel()->text().contains("3"));

    // Nothing new: nothing written, nothing asked.
    pane->importFavorites();
    EXPECT_EQ(log.count("notification.consider.review.request"), 1);
    EXPECT_TRUE(s.dialogs->alerts.isEmpty());

    s.dialogs->path.reset(); // cancelled
    // The answer is now a cancel for both dialogs; that is a normal outcome and must not raise an
    // alert.
    pane->importFavorites();
    pane->exportFavorites();
    EXPECT_TRUE(s.dialogs->alerts.isEmpty());
}

TEST(MacSettingsView, ABadFileIsReportedAndChangesNothing)
{
    Settings s;
    QTemporaryDir dir;
    s.model->setFavoriteItems({"U+0041"});
    // Each file also holds the valid U+0042. It must not arrive either, because one bad entry
    // refuses the whole file.
    const std::pair<const char*, QByteArray> files[] = {
        {"number.json", R"(["U+0042", 66])"},
        {"object.json", R"({"a": "U+0042"})"},
        {"latin1.json", QByteArray("[\"U+0042\xE9\"]")},
        {"glyph.json", R"(["U+0042", "B"])"},
    };
    for (const auto& [name, bytes] : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the import, so that the buffered bytes are on disk when the pane reads the
        // file.
        file.close();
        s.dialogs->path = file.fileName();
        s.view.favorites()->importFavorites();
        EXPECT_EQ(s.model->favoriteItems(), QStringList{"U+0041"}) << name;
    }
    // One alert for each file, which the loop relies on further down when it takes the last alert
    // for the last file.
    ASSERT_EQ(s.dialogs->alerts.size(), 4);
    // This marker in an alert would mean that the text for that problem has no translation.
    for (const QString& alert : s.dialogs->alerts) EXPECT_FALSE(alert.contains("___not_localized")) << alert.toStdString();
    // The last file fails over the entry "B", and the alert quotes it so the user can find it.
    EXPECT_TRUE(s.dialogs->alerts.last().contains("\u201CB\u201D")) << s.dialogs->alerts.last().toStdString();

    // A failed export is reported the same way, as the fifth alert.
    s.dialogs->path = dir.filePath("no/such/folder/out.json");
    s.view.favorites()->exportFavorites();
    EXPECT_EQ(s.dialogs->alerts.size(), 5);
}

TEST(MacSettingsView, ExportAndImportSayInThePaneWhatTheyDid)
{
    Settings s;
    QTemporaryDir dir;
    auto* pane = s.shownFavorites();
    auto* exportButton = s.find<QPushButton>("exportFavorites");
    auto* importButton = s.find<QPushButton>("importFavorites");
    s.model->setFavoriteItems({"U+1F600", "U+0041"});
    // The message has no place in the pane until an export or import has something to say.
    EXPECT_FALSE(pane->messageLabel()->isVisible());

    s.dialogs->path = dir.filePath("out.json");
    QTest::mouseClick(exportButton, Qt::LeftButton, {}, exportButton->rect().center());
    EXPECT_TRUE(pane->messageLabel()->isVisible());
    EXPECT_EQ(pane->messageLabel()->text(), QString("Favorites exported: 2, to \u201C%1\u201D.").arg(dir.filePath("out.json")));

    // Three entries, one of them already a favourite, so the message below has to say 2: it counts
    // what was added, not what the file holds.
    s.dialogs->path = writtenFile(dir.filePath("more.json"), R"(["U+0041", "U+0042", "U+0043"])");
    QTest::mouseClick(importButton, Qt::LeftButton, {}, importButton->rect().center());
    EXPECT_EQ(pane->messageLabel()->text(), QString("Favorites added: 2, from \u201C%1\u201D.").arg(dir.filePath("more.json")));
    // The same file again adds nothing. That is told in the pane and not by an alert, since it is
    // no error.
    QTest::mouseClick(importButton, Qt::LeftButton, {}, importButton->rect().center());
    EXPECT_TRUE(pane->messageLabel()->text().contains("holds no favorites that are not here already")) << pane->messageLabel()->text().toStdString();
    EXPECT_TRUE(s.dialogs->alerts.isEmpty());

    // A full disk: the alert says why, the earlier file stays, the pane's last word goes.
    s.dialogs->path = dir.filePath("out.json");
    {
        // Limited to this block, so that only this one export meets the full disk.
        const platform::AtomicFileWriter::ScopedFailure fullDisk({platform::AtomicFileWriter::InjectedFailure::Kind::noSpaceAtFlush, 0});
        QTest::mouseClick(exportButton, Qt::LeftButton, {}, exportButton->rect().center());
    }
    ASSERT_EQ(s.dialogs->alerts.size(), 1);
    EXPECT_TRUE(s.dialogs->alerts.first().contains("No space left on device")) << s.dialogs->alerts.first().toStdString();
    // The old message spoke of a success, so it is hidden when the next action fails.
    EXPECT_FALSE(pane->messageLabel()->isVisible());
    QFile earlier(dir.filePath("out.json"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // There are four favourites by now, but the file still holds the two of the first export, so
    // the failed one neither replaced nor shortened it.
    EXPECT_EQ(earlier.readAll(), QByteArray(R"(["U+0041","U+1F600"])"));
}

TEST(MacSettingsView, FavoritesTheCatalogueDoesNotHoldAreCountedApartAndCanBeRemoved)
{
    Settings s;
    auto* pane = s.shownFavorites();
    auto* unknown = s.find<QLabel>("unknownFavoritesCount");
    auto* remove = s.find<QPushButton>("removeUnknownFavorites");
    // Both controls stay hidden as long as each favourite is in the catalogue.
    EXPECT_FALSE(unknown->isVisible());
    EXPECT_FALSE(remove->isVisible());
    // Imported from a file: valid texts that name no catalogue row.
    s.model->setFavoriteItems({"U+0041", "U+10FFFF", "U+E0001 U+0041"});
    // The main count leaves out the two texts the catalogue does not know; they are counted in the
    // label below instead.
    EXPECT_EQ(pane->countLabel()->text(), "Favorites: 1");
    ASSERT_TRUE(unknown->isVisible());
    EXPECT_EQ(unknown->text(), "Not in this catalogue: 2");
    // The tool tip names the entries, so the user can see what the button would remove.
    EXPECT_TRUE(unknown->toolTip().contains("U+10FFFF")) << unknown->toolTip().toStdString();
    ASSERT_TRUE(remove->isVisible());
    QTest::mouseClick(remove, Qt::LeftButton, {}, remove->rect().center());
    // Only the unknown entries go, which is why the main count is the same before and after.
    EXPECT_EQ(s.model->favoriteItems(), QStringList{"U+0041"});
    EXPECT_FALSE(unknown->isVisible());
    EXPECT_FALSE(remove->isVisible());
    EXPECT_EQ(pane->countLabel()->text(), "Favorites: 1");
}

TEST(MacSettingsView, AnImportThatWouldPassTheLimitIsRefusedAndSaysTheLimit)
{
    Settings s;
    QTemporaryDir dir;
    QStringList many;
    // One short of the limit, with distinct values from U+1000 upwards. Neither U+0041 nor U+0042
    // is among them, so the import would bring two new entries and pass the limit by one.
    for (int i = 0; i < glyphary::FavoritesFile::maximumEntryCount - 1; ++i) many << QStringLiteral("U+%1").arg(0x1000 + i, 4, 16).toUpper();
    s.model->setFavoriteItems(many);
    s.dialogs->path = writtenFile(dir.filePath("two.json"), R"(["U+0041", "U+0042"])");
    s.view.favorites()->importFavorites();
    // One place is still free, but the import is refused as a whole: adding only the first entry
    // would change the size.
    EXPECT_EQ(s.model->favoriteItems().size(), many.size());
    ASSERT_EQ(s.dialogs->alerts.size(), 1);
    // The number is formatted for the user's locale, so the expected text is made the same way and
    // not written out with a fixed separator.
    EXPECT_TRUE(s.dialogs->alerts.first().contains(QLocale().toString(10000))) << s.dialogs->alerts.first().toStdString();
}

TEST(MacSettingsView, HelpButtonOpensTheUnicodeVersionPage)
{
    Settings s;
    QStringList opened;
    // Takes the link in place of a browser and reports success, so nothing is opened during the
    // test.
    platform::UrlOpener::setHandler([&](const QString& link) {
        opened << link;
        return true;
    });
    auto* help = s.find<QAbstractButton>("unicodeVersionHelp");
    // The button is pressed from the keyboard: it takes the focus and then a space, so the test
    // also covers use without a mouse.
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    // The handler refers to a local list, so it has to be removed before the test ends.
    platform::UrlOpener::resetHandler();
    EXPECT_EQ(opened, QStringList{glyphary::Model::unicodeVersionURL()});
}

TEST(MacSettingsView, TheApplicationMakesItForTheSettingsIdentifier)
{
    // Clears what earlier tests stored before the application object is built.
    coretest::resetStores();
    glyphary::GlypharyApp app;
    app.setSettingsWindowFactory([](glyphary::GlypharyApp& a) {
        // The window works on the application's own model and preferences through plain pointers,
        // so it must not outlive the application.
        return new MacSettingsView({&a.model(), &a.displayedEntitiyValuesModel(), &a.lumbra(), &a.appSoundEffectsPreferenceVC(), nullptr});
    });
    ASSERT_TRUE(app.openWindow(ostrel::WindowHelper::Identifier::settings()));
    auto* window = qobject_cast<MacSettingsView*>(app.settingsWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), tamsel::bundleName(platform::Bundle::main()));
    // Opening the settings again succeeds and keeps the existing window; no second one is made.
    EXPECT_TRUE(app.openWindow(ostrel::WindowHelper::Identifier::settings()));
    EXPECT_EQ(app.settingsWindow(), window);
    // Deleted by the test while the application, declared earlier and destroyed later, still
    // exists.
    delete window;
}

namespace {
// The settings window of a later start: the stores as the last run left them.
struct RestartedSettings {
    // Built straight from the fixture storage with no choice of displayed groups, so that what the
    // boxes show comes from the stored settings.
    glyphary::Model model{coretest::fixtureStorage()};
    DisplayedEntityValuesModel values;
    lumbra::Lumbra lumbra{glyphary::GlypharyApp::lumbraConfig()};
    virelo::AppSoundEffectsPreferenceVC sound{true, {}};
    // Last, for the same reason as in Settings: it points at the members above.
    MacSettingsView view{{&model, &values, &lumbra, &sound, std::make_shared<AnsweringDialogs>()}};
};

// The centre of what a click toggles: the box and its label, not the empty rest of the row.
QPoint clickPoint(const QCheckBox& box)
{
    // The style option is filled in by hand because the check box's own method for it is
    // protected. Text, icon and icon size all go in, since the style derives the width of the
    // clickable area from them.
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    option.icon = box.icon();
    option.iconSize = box.iconSize();
    return box.style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, &box).center();
}

// What a new process reads from the settings file now.
QVariant storedNow(const QString& key) { return platform::KeyValueFile(platform::UserDefaults::standard().path()).value(key); }

// Three answers are possible: no value when the setting is absent or cannot be decoded, false when
// the list has no entry for Hebrew, and otherwise the flag of its first entry.
std::optional<bool> storedHebrew()
{
    const auto list = glyphary::Model::displayedEntityGroupsSetting.decoded(storedNow(glyphary::Model::displayedEntityGroupsKey()));
    // Two checks are needed because decoding yields an optional within an optional, and either
    // level can be empty.
    if (!list || !*list) return std::nullopt;
    for (const auto& entry : **list)
        if (entry.groupRawValue == glyphary::rawValue(EntityGroup::hebrew)) return entry.isDisplayed;
    return false;
}
} // namespace

// Every switch of the window, clicked at its centre, then the application quits at
// once (before the delayed write): the file holds the new state and the next start shows it.
TEST(MacSettingsView, ASwitchClickedJustBeforeQuittingIsShownAtTheNextStart)
{
    using Find = std::function<QCheckBox*(const MacSettingsView&)>;
    // The box is held as a way to find it and not as a pointer, because each row looks it up in
    // two different windows: the one clicked and the one of the next start.
    struct Row {
        std::string name;
        int pane;
        Find box;
        std::function<std::optional<bool>()> stored;
    };
    // For boxes that can be found by object name; the boxes of collections and value switches are
    // looked up through their panes.
    const auto named = [](const char* name) -> Find { return [name](const MacSettingsView& v) { return v.findChild<QCheckBox*>(name); }; };
    // Reads the file anew at each call, so the same reader can be used before and after the quit.
    const auto key = [](const QString& k) { return [k]() -> std::optional<bool> { return platform::asBool(storedNow(k)); }; };
    QList<Row> rows = {
        {"reduceVisualNoise", 0, named("reduceVisualNoise"), key("app.reduce.visual.noise")},
        {"groupListShowsItemCount", 0, named("groupListShowsItemCount"), key("group.list.shows.item.count")},
        {"soundEffects", 0, named("soundEffects"), key("app.sound.effects")},
        {"analyticsConsent", 0, named("analyticsConsent"), key("app.analytics.consent")},
        {"hebrew", 1, [](const MacSettingsView& v) { return v.collections()->toggle(EntityGroup::hebrew); }, storedHebrew},
    };
    // Each switch of the inspector pane gets its own row, named after its storage key; 2 is that
    // pane's tab.
    for (auto which : DisplayedEntityValuesModel::allSwitches())
        rows.append({DisplayedEntityValuesModel::key(which).toStdString(), 2,
            [which](const MacSettingsView& v) { return v.inspector()->toggle(which); }, key(DisplayedEntityValuesModel::key(which))});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Kept outside the block, because the window it is read from is gone by the time the next
        // start is compared with it.
        bool clicked = false;
        {
            // A fresh window for each row, destroyed at the end of the block, so that the next
            // start shares no live object with it.
            Settings s;
            s.view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.view));
            QTabBar* tabs = s.view.tabs()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(row.pane).center());
            ASSERT_EQ(s.view.tabs()->currentIndex(), row.pane);
            QCheckBox* box = row.box(s.view);
            ASSERT_TRUE(box);
            ASSERT_TRUE(box->isVisible());
            const bool before = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton, {}, clickPoint(*box));
            clicked = box->isChecked();
            // Without a real change the checks on the file would prove nothing, so the row stops
            // here if the click missed.
            ASSERT_NE(clicked, before);
            // The file may hold the old value or none at all; neither equals the new state. This
            // shows that the later match is due to the quit and not to an earlier write.
            EXPECT_NE(row.stored(), std::optional<bool>(clicked)) << "written only after its delay";
            // Raises the application's quit signal without ending the process. The direct
            // connection runs the connected handlers before the call returns, so the file can be
            // read on the next line.
            ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            EXPECT_EQ(row.stored(), std::optional<bool>(clicked)) << "the quit writes it";
        }
        RestartedSettings again;
        QCheckBox* box = row.box(again.view);
        ASSERT_TRUE(box);
        // Completes the path from the click through the file to a newly built window, where a key
        // written under one name and read under another would show.
        EXPECT_EQ(box->isChecked(), clicked);
    }
}
