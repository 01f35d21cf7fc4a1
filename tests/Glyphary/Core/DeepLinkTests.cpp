/*
 * Checks the way a deep link takes from the command line of a later launch to a notification in
 * the running instance. The first tests hand URLs straight to AppDelegate and watch what it posts
 * and logs. The InstanceChannel tests then use real Unix sockets in a temporary directory: one
 * channel listens on the test's thread while a sender runs on a second one, because the listener's
 * events are handled only while waitUntil or spin runs. The later ones crowd the listener with
 * idle connections or cut a sender off, and expect its URLs to arrive all the same.
 */
#include "CoreTestSupport.h"
#include "Glyphary/Core/AppDelegate.h"
#include "Glyphary/Core/InstanceChannel.h"
#include "Glyphary/Core/UniversalLinkCoordinator.h"
#include "Platform/LocalSocketClient.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#include <QTemporaryDir>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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
    // A new log for each case starts the counts at zero. The list may be empty, which is why the
    // failure text reads value(0) and not first().
    for (const auto& c : cases) {
        coretest::NotificationLog log;
        AppDelegate().application(c.urls);
        const QVariantList objects = log.objects(UniversalLinkCoordinator::didReceiveDeepLink());
        // An accepted link posts the deep link and the secondary action once each; a refused one
        // must post neither, so a half-handled URL fails here too.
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
    // Both URLs are counted in the first line, but only the first has its scheme and text logged.
    // The whole list is compared, so an additional debug line in this category fails the test.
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
    // Without a listener the send has to come back false, which is how a launch learns that it is
    // the first one.
    EXPECT_FALSE(running.sendToRunningInstance({"x"}, 200)) << "nobody listens yet";
    ASSERT_TRUE(running.listen());
    QStringList received;
    QObject::connect(&running, &InstanceChannel::urlsReceived, [&](const QStringList& urls) { received = urls; });

    InstanceChannel later(path);
    EXPECT_FALSE(later.listen()) << "a second instance does not take over";
    bool delivered = false;
    // The send waits for the answer of an instance served by this very thread, so it needs a
    // thread of its own. The flag is read only after join.
    std::thread sender([&] { delivered = later.sendToRunningInstance({"glyphary-widget://U%2B0041", "glyphary://settingsWindow"}); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }));
    sender.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(received, (QStringList{"glyphary-widget://U%2B0041", "glyphary://settingsWindow"}));
}

namespace {
// What an instance that crashed leaves: a bound socket file nobody listens on.
bool leaveStaleSocket(const QString& path)
{
    // The zeroed structure supplies the terminator that memcpy leaves out, so the encoded path has
    // to be shorter than sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not remove the file that bind created, and listen was never
    // called, so a connection to it is refused.
    close(fd);
    return bound;
}
} // namespace

TEST(InstanceChannel, MalformedMessagesAreDroppedAndAStaleSocketIsReplaced)
{
    // Two kinds of leftover are tried at the path, a dead socket and an ordinary empty file;
    // listen has to replace either. The message sent afterwards is valid JSON but an object
    // instead of an array, so it is answered with an error and emits no urlsReceived.
    for (const bool plainFile : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("instance");
        if (plainFile) {
            QFile leftover(path);
            ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(leaveStaleSocket(path));
        }
        InstanceChannel running(path);
        ASSERT_TRUE(running.listen()) << "plain file: " << plainFile;
        int received = 0;
        QObject::connect(&running, &InstanceChannel::urlsReceived, [&] { ++received; });
        std::optional<QByteArray> answer;
        std::thread sender([&] {
            platform::LocalSocketClient socket;
            // A failed connection, write or read gives an empty answer, which ends the wait below
            // and then fails the comparison with "error\n".
            if (!socket.connectToServer(path, 2000) || !socket.write("{\"not\":\"an array\"}\n", 2000)) answer = "";
            else answer = socket.readLine(2000).value_or("");
        });
        ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
        sender.join();
        EXPECT_EQ(*answer, "error\n");
        EXPECT_EQ(received, 0);
    }
}

TEST(InstanceChannel, ASocketFileOfAnotherUserIsNeitherUsedNorRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    QFile target(dir.filePath("target"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    // The path is a link to a file this user owns, so code that followed the link would see an
    // acceptable owner. Only a look at the link itself reveals the other user.
    ASSERT_EQ(symlink(QFile::encodeName(target.fileName()).constData(), QFile::encodeName(path).constData()), 0);
    // lchown changes the owner of the link and leaves its target alone. Giving a file away takes
    // privileges, so an ordinary run skips the rest.
    if (lchown(QFile::encodeName(path).constData(), 65534, 65534) != 0) GTEST_SKIP() << "needs to run as root to hand a file to another user";
    testsupport::LogCapture capture;
    InstanceChannel running(path);
    EXPECT_FALSE(running.listen());
    EXPECT_FALSE(running.sendToRunningInstance({"glyphary://x"}, 200));
    EXPECT_TRUE(capture.contains("is not a file of this user's"));
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "another user's link stays";
    EXPECT_TRUE(target.exists());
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
    std::vector<std::unique_ptr<platform::LocalSocketClient>> idle;
    // Four more than the limit, so the listener must close some to make room even before the 150
    // ms timeout clears the others.
    for (int i = 0; i < InstanceChannel::maximumOpenConnections + 4; ++i) {
        idle.push_back(std::make_unique<platform::LocalSocketClient>());
        ASSERT_TRUE(idle.back()->connectToServer(path, 1000));
    }
    ASSERT_TRUE(idle.front()->write("[\"glyphary://par", 1000)); // half a message, then nothing
    ASSERT_TRUE(testsupport::waitUntil([&] { return running.openConnections() == InstanceChannel::maximumOpenConnections; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return capture.contains("Closed idle connections from other launches to take new ones"); }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return std::none_of(idle.begin(), idle.end(), [](const auto& s) { return s->isConnected(); });
    })) << "every idle connection is closed";
    // The half message does not exempt its connection from the timeout: the count has to fall to
    // zero, the first connection included.
    EXPECT_TRUE(testsupport::waitUntil([&] { return running.openConnections() == 0; }));
    EXPECT_TRUE(capture.contains("sent no message in time"));
    // Clearing out connections must leave the listening socket in place, as the launch below still
    // has to find it.
    EXPECT_TRUE(QFile::exists(path));

    bool delivered = false;
    std::thread sender([&] { delivered = InstanceChannel(path).sendToRunningInstance({"glyphary-widget://U%2B0041"}); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.isEmpty(); }));
    sender.join();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(received, QStringList{"glyphary-widget://U%2B0041"});
}

TEST(InstanceChannel, ALaterLaunchGetsThroughWhileIdleConnectionsFillTheInstance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    InstanceChannel running(path);
    running.setIdleTimeout(60000); // the idle ones stay until they make room
    ASSERT_TRUE(running.listen());
    QStringList received;
    QObject::connect(&running, &InstanceChannel::urlsReceived, [&](const QStringList& urls) { received = urls; });

    std::vector<std::unique_ptr<platform::LocalSocketClient>> idle;
    idle.push_back(std::make_unique<platform::LocalSocketClient>());
    ASSERT_TRUE(idle.back()->connectToServer(path, 1000));
    ASSERT_TRUE(idle.back()->write("[\"glyphary://par", 1000)); // the oldest has sent part of a message
    ASSERT_TRUE(testsupport::waitUntil([&] { return running.openConnections() == 1; }));
    // A count of one shows only that the connection was accepted. The pause gives the listener
    // time to read the partial message as well, because that is what later spares this connection.
    testsupport::spin(50);
    while (idle.size() < InstanceChannel::maximumOpenConnections + 2) {
        idle.push_back(std::make_unique<platform::LocalSocketClient>());
        ASSERT_TRUE(idle.back()->connectToServer(path, 1000));
    }
    // The count alone could reach the limit while the last two still wait to be accepted. Asking
    // also for idle[1] to be closed shows that displacement has begun.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return running.openConnections() == InstanceChannel::maximumOpenConnections && !idle[1]->isConnected();
    }));

    // With a limit of M, M + 2 connections were opened, so idle[1] and idle[2] have been closed.
    // The first launch closes idle[3] and frees its own place when it finishes, so the second
    // launch needs no further victim.
    for (const QStringList& urls : {QStringList{"glyphary-widget://U%2B0041"}, QStringList{"glyphary://settingsWindow", "glyphary://x"}}) {
        received.clear();
        bool delivered = false;
        std::thread sender([&] { delivered = InstanceChannel(path).sendToRunningInstance(urls); });
        // The result is kept and asserted after join, because leaving the test with a thread still
        // joinable would terminate the process.
        const bool arrived = testsupport::waitUntil([&] { return !received.isEmpty(); });
        sender.join();
        ASSERT_TRUE(arrived) << urls.join(' ').toStdString();
        EXPECT_TRUE(delivered);
        EXPECT_EQ(received, urls);
    }
    EXPECT_LE(running.openConnections(), InstanceChannel::maximumOpenConnections);
    EXPECT_TRUE(idle.front()->isConnected()) << "one that has sent part of a message stays longer than those that sent nothing";
    // Two made room for the last idle ones, one for the first launch; the second found the first's place free.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(idle[i]->isConnected()) << i << ": the oldest silent ones made room, in order";
    for (size_t i = 4; i < idle.size(); ++i) EXPECT_TRUE(idle[i]->isConnected()) << i;
}

TEST(InstanceChannel, ALaunchWhoseConnectionIsClosedBeforeTheAnswerConnectsAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("instance");
    // A bare server stands in for the instance so that the test decides when a connection is cut,
    // which a real InstanceChannel does not offer.
    platform::LocalSocketServer server;
    ASSERT_TRUE(server.listen(path));
    int connections = 0;
    QByteArray message;
    QObject::connect(&server, &platform::LocalSocketServer::newConnection, [&] {
        while (platform::LocalSocketConnection* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &platform::LocalSocketConnection::disconnected, socket, &QObject::deleteLater);
            // The first two connections are cut before an answer and the third is served, so the
            // sender has to survive two failures in a row. That gives the count of 3 expected
            // below.
            if (++connections <= 2) {
                socket->abort(); // as a full instance drops an idle one
                continue;
            }
            QObject::connect(socket, &platform::LocalSocketConnection::readyRead, socket, [&, socket] {
                // readyRead may come with only part of the line; returning leaves the bytes
                // buffered until the newline is there.
                if (!socket->canReadLine()) return;
                message = socket->readLine();
                socket->write("ok\n");
                socket->disconnectFromPeer();
            });
        }
    });
    bool delivered = false;
    std::thread sender([&] { delivered = InstanceChannel(path).sendToRunningInstance({"glyphary://settingsWindow"}); });
    const bool answered = testsupport::waitUntil([&] { return !message.isEmpty(); });
    sender.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(connections, 3);
    // The message is decoded with the channel's own parser, so the test does not depend on how the
    // URLs are laid out on the wire.
    EXPECT_EQ(InstanceChannel::urlsFromMessage(message), QStringList{"glyphary://settingsWindow"});
}
