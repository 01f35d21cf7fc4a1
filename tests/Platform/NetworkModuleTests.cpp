/*
 * Drives the network module through real transfers from local HTTP servers and a file, and checks
 * the outcome handed to each completion. A request returns at once and its completion runs later
 * from the event loop, so the tests wait for an outcome before judging it. The context object
 * passed with a request bounds its life: it must exist until the completion has run, and
 * destroying it cancels the transfer. The last test covers a run in which the module cannot be
 * loaded at all.
 */
#include "Platform/AnalyticsClient.h"
#include "Platform/ModuleLoader.h"
#include "Platform/NetworkModule.h"
#include "MisbehavingHttpServer.h"
#include "TestSupport.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

using platform::NetworkModule;
using namespace std::chrono_literals;

namespace {
// An HTTP endpoint on 127.0.0.1 that keeps the first request it receives and answers it when told.
class Endpoint {
public:
    Endpoint()
    {
        // Port 0 lets the system pick a free port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            socket = m_server.nextPendingConnection();
            // A request may arrive in several pieces, so they are joined; the tests wait for its
            // last bytes.
            QObject::connect(socket, &QTcpSocket::readyRead, [this] { request += socket->readAll(); });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/signals").arg(m_server.serverPort())); }
    // Call it only after a request has arrived, since socket is null until then.
    void answer(const QByteArray& status, const QByteArray& body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->flush();
    }
    // Owned by m_server, as Qt makes a pending connection the child of its server, so it is not
    // deleted here.
    QTcpSocket* socket = nullptr;
    QByteArray request;

private:
    QTcpServer m_server;
};

// In order: the largest body in bytes, the longest pause without data, and the longest time for
// the whole transfer. These are wide enough not to interfere with the ordinary tests.
constexpr NetworkModule::Limits roomy{1024 * 1024, 30s, 60s};

// Comes back empty if waiting runs out, which the ASSERT_TRUE around each call turns into a
// failure.
std::optional<NetworkModule::Outcome> waitFor(std::optional<NetworkModule::Outcome>& outcome)
{
    testsupport::waitUntil([&] { return outcome.has_value(); });
    return outcome;
}
} // namespace

TEST(NetworkModule, TheModulePostsAndFetchesAndReportsTheOutcome)
{
    NetworkModule* network = platform::networkModule();
    ASSERT_NE(network, nullptr) << "libglyphary_network in " << platform::moduleDirectory().toStdString();
    EXPECT_EQ(platform::loadModule("glyphary_network"), dynamic_cast<QObject*>(network)) << "loaded once";

    QObject context;
    Endpoint endpoint;
    std::optional<NetworkModule::Outcome> outcome;
    network->post(endpoint.url(), "application/json", "[{\"type\":\"app.launched\"}]", roomy, &context,
        [&](const NetworkModule::Outcome& o) { outcome = o; });
    // The endpoint stays silent until answer() is called, so the request can be examined before
    // the outcome exists.
    ASSERT_TRUE(testsupport::waitUntil([&] { return endpoint.request.endsWith("[{\"type\":\"app.launched\"}]"); }));
    EXPECT_TRUE(endpoint.request.startsWith("POST /signals HTTP/1.1\r\n"));
    EXPECT_TRUE(endpoint.request.toLower().contains("content-type: application/json\r\n"));
    endpoint.answer("200 OK", "thanks");
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_TRUE(outcome->succeeded);
    EXPECT_EQ(outcome->body, "thanks");

    Endpoint refusing;
    outcome.reset();
    network->post(refusing.url(), "application/json", "[]", roomy, &context, [&](const NetworkModule::Outcome& o) { outcome = o; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return refusing.socket && refusing.request.endsWith("[]"); }));
    // The transfer itself completes here; the status alone makes it a failure.
    refusing.answer("500 Internal Server Error", "");
    ASSERT_TRUE(waitFor(outcome));
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_FALSE(outcome->errorString.isEmpty());

    QTemporaryDir dir;
    QFile file(dir.filePath("cover.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    outcome.reset();
    // The file has ten bytes: a maximum of 10 is met exactly and passes, 4 is exceeded and fails.
    for (const qint64 maximum : {10, 4}) {
        outcome.reset();
        network->get(QUrl::fromLocalFile(file.fileName()), {maximum, 30s, 60s}, &context, [&](const NetworkModule::Outcome& o) { outcome = o; });
        ASSERT_TRUE(waitFor(outcome));
        EXPECT_EQ(outcome->succeeded, maximum == 10) << maximum;
        // The body is not cut to the first four bytes, so a caller cannot take a part for the
        // whole.
        EXPECT_EQ(outcome->body, maximum == 10 ? "0123456789" : "") << "a body beyond the maximum is no body at all";
    }
}

TEST(NetworkModule, DestroyingTheContextCancelsWithoutACompletion)
{
    NetworkModule* network = platform::networkModule();
    ASSERT_NE(network, nullptr);
    Endpoint endpoint;
    int completions = 0;
    auto context = std::make_unique<QObject>();
    network->get(endpoint.url(), roomy, context.get(), [&](const NetworkModule::Outcome&) { ++completions; });
    // The blank line ends the request's header, so the transfer is certainly under way when the
    // context goes.
    ASSERT_TRUE(testsupport::waitUntil([&] { return endpoint.request.contains("\r\n\r\n"); }));
    context.reset();
    endpoint.answer("200 OK", "late");
    // Lets events run for a moment, so that a completion sent by mistake would be counted.
    testsupport::spin(100);
    EXPECT_EQ(completions, 0);
}


TEST(NetworkModule, ABodyBeyondTheLimitOrAStalledOrEndlessTransferIsCutOffAndFails)
{
    NetworkModule* network = platform::networkModule();
    ASSERT_NE(network, nullptr);
    using Kind = testsupport::MisbehavingHttpServer::Kind;
    struct Case { const char* name; Kind kind; bool post; const char* reason; };
    // 1048576 is the 1024 * 1024 of the limits below, and 0.3 s and 0.6 s are their 300 ms and 600
    // ms. A stalled server reaches the shorter limit first. A trickling one keeps moving data, so
    // only the limit on the whole transfer can stop it.
    const Case cases[] = {
        {"an endless body", Kind::endless, false, "the answer is larger than 1048576 bytes"},
        {"an endless chunked body", Kind::endlessChunked, false, "the answer is larger than 1048576 bytes"},
        {"a declared length beyond the limit", Kind::declaredTooLong, false, "the answer is larger than 1048576 bytes"},
        {"an endless answer to a post", Kind::endless, true, "the answer is larger than 1048576 bytes"},
        {"a server that stops sending", Kind::stalling, false, "no data moved for 0.3 s"},
        {"a server that stops sending its answer to a post", Kind::stalling, true, "no data moved for 0.3 s"},
        {"a byte now and then, for ever", Kind::trickling, false, "the transfer took longer than 0.6 s"},
    };
    for (const Case& c : cases) {
        testsupport::MisbehavingHttpServer server(c.kind);
        QObject context;
        std::optional<NetworkModule::Outcome> outcome;
        int completions = 0;
        qint64 sentWhenItFailed = 0;
        const NetworkModule::Limits limits{1024 * 1024, 300ms, 600ms};
        const auto done = [&](const NetworkModule::Outcome& o) {
            outcome = o;
            // Noted at the moment of failure, because the server may send more before it sees the
            // connection close. Staying below maximumBytes shows that the transfer was cut off and
            // did not simply run out.
            sentWhenItFailed = server.sent;
            ++completions;
        };
        if (c.post) network->post(server.url(), "application/json", "[]", limits, &context, done);
        else network->get(server.url(), limits, &context, done);
        ASSERT_TRUE(testsupport::waitUntil([&] { return outcome.has_value(); }, 10000)) << c.name;
        EXPECT_FALSE(outcome->succeeded) << c.name;
        EXPECT_TRUE(outcome->body.isEmpty()) << c.name;
        EXPECT_EQ(outcome->errorString, QString(c.reason)) << c.name;
        EXPECT_TRUE(testsupport::waitUntil([&] { return server.closedByClient; })) << c.name << ": the connection is closed";
        EXPECT_LT(sentWhenItFailed, testsupport::MisbehavingHttpServer::maximumBytes) << c.name << ": cut off while the server was still sending";
        // Stopping a transfer can itself raise a further event; the extra time would expose a
        // second completion.
        testsupport::spin(20);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

// Run by the test "platform_tests_without_network_module", whose module folder is empty.
TEST(WithoutNetworkModule, AnalyticsSendsNothingAndSaysWhy)
{
    if (!platform::moduleDirectory().endsWith("/no-modules")) GTEST_SKIP() << "runs without the modules only";
    testsupport::LogCapture capture;
    platform::AnalyticsClient client({"5A1C0F3E", "user", false, QUrl("http://127.0.0.1:9/")});
    // Being configured to send does not depend on the module; its absence shows only when a signal
    // is sent.
    ASSERT_TRUE(client.canSend());
    EXPECT_FALSE(client.send("app.launched", {}));
    // Asks for the module again after the failed send, so the single error counted next proves
    // that the second attempt is not logged.
    EXPECT_EQ(platform::networkModule(), nullptr);
    EXPECT_EQ(capture.lines("io.glyphary.platform.ModuleLoader", "error").size(), 1) << "reported once";
    EXPECT_EQ(capture.lines("io.glyphary.platform.AnalyticsClient", "error"),
        QStringList{"Unable to deliver signal 'app.launched': networking is not available"});
}
