#include "BrowserTestSupport.h"

#include "Glyphary/Browser/MacMainView.h"
#include "Glyphary/Browser/MacNavigationVC.h"
#include "Glyphary/Core/GlypharyApp.h"
#include "Ostrel/Foundation/StringCoding.h"
#include "Ostrel/Windows/WindowHelper.h"
#include "Lumbra/AssistantSheet.h"
#include "Lumbra/MacAssistantMainView.h"
#include "Lumbra/MacAssistantStep.h"
#include "Platform/UserDefaults.h"
#include <QPushButton>
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <gtest/gtest.h>

using glyphary::EntityGroup;
using glyphary::GlypharyApp;
using glyphary::MacMainView;
using ostrel::WindowHelper;

namespace {

struct App {
    GlypharyApp app;
    App()
    {
        coretest::resetStores();
        app.setMainWindowFactory([](GlypharyApp& a) { return new MacMainView({&a.model(), nullptr, &a.lumbra(), &a.displayedEntitiyValuesModel()}); });
    }
    ~App() { MacMainView::nextLayout() = {}; }
    MacMainView* window(int index) { return qobject_cast<MacMainView*>(app.mainWindows().value(index)); }
    void closeAll()
    {
        for (QMainWindow* window : app.mainWindows()) delete window;
    }
};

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
    EXPECT_LE((first->geometry().center() - screen.center()).manhattanLength(), 2);

    // Opening the main identifier again brings the open window up; New Window adds one.
    app.app.openWindow(WindowHelper::Identifier::main());
    EXPECT_EQ(app.app.mainWindows().size(), 1);
    menuAction(*first, "newWindow")->trigger();
    EXPECT_EQ(app.app.mainWindows().size(), 2);
    EXPECT_NE(&app.window(0)->navigation(), &app.window(1)->navigation()) << "each window has its own navigation state";

    EXPECT_TRUE(app.app.openWindow(WindowHelper::Identifier::settings()));
    ASSERT_TRUE(app.app.settingsWindow());
    EXPECT_FALSE(app.app.settingsWindow()->windowTitle().isEmpty());
    EXPECT_TRUE(app.app.openWindow(WindowHelper::Identifier::about()));
    ASSERT_TRUE(app.app.aboutWindow());
    EXPECT_EQ(app.app.aboutWindow()->minimumSize(), app.app.aboutWindow()->maximumSize()) << "its size is its content's";
    EXPECT_FALSE(app.app.openWindow("nothing.like.this"));
}

TEST(GlypharyAppWindows, DeepLinksAndFindCommandsWithoutAWindowOpenOneFirst)
{
    App app;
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
    ASSERT_TRUE(testsupport::waitUntil([&] { return QApplication::activeWindow() == window; }));

    window->navigation().setSelectedGroup(EntityGroup::favorites);
    window->centralWidget()->setFocus();
    menuAction(*window, "search")->trigger();
    EXPECT_EQ(app.app.mainWindows().size(), 1) << "a key window is there";
    EXPECT_TRUE(window->searchField().hasFocus());
    EXPECT_EQ(window->navigation().selectedGroup(), EntityGroup::favorites) << "search keeps the group";
}

TEST(GlypharyAppWindows, TheMenusCarryTheLinuxShortcuts)
{
    App app;
    app.app.launch();
    QMainWindow& window = *app.window(0);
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
        ASSERT_TRUE(action) << test.action;
        EXPECT_EQ(action->shortcut(), test.shortcut) << test.action;
        EXPECT_FALSE(action->text().contains("not_localized")) << test.action;
    }
    EXPECT_TRUE(menuAction(window, "search")->text().endsWith(ostrel::smartEllipsis()));
    EXPECT_TRUE(menuAction(window, "acknowledgements")) << "the bundle has an acknowledgements text";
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
    if (const QString dir = qEnvironmentVariable("GLYPHARY_SCREENSHOT_DIR"); !dir.isEmpty()) {
        testsupport::spin(700);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/first-launch.png");
    }
    for (const char* page : {"welcomeStep", "termsStep", "privacyStep"}) {
        lumbra::MacAssistantStep* step = sheet->mainView()->currentStep();
        ASSERT_TRUE(step);
        ASSERT_EQ(step->objectName().toStdString(), std::string(page));
        ASSERT_TRUE(testsupport::waitUntil([&] { return step->primaryButton()->isEnabled(); }, 1000));
        step->primaryButton()->click();
        testsupport::spin(10);
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return lumbra::AssistantSheet::shownOver(window) == nullptr; }, 1000));
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_TRUE(testsupport::waitUntil([&] { return defaults.boolValue("app.analytics.consent") && defaults.boolValue("app.present.assistant"); }, 2000));
    EXPECT_EQ(defaults.boolValue("app.terms.consent"), std::optional<bool>(true));
    EXPECT_EQ(defaults.boolValue("app.analytics.consent"), std::optional<bool>(true));
    EXPECT_EQ(defaults.boolValue("app.present.assistant"), std::optional<bool>(false));
}
