/*
 * Runs the local socket server and its client against each other over a socket file in a temporary
 * folder. Listening creates the file, newConnection announces a peer, and nextPendingConnection
 * hands over the object that carries its data. Server and client mostly share one thread, so the
 * server's side advances only while events are processed, which is why the tests wait with
 * waitUntil. Both ends also check who they talk to: the client by the socket file, the server by
 * the user of the connecting process.
 */
#include "Platform/LocalSocket.h"
#include "Platform/LocalSocketClient.h"
#include "Platform/LocalSocketServer.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

using platform::LocalSocketClient;
using platform::LocalSocketConnection;
using platform::LocalSocketServer;

TEST(LocalSocketServer, TheSocketFileIsPrivateAndOnlyItsOwnIsRemovedOnClose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    {
        LocalSocketServer server;
        ASSERT_TRUE(server.listen(path)) << server.errorString().toStdString();
        // lstat looks at the path itself, so a link to a socket would not pass the check below.
        struct stat status{};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_EQ(status.st_uid, geteuid());

        LocalSocketServer second;
        EXPECT_FALSE(second.listen(path)) << "a path in use is never taken over";
        EXPECT_FALSE(second.errorString().isEmpty());
        server.close();
        EXPECT_FALSE(QFile::exists(path));
    }
    LocalSocketServer server;
    ASSERT_TRUE(server.listen(path));
    // The server still holds its socket while the path now names another file. Closing by name
    // alone would delete that replacement.
    ASSERT_TRUE(QFile::remove(path));
    QFile replacement(path);
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    replacement.close();
    server.close();
    EXPECT_TRUE(QFile::exists(path)) << "a file that took the socket's place stays";

    // A socket address has room for 108 bytes of path on Linux, so 120 characters can never fit
    // and must be refused, not cut.
    EXPECT_FALSE(server.listen(dir.filePath(QString(120, u'x'))));
    EXPECT_TRUE(server.errorString().contains("longer than"));
}

TEST(LocalSocketServer, AConnectionReadsLinesAnswersAndClosesOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("socket");
    LocalSocketServer server;
    ASSERT_TRUE(server.listen(path));
    LocalSocketConnection* connection = nullptr;
    QObject::connect(&server, &LocalSocketServer::newConnection, [&] { connection = server.nextPendingConnection(); });

    LocalSocketClient client;
    EXPECT_FALSE(client.isConnected());
    ASSERT_TRUE(client.connectToServer(path, 1000));
    ASSERT_TRUE(client.write("first\nsec", 1000));
    // "first\n" and "sec" make nine bytes. Waiting for all of them keeps the checks below
    // independent of how the stream was split.
    ASSERT_TRUE(testsupport::waitUntil([&] { return connection && connection->bytesAvailable() == 9; }));
    EXPECT_EQ(connection->parent(), &server);
    int disconnects = 0;
    QObject::connect(connection, &LocalSocketConnection::disconnected, [&] { ++disconnects; });
    EXPECT_TRUE(connection->canReadLine());
    EXPECT_EQ(connection->readLine(), "first\n");
    EXPECT_FALSE(connection->canReadLine());
    // Without a line end, readLine still hands out what is there; a caller that needs whole lines
    // has to ask canReadLine first.
    EXPECT_EQ(connection->readLine(), "sec");

    connection->write("answer\nrest");
    // Closing must not drop the answer just written: the client reads it afterwards.
    connection->disconnectFromPeer();
    EXPECT_FALSE(connection->isOpen());
    // No events were processed in between, so the signal is sent within disconnectFromPeer itself.
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(client.readLine(1000), QByteArray("answer\n"));
    // "rest" has no line end. Unlike the connection's readLine, the client gives no partial line.
    EXPECT_EQ(client.readLine(1000), std::nullopt) << "no line ends before the connection does";
    EXPECT_FALSE(client.isConnected());
    // The connection object has to outlive its own disconnect, and ending it again must not repeat
    // the signal.
    connection->abort();
    EXPECT_EQ(disconnects, 1);

    // The server notices a client that goes away.
    LocalSocketClient leaving;
    // The handler above stores each new connection in this variable; the old pointer would satisfy
    // the wait below at once.
    connection = nullptr;
    ASSERT_TRUE(leaving.connectToServer(path, 1000));
    ASSERT_TRUE(testsupport::waitUntil([&] { return connection != nullptr; }));
    bool gone = false;
    QObject::connect(connection, &LocalSocketConnection::disconnected, [&] { gone = true; });
    leaving.close();
    EXPECT_TRUE(testsupport::waitUntil([&] { return gone; }));
}

TEST(LocalSocketClient, TalksOnlyToAListeningSocketOfThisUser)
{
    QTemporaryDir dir;
    LocalSocketClient client;
    EXPECT_FALSE(client.connectToServer(dir.filePath("missing"), 200));
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(client.connectToServer(plain.fileName(), 200));

    const QString path = dir.filePath("socket");
    LocalSocketServer server;
    ASSERT_TRUE(server.listen(path));
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_FALSE(client.connectToServer(link, 200)) << "a symbolic link is not followed";
    EXPECT_TRUE(client.connectToServer(path, 200));
    // Giving a file away needs privileges; without them chown fails and this last check does not
    // run.
    if (chown(QFile::encodeName(path).constData(), 65534, 65534) == 0) {
        EXPECT_FALSE(client.connectToServer(path, 200)) << "another user's socket";
    }
}

TEST(LocalSocketServer, RefusesProcessesOfOtherUsersEvenWhenTheFileLetsThemIn)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs to run as root to connect as another user";
    QTemporaryDir dir;
    // QTemporaryDir makes its folder accessible to its owner only, so another user could not even
    // reach the socket. With the folder and the socket opened up, only the server's check of the
    // peer can refuse.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = dir.filePath("socket");
    LocalSocketServer server;
    ASSERT_TRUE(server.listen(path));
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
    int connections = 0;
    QObject::connect(&server, &LocalSocketServer::newConnection, [&] {
        ++connections;
        delete server.nextPendingConnection();
    });

    // Built before the fork, because the child should not allocate memory or call into Qt.
    const auto address = platform::localsocket::address(path, nullptr);
    const pid_t child = fork();
    // The group changes first: once the user is no longer root, setgid would be refused. Exit code
    // 2 reports that the switch failed.
    if (child == 0) {
        // Only system calls between fork and _exit.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
        char byte;
        // read gives 0 only when the other end has closed; a byte received gives 1, an error -1.
        const bool closedByServer = connected && read(fd, &byte, 1) == 0;
        _exit(closedByServer ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    // WNOHANG keeps the event loop turning. A blocking wait would hang, since the child waits for
    // the server in this process to close the connection.
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "connected, and closed at once by the server";
    EXPECT_EQ(connections, 0);

    LocalSocketClient own;
    ASSERT_TRUE(own.connectToServer(path, 1000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return connections == 1; })) << "the user's own processes still get through";
}
