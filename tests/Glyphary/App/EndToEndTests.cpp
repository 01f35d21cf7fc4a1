#include "TestSupport.h"

#include "Platform/KeyValueFile.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <pthread.h>
#include <gtest/gtest.h>

namespace {
QString program() { return QCoreApplication::applicationDirPath() + "/glyphary"; }

// A first launch's surroundings: every XDG folder fresh, inside one temporary folder.
struct FreshHome {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    FreshHome()
    {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = dir.path() + "/" + QString::fromLatin1(name).toLower();
            QDir().mkpath(path);
            environment.insert(name, path);
        }
        QFile::setPermissions(dir.path() + "/xdg_runtime_dir", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A usage count as the application stores it: eight bytes, little-endian.
    qint64 storedCount(const QString& key) const
    {
        const platform::KeyValueFile defaults(dir.path() + "/xdg_config_home/glyphary/glyphary.json");
        const QByteArray bytes = defaults.value(key).toByteArray();
        return bytes.size() == 8 ? qFromLittleEndian<qint64>(bytes.constData()) : -1;
    }
};

// Starts the application on the offscreen platform with the test's XDG folders (or the given ones).
void start(QProcess& process, const QStringList& arguments, const FreshHome* home = nullptr)
{
    auto environment = home ? home->environment : QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "io.glyphary.*.debug=true");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program(), arguments);
}
} // namespace

TEST(EndToEnd, ALaterLaunchHandsItsDeepLinkToTheRunningInstanceAndExits)
{
    QProcess first;
    start(first, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QByteArray output;
    auto read = [&] { output += first.readAll(); return output; };
    ASSERT_TRUE(testsupport::waitUntil([&] { return read().contains("AppDelegate applicationDidFinishLaunching"); }, 30000)) << output.constData();

    QProcess second;
    start(second, {"glyphary-widget://U%2B0041"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAll().contains("applicationDidFinishLaunching")) << "the second launch opened no window of its own";

    EXPECT_TRUE(testsupport::waitUntil([&] { return read().contains("Received Unicodes: 'U+0041'"); }, 10000)) << output.constData();
    EXPECT_TRUE(output.contains("AppDelegate application open urls (1)"));

    // A window identifier brings up the window and starts no search.
    QProcess third;
    start(third, {"glyphary://main.mac.window.group"});
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0);
    testsupport::spin(200);
    read();
    EXPECT_EQ(output.count("Received Unicodes"), 1);

    first.terminate();
    if (!first.waitForFinished(5000)) first.kill();
}

// A deep link counts a secondary action, written a second after the change;
// a quit by signal well before that must still write it.
TEST(EndToEnd, ASignalQuitsInOrderAndKeepsTheChangeOfTheMomentBefore)
{
    FreshHome home;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        QProcess app;
        start(app, {"glyphary-widget://U%2B0041"}, &home);
        ASSERT_TRUE(app.waitForStarted(5000));
        QByteArray output;
        ASSERT_TRUE(testsupport::waitUntil([&] { output += app.readAll(); return output.contains("didReceiveNotificationToIncrease"); }, 30000))
            << output.constData();
        testsupport::spin(20);
        ::kill(pid_t(app.processId()), signalNumber);
        ASSERT_TRUE(app.waitForFinished(10000));
        output += app.readAll();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << signalNumber << output.constData();
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_TRUE(output.contains("appWillTerminate")) << output.constData();
    }
    // Each launch read the count the one before had written, and added its own.
    EXPECT_EQ(home.storedCount("app.secondary.actions"), 3);
}

// A signal sent the moment the program starts, before its handlers could be in: the child
// starts with the signal blocked (a mask is inherited), so it is pending from the first
// instruction on, as one that comes in the first milliseconds of main is. It quits in
// order, with the change of the launch written.
TEST(EndToEnd, ASignalAtTheFirstMomentQuitsInOrder)
{
    FreshHome home;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        QProcess app;
        sigset_t blocked, previous;
        sigemptyset(&blocked);
        sigaddset(&blocked, signalNumber);
        ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
        start(app, {"glyphary-widget://U%2B0041"}, &home);
        const bool started = app.waitForStarted(5000);
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        ASSERT_TRUE(started);
        ::kill(pid_t(app.processId()), signalNumber);
        const bool finished = app.waitForFinished(30000);
        const QByteArray output = app.readAll();
        if (!finished) app.kill();
        ASSERT_TRUE(finished) << signalNumber << output.constData();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << signalNumber << output.constData();
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_TRUE(output.contains(QByteArray("Quitting on signal ") + QByteArray::number(signalNumber))) << output.constData();
        EXPECT_TRUE(output.contains("appWillTerminate")) << output.constData();
    }
    // Each launch's secondary action was written at the quit.
    EXPECT_EQ(home.storedCount("app.secondary.actions"), 3);
}

TEST(EndToEnd, TheDesktopEntryAndTheMetainfoFileCarryTheApplicationId)
{
    const QString id = QStringLiteral(GLYPHARY_BUNDLE_IDENTIFIER);
    EXPECT_EQ(QFileInfo(QStringLiteral(GLYPHARY_DESKTOP_FILE)).fileName(), id + ".desktop");
    QFile metainfo(QStringLiteral(GLYPHARY_METAINFO_FILE));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QMap<QString, QString> texts; // element name -> its first text
    QString releaseVersion;
    for (QXmlStreamReader xml(&metainfo); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == "release" && releaseVersion.isEmpty()) releaseVersion = xml.attributes().value("version").toString();
        if (QStringList{"id", "launchable", "image"}.contains(name) && !texts.contains(name)) texts.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    EXPECT_EQ(texts.value("id"), id);
    EXPECT_EQ(texts.value("launchable"), id + ".desktop");
    EXPECT_TRUE(texts.value("image").startsWith("https://"));
    EXPECT_FALSE(releaseVersion.isEmpty());
}

TEST(EndToEnd, TheDesktopEntryRegistersBothSchemes)
{
    QFile file(QStringLiteral(GLYPHARY_DESKTOP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList mime;
    QString exec;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("MimeType=")) mime = QString::fromUtf8(line.mid(9)).split(u';', Qt::SkipEmptyParts);
        if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
    }
    EXPECT_TRUE(mime.contains("x-scheme-handler/glyphary"));
    EXPECT_TRUE(mime.contains("x-scheme-handler/glyphary-widget"));
    EXPECT_TRUE(exec.endsWith("%U"));
}

namespace {
// Runs a helper program to its end and returns what it printed.
QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

// A user who went through the launch assistant before, so no sheet covers the window.
void skipAssistant(const QString& settingsFile)
{
    platform::KeyValueFile defaults(settingsFile);
    defaults.setValue("app.terms.consent", true);
    defaults.setValue("app.present.assistant", false);
}

// Starts the program on the X display in these surroundings and waits for its first
// window; the window's id, empty when none came. The program's output gathers in output.
QByteArray startOnDisplay(QProcess& app, QProcessEnvironment environment, QByteArray& output)
{
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("QT_LOGGING_RULES", "io.glyphary.*.debug=true");
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(program(), {});
    if (!app.waitForStarted(5000)) return {};
    if (!testsupport::waitUntil([&] { output += app.readAll(); return output.contains("AppDelegate applicationDidFinishLaunching"); }, 30000)) return {};
    const QString pid = QString::number(app.processId());
    QByteArray window;
    testsupport::waitUntil([&] {
        window = run("xdotool", {"search", "--onlyvisible", "--pid", pid}).trimmed().split('\n').value(0);
        return !window.isEmpty();
    }, 10000);
    return window;
}
} // namespace

// The first window draws without the libraries of features used later: sound, 3D and the
// network are loaded when first used, so none of them is mapped once the cells are painted.
TEST(EndToEnd, TheFirstWindowStartsWithoutTheLibrariesOfLaterFeatures)
{
    FreshHome home;
    // A later start: the launch assistant, whose welcome plays a sound, was finished before.
    {
        platform::KeyValueFile defaults(home.dir.path() + "/xdg_config_home/glyphary/glyphary.json");
        defaults.setValue("app.terms.consent", true);
        defaults.setValue("app.present.assistant", false);
    }
    // A region, so the window opens on a collection with cells (Basic Latin).
    home.environment.remove("LC_ALL");
    home.environment.remove("LC_MESSAGES");
    home.environment.insert("LANG", "en_US.UTF-8");
    QProcess app;
    start(app, {}, &home);
    ASSERT_TRUE(app.waitForStarted(5000));
    QByteArray output;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (output += app.readAll()).contains("First cells painted"); }, 30000)) << output.constData();
    testsupport::spin(500);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libQt6Multimedia", "libpulse", "libgst", "libQt6Network", "libQt6OpenGL", "libGLU", "libglyphary_"})
        EXPECT_FALSE(mapped.contains(library)) << library << " is mapped at start";
    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
}

// With the real catalogue on the X server: Ctrl+F, "grinning", Down, Return puts the
// first result's glyph on the clipboard, where another process reads it.
TEST(EndToEnd, TypingASearchAndReturnCopiesTheFirstResult)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server";
    for (const char* tool : {"xdotool", "xclip"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    skipAssistant(platform::UserDefaults::directory() + "/glyphary.json");
    QProcess app;
    QByteArray output;
    auto read = [&] { output += app.readAll(); return output; };
    const QByteArray window = startOnDisplay(app, QProcessEnvironment::systemEnvironment(), output);
    ASSERT_FALSE(window.isEmpty()) << output.constData();
    run("xdotool", {"windowactivate", "--sync", QString::fromLatin1(window)});
    run("xdotool", {"windowfocus", "--sync", QString::fromLatin1(window)});
    run("xdotool", {"key", "--clearmodifiers", "ctrl+f"});
    run("xdotool", {"type", "--delay", "20", "grinning"});
    ASSERT_TRUE(testsupport::waitUntil([&] { return read().contains("Search term: 'grinning'"); }, 10000)) << output.constData();
    testsupport::spin(200);
    run("xdotool", {"key", "Down"});
    run("xdotool", {"key", "Return"});
    QString clipboard;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        clipboard = QString::fromUtf8(run("xclip", {"-o", "-selection", "clipboard"}, 3000));
        return clipboard == QStringLiteral("😀");
    }, 10000)) << "clipboard: '" << clipboard.toStdString() << "'\n" << read().constData();

    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
}

// With only the settings window left, the user gets back to a main window by starting
// Glyphary again; Escape closes the settings window. Keys go to the real windows.
TEST(EndToEnd, WithOnlyTheSettingsOpenALaunchBringsBackAMainWindow)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    {
        platform::KeyValueFile defaults(platform::UserDefaults::directory() + "/glyphary.json");
        defaults.setValue("app.terms.consent", true);
        defaults.setValue("app.present.assistant", false);
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("QT_LOGGING_RULES", "io.glyphary.*.debug=true");
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(program(), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    QByteArray output;
    auto read = [&] { output += app.readAll(); return output; };
    ASSERT_TRUE(testsupport::waitUntil([&] { return read().contains("AppDelegate applicationDidFinishLaunching"); }, 30000)) << output.constData();

    const QString pid = QString::number(app.processId());
    const auto windows = [&](const QStringList& also = {}) {
        QList<QByteArray> ids = run("xdotool", QStringList{"search", "--onlyvisible", "--pid", pid} + also).trimmed().split('\n');
        ids.removeAll(QByteArray());
        return ids;
    };
    const auto press = [&](const QByteArray& window, const QString& keys) {
        run("xdotool", {"windowfocus", "--sync", QString::fromLatin1(window)});
        run("xdotool", {"key", "--clearmodifiers", keys});
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return windows().size() == 1; }, 10000));
    const QByteArray main = windows().first();
    press(main, "ctrl+comma");
    ASSERT_TRUE(testsupport::waitUntil([&] { return windows().size() == 2; }, 10000)) << "the settings window opens";
    press(main, "ctrl+w");
    ASSERT_TRUE(testsupport::waitUntil([&] { return windows().size() == 1 && windows().first() != main; }, 10000)) << "only the settings are left";
    const QByteArray settings = windows().first();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return windows().size() == 2; }, 10000)) << "a main window opens\n" << read().constData();

    press(settings, "Escape");
    EXPECT_TRUE(testsupport::waitUntil([&] { return windows().size() == 1 && windows().first() != settings; }, 10000)) << "Escape closes the settings";

    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
}

// The road of a user who changes a setting and logs out within its second: the
// real program on the X display, the appearance chosen in the settings window by
// keyboard, SIGTERM before the delayed write has run. The file holds the choice,
// and the next start shows it (one step further down is the next choice).
TEST(EndToEnd, ASettingChangedJustBeforeASignalIsWrittenAndReadAtTheNextStart)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    FreshHome home;
    const QString settingsFile = home.dir.path() + "/xdg_config_home/glyphary/glyphary.json";
    skipAssistant(settingsFile);
    const auto chooseNextAppearanceAndQuit = [&] {
        QProcess app;
        QByteArray output;
        auto read = [&] { output += app.readAll(); return output; };
        const QByteArray window = startOnDisplay(app, home.environment, output);
        ASSERT_FALSE(window.isEmpty()) << output.constData();
        const QString pid = QString::number(app.processId());
        run("xdotool", {"windowfocus", "--sync", QString::fromLatin1(window)});
        run("xdotool", {"key", "--clearmodifiers", "ctrl+comma"});
        ASSERT_TRUE(testsupport::waitUntil([&] { return run("xdotool", {"search", "--onlyvisible", "--pid", pid}).trimmed().split('\n').size() > 1; }, 10000));
        testsupport::spin(300);
        // From the pane's tab to the appearance menu, and one choice down.
        run("xdotool", {"key", "Tab"});
        run("xdotool", {"key", "Down"});
        testsupport::spin(100);
        ::kill(pid_t(app.processId()), SIGTERM);
        ASSERT_TRUE(app.waitForFinished(10000));
        read();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_TRUE(output.contains("Quitting on signal 15")) << output.constData();
    };
    chooseNextAppearanceAndQuit();
    EXPECT_EQ(platform::KeyValueFile(settingsFile).value("app.appearance"), QVariant(qint64(1))) << "Light, from System";
    chooseNextAppearanceAndQuit();
    EXPECT_EQ(platform::KeyValueFile(settingsFile).value("app.appearance"), QVariant(qint64(2))) << "Dark: the second start began at Light";
}
