#include "CoreTestSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/InstanceChannel.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "TestSupport.h"

#include <QFile>
#include <QLocalSocket>
#include <memory>
#include <vector>
#include <QTemporaryDir>
#include <thread>
#include <gtest/gtest.h>

using namespace glyphary;

TEST(DeepLinks, TheFirstUrlOfEitherSchemeBecomesASearchText)
{
    struct Case { QStringList urls; std::optional<QString> posted; };
    const Case cases[] = {
        {{"glyphary-widget://U%2B0041"}, "U+0041"},
        {{"glyphary-widget://U+1F468%20U+200D%20U+1F469"}, "U+1F468 U+200D U+1F469"},
        {{"glyphary-widget://U+0041", "glyphary-widget://U+0042"}, "U+0041"},
        {{"https://example.com/U+0041"}, std::nullopt},
        {{"GLYPHARY-WIDGET://U+0041"}, std::nullopt},
        {{"glyphary-widget://"}, ""},
        {{"glyphary-widget://%zz"}, std::nullopt},
        {{"glyphary-widget://%E2%82"}, std::nullopt},
        {{"glyphary-widget://%"}, std::nullopt},
        {{"glyphary-widget://aglyphary-widget://b"}, "ab"},
        {{"glyphary://about.mac.window.group"}, "about.mac.window.group"},
        {{"glyphary://settingsWindow"}, "settingsWindow"},
        {{"no scheme at all"}, std::nullopt},
        {{"glyphary-widget://U+0041 U+0042"}, std::nullopt},
        {{"glyphary-widget://%EF%BB%BFA"}, QString(QChar(0xFEFF)) + "A"},
        {{QString("glyphary-widget://") + QChar(0xFEFF) + "B"}, QString(QChar(0xFEFF)) + "B"},
        {{QString("glyphary-widget://A") + QChar(0xD800)}, std::nullopt},
        {{QString("glyphary-widget://") + QChar(0xDC00) + "A"}, std::nullopt},
        {{"glyphary-widget://%ED%A0%80"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        coretest::NotificationLog log;
        AppDelegate().application(c.urls);
        const QVariantList objects = log.objects(UniversalLinkCoordinator::didReceiveDeepLink());
        if (c.posted) {
            ASSERT_EQ(objects.size(), 1) << c.urls.value(0).toStdString();
            EXPECT_EQ(objects.first().toString(), *c.posted);
            EXPECT_EQ(log.count(coretest::secondaryAction), 1);
        } else {
            EXPECT_TRUE(objects.isEmpty()) << c.urls.value(0).toStdString();
            EXPECT_EQ(log.count(coretest::secondaryAction), 0);
        }
    }
}

TEST(DeepLinks, LogsHowFarItGot)
{
    testsupport::LogCapture capture;
    AppDelegate().application({"glyphary-widget://U%2B0041", "glyphary://x"});
    EXPECT_EQ(capture.lines("io.glyphary.app.GlypharyApp", "debug"),
        (QStringList{"AppDelegate application open urls (2)", "url.scheme: 'glyphary-widget'", "Received Unicodes: 'U+0041'"}));
}

TEST(InstanceChannel, ALaterLaunchHandsItsUrlsToTheRunningInstance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    InstanceChannel running(path);
    EXPECT_FALSE(running.sendToRunningInstance({"x"}, 200)) << "nobody listens yet";
    ASSERT_TRUE(running.listen());
    QStringList received;
    QObject::connect(&running, &InstanceChannel::urlsReceived, [&](const QStringList& urls) { received = urls; });

    InstanceChannel later(path);
    EXPECT_FALSE(later.listen()) << "a second instance does not take over";
    bool delivered = false;
    std::thread sender([&] { delivered = later.sendToRunningInstance({"glyphary-widget://U%2B0041", "glyphary://settingsWindow"}); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }));
    sender.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(received, (QStringList{"glyphary-widget://U%2B0041", "glyphary://settingsWindow"}));
}

TEST(InstanceChannel, MalformedMessagesAreDroppedAndAStaleSocketIsReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    {
        QLocalServer stale;
        ASSERT_TRUE(stale.listen(path));
        stale.close(); // leaves nothing; emulate a crash by making a plain file
    }
    QFile leftover(path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    InstanceChannel running(path);
    ASSERT_TRUE(running.listen());
    int received = 0;
    QObject::connect(&running, &InstanceChannel::urlsReceived, [&] { ++received; });
    QByteArray answer;
    std::thread sender([&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(2000)) return;
        socket.write("{\"not\":\"an array\"}\n");
        socket.waitForBytesWritten(2000);
        while (!socket.canReadLine() && socket.waitForReadyRead(2000)) {}
        answer = socket.readLine();
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !answer.isEmpty(); }));
    sender.join();
    EXPECT_EQ(answer, "error\n");
    EXPECT_EQ(received, 0);
}

TEST(InstanceChannel, IdleConnectionsAreClosedAndBoundedSoThatALaterLaunchStillGetsThrough)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    InstanceChannel running(path);
    running.setIdleTimeout(150);
    ASSERT_TRUE(running.listen());
    QStringList received;
    QObject::connect(&running, &InstanceChannel::urlsReceived, [&](const QStringList& urls) { received = urls; });

    testsupport::LogCapture capture;
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < InstanceChannel::maximumOpenConnections + 4; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(path);
        ASSERT_TRUE(idle.back()->waitForConnected(1000));
    }
    idle.front()->write("[\"glyphary://par"); // half a message, then nothing
    ASSERT_TRUE(testsupport::waitUntil([&] { return running.openConnections() == InstanceChannel::maximumOpenConnections; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return capture.contains("Refused connections from other launches"); }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return std::all_of(idle.begin(), idle.end(), [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
    })) << "every idle connection is closed";
    EXPECT_TRUE(testsupport::waitUntil([&] { return running.openConnections() == 0; }));
    EXPECT_TRUE(capture.contains("sent no message in time"));
    EXPECT_TRUE(QFile::exists(path));

    bool delivered = false;
    std::thread sender([&] { delivered = InstanceChannel(path).sendToRunningInstance({"glyphary-widget://U%2B0041"}); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }));
    sender.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(received, QStringList{"glyphary-widget://U%2B0041"});
}
