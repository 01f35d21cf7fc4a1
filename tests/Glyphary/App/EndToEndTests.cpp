#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
QString program() { return QCoreApplication::applicationDirPath() + "/glyphary"; }

// Starts the application on the offscreen platform with the test's XDG folders.
void start(QProcess& process, const QStringList& arguments)
{
    auto environment = QProcessEnvironment::systemEnvironment();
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
