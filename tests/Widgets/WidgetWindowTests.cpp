/*
 * Shows a real widget window, sends it mouse events and follows what comes out. A click passes
 * from the view to the URL opener, where a recording handler notes the URL and can hand it to a
 * separately launched application, whose log then proves that the code points arrived. The
 * opener's handler is shared by the whole process, so each test installs it for its own scope
 * only.
 */
#include "Platform/UrlOpener.h"
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Platform/WidgetHost/WidgetWindow.h"
#include "TestSupport.h"
#include "WidgetFixture.h"
#include "Widgets/Shared/Smilewick.h"
#include "Widgets/SmilewickExtension/SmilewickValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgettests;

namespace {
// Launches the application with a URL, as the desktop's opener does through the application's desktop entry.
struct ApplicationLauncher {
    // Declared before process, so the folder is deleted last, after the destructor has stopped the
    // application using it.
    QTemporaryDir home;
    QProcess process;
    QByteArray output;

    // Gives the application its own empty folders, so it neither reads nor changes the user's
    // settings and data. Returns without waiting for the process to start.
    void open(const QString& url)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = home.path() + "/" + QString::fromLatin1(name).toLower();
            QDir().mkpath(path);
            environment.insert(name, path);
        }
        // The XDG rules want the runtime folder open to its owner alone. The name is the
        // lower-cased variable name from the loop above, which has to create the folder first.
        QFile::setPermissions(home.path() + "/xdg_runtime_dir", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The click test finds out what the application received from its log, so debug output
        // must be on; merged channels bring it into read().
        environment.insert("QT_LOGGING_RULES", "io.glyphary.*.debug=true");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationDirPath() + "/glyphary", {url});
    }
    // readAll() empties the process's buffer, so the output is gathered here; a log line that
    // arrives in two parts is still found.
    const QByteArray& read() { return output += process.readAll(); }
    ~ApplicationLauncher()
    {
        process.terminate();
        // Asks the application to quit first and kills it only if it is still there after five
        // seconds.
        if (!process.waitForFinished(5000)) process.kill();
    }
};

struct RecordingOpener {
    QStringList opened;
    std::function<void(const QString&)> then;
    RecordingOpener()
    {
        // The handler holds a pointer to this object, so the destructor must take it out again.
        // Returning true reports the URL as opened.
        platform::UrlOpener::setHandler([this](const QString& url) {
            opened << url;
            if (then) then(url);
            return true;
        });
    }
    ~RecordingOpener() { platform::UrlOpener::resetHandler(); }
};
} // namespace

TEST(DayWidgetWindow, AClickOnTheWidgetOpensTheApplicationWithASearchForTheEntity)
{
    Container container;
    // A single row makes the pick certain. Its two code points put a space into the URL, and its
    // name avoids the word "Flag", which would keep it from being shown.
    ASSERT_TRUE(container.writeStore({{"Regional Indicators D and E", QString::fromUcs4(U"\U0001F1E9\U0001F1EA"), "U+1F1E9 U+1F1EA", 259}}));
    widgets::Smilewick<widgets::SMWKWidgetMacConfigIntent> day(widgets::smilewickValues(), container.environment());
    auto* view = day.makeEntryView();
    platform::WidgetWindow window(view, day.configuration(), platform::WidgetFamily::systemSmall, "Remove Widget");
    view->render();
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(170, 170));
    EXPECT_EQ(window.windowTitle(), "Emoji of the Day");

    // What the X server shows of the window, kept for a look.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(shown.size(), QSize(170, 170));
    EXPECT_NE(shown.pixel(85, 40), shown.pixel(85, 130)); // the gradient runs from the bottom up
    QDir().mkpath(GLYPHARY_BINARY_DIR "/test-screenshots");
    shown.save(GLYPHARY_BINARY_DIR "/test-screenshots/smilewick-window.png");

    ApplicationLauncher application;
    // Declared after the application that its callback refers to, so the handler is removed before
    // the application goes away.
    RecordingOpener opener;
    opener.then = [&](const QString& url) { application.open(url); };

    // A drag moves the widget and opens nothing.
    const QPoint start = window.pos();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(view, QPoint(100, 80));
    QTest::mouseMove(view, QPoint(110, 90));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(110, 90));
    EXPECT_TRUE(opener.opened.isEmpty());
    // Polled, since the window's new position may be known only some time after the mouse events.
    EXPECT_TRUE(testsupport::waitUntil([&] { return window.pos() != start; }, 3000)) << "the widget stayed in place";

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(85, 85));
    // The space between the code points is percent-encoded here, and the application's log below
    // shows it decoded again.
    ASSERT_EQ(opener.opened, QStringList{"glyphary-widget://U+1F1E9%20U+1F1EA"});
    ASSERT_TRUE(application.process.waitForStarted(5000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return application.read().contains("Received Unicodes: 'U+1F1E9 U+1F1EA'"); }, 30000))
        << application.output.constData();
}

TEST(DayWidgetWindow, AWidgetWithNothingToShowOpensNothing)
{
    Container container;
    // The store exists and can be read but has no rows, so the failure text comes from having
    // nothing to pick, not from a missing file.
    ASSERT_TRUE(container.writeStore({}));
    widgets::Smilewick<widgets::SMWKWidgetMacConfigIntent> day(widgets::smilewickValues(), container.environment());
    auto* view = day.makeEntryView();
    platform::WidgetWindow window(view, day.configuration(), platform::WidgetFamily::systemSmall, "Remove Widget");
    view->render();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RecordingOpener opener;
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(85, 85));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(view->failureText(), "Widget can not be displayed.");

    // Removing the widget closes its window and ends the program.
    int removed = 0;
    QObject::connect(&window, &platform::WidgetWindow::removed, [&] { ++removed; });
    // removed must be emitted before close() returns, as the count is checked without running the
    // event loop.
    window.close();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(window.isVisible());
}
