/*
 * Runs the telemetry helper against an HTTP server on the loopback interface, so the checks look
 * at the JSON that really arrives. The fixture hands the helper closures for the identifier, the
 * endpoint and the clock, which lets a test move the time while a helper is alive. Consent comes
 * from the user defaults, so the fixture resets the stores before and after a test. Signals arrive
 * through the event loop: a test waits for a count when it expects some, and spins for a moment
 * before it claims that none came. The last test needs no server and checks which stored endpoint
 * settings are accepted.
 */
#include "CoreTestSupport.h"
#include "Glyphary/Core/TelemetryHelper.h"
#include "Lumbra/Lumbra.h"
#include "Statistics/Tamsel.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace glyphary;

namespace {
// A minimal HTTP endpoint on 127.0.0.1 that keeps every posted signal.
class SignalSink : public QObject {
public:
    SignalSink()
    {
        // Port 0 lets the system choose a free port, which url() reads back, so runs side by side
        // do not collide.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop drains
            // the queue until it gets null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Each connection gets its own buffer, kept alive by the lambda that captures it,
                // so parts of different requests never mix.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // A request may arrive in pieces. Until the blank line after the headers is
                    // there, the handler returns and tries again with the longer buffer.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    qsizetype length = 0;
                    for (const QByteArray& line : buffer->left(end).split('\n'))
                        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
                    // The 4 is the blank line itself: with the headers ending at 200 and a length
                    // of 120, parsing waits for 324 bytes.
                    if (buffer->size() < end + 4 + length) return;
                    // One request can carry several signals. A body that is not a JSON array gives
                    // an empty array and adds nothing.
                    const QJsonArray array = QJsonDocument::fromJson(buffer->mid(end + 4, length)).array();
                    for (const auto& v : array) signals_ << v.toObject();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    // The buffer is not emptied after a request, so a connection serves one
                    // request and is then closed.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v2/").arg(m_server.serverPort())); }
    QStringList types() const
    {
        QStringList out;
        for (const auto& s : signals_) out << s.value("type").toString();
        return out;
    }
    QList<QJsonObject> signals_;

private:
    QTcpServer m_server;
};

// Writes the stored flag without posting the change notification, so a test controls the two
// separately.
void setConsent(bool consent) { platform::UserDefaults::standard().set("app.analytics.consent", consent); }
} // namespace

class TelemetryTest : public ::testing::Test {
protected:
    void SetUp() override { coretest::resetStores(); }
    // The default locale is global to the process and would otherwise leak from the launch test
    // into later ones.
    void TearDown() override { coretest::resetStores(); QLocale::setDefault(QLocale::c()); }

    TelemetryHelper::Environment environment(std::optional<QString> identifier = QStringLiteral("5A1C0F3E-7B2D-4C8A-9E61-0D3F2B7A4C19"))
    {
        // The identifier is copied into its closure, while the endpoint and the clock are read
        // from the fixture at call time. The closures hold this, so a helper must not outlive the
        // fixture.
        return {[identifier] { return identifier; }, [this] { return sink.url(); }, [this] { return now; }};
    }
    // Waits for at least this many signals, so a surplus has to be caught by comparing the list
    // afterwards.
    bool waitForSignals(int count) { return testsupport::waitUntil([&] { return sink.signals_.size() >= count; }); }

    SignalSink sink;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1766800000, Qt::UTC);
};

TEST_F(TelemetryTest, LaunchIsSentOnlyWithConsentAndCarriesThePayload)
{
    testsupport::LogCapture capture;
    {
        TelemetryHelper helper(environment());
        testsupport::spin(50);
        EXPECT_TRUE(sink.signals_.isEmpty());
        EXPECT_TRUE(capture.lines("io.glyphary.app.TelemetryHelper", "debug").contains("didNotSend signal 'app.launched'"));
        // 21600 seconds are six hours, given to the timer in milliseconds.
        EXPECT_EQ(helper.timer()->interval(), 21600 * 1000);
    }
    setConsent(true);
    // The helper sends the launch signal by itself once created, so consent and locale must be set
    // before that.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TelemetryHelper helper(environment());
    ASSERT_TRUE(waitForSignals(1));
    const QJsonObject signal = sink.signals_.first();
    EXPECT_EQ(signal.value("type").toString(), "app.launched");
    EXPECT_EQ(signal.value("appID").toString(), "5A1C0F3E-7B2D-4C8A-9E61-0D3F2B7A4C19");
    EXPECT_EQ(signal.value("clientUser").toString(), lumbra::Lumbra::storedUserUUID());
    EXPECT_EQ(signal.value("payload").toObject().value("languageCode").toString(), "Deutsch");
    EXPECT_EQ(signal.value("payload").toObject().value("reviewRequestCount").toString(), "0");
    EXPECT_TRUE(capture.lines("io.glyphary.app.TelemetryHelper", "debug").contains("didSend signal 'app.launched'"));
}

TEST_F(TelemetryTest, NoIdentifierOrNoEndpointSendsNothing)
{
    setConsent(true);
    testsupport::LogCapture capture;
    TelemetryHelper withoutIdentifier(environment(std::nullopt));
    EXPECT_EQ(capture.lines("io.glyphary.app.TelemetryHelper", "fault"), QStringList{"Tamsel is not aware of any TelemetryIdentifier for this app."});
    auto env = environment();
    // Replaces one closure in a copy, so the identifier is valid here and the empty URL alone
    // stops the sending.
    env.endpoint = [] { return QUrl(); };
    TelemetryHelper withoutEndpoint(env);
    testsupport::spin(50);
    EXPECT_TRUE(sink.signals_.isEmpty());
    // One line from each of the two helpers.
    EXPECT_EQ(capture.lines("io.glyphary.app.TelemetryHelper", "debug").filter("didNotSend signal 'app.launched'").size(), 2);
    EXPECT_TRUE(capture.lines("io.glyphary.app.TelemetryHelper", "debug").filter("didSend").isEmpty());
}

TEST_F(TelemetryTest, ActivityChangesShareAnHourlyThrottle)
{
    TelemetryHelper helper(environment());
    helper.appWillResignActive(); // consent off: nothing sent, but the date moves
    EXPECT_EQ(helper.lastActivityChangeSignalDate(), now);
    setConsent(true);
    now = now.addSecs(600);
    helper.appDidBecomeActive();
    EXPECT_EQ(helper.lastActivityChangeSignalDate(), now.addSecs(-600)) << "a throttled change does not move the date";
    // Together with the 600 seconds above this is 3660 seconds after the first change, just past
    // the hour.
    now = now.addSecs(61 * 60 - 600);
    helper.appDidBecomeActive();
    ASSERT_TRUE(waitForSignals(1));
    EXPECT_EQ(sink.types(), QStringList{"app.did.become.active"});
}

TEST_F(TelemetryTest, ConsentChangesSendOptInThroughTheGateAndOptOutWithout)
{
    testsupport::LogCapture capture;
    TelemetryHelper helper(environment());
    auto& center = platform::NotificationCenter::defaultCenter();
    // The pair holds the old value, then the new one. Consent is not stored at this point, yet the
    // opt-out goes out, with an empty payload.
    center.post(lumbra::userDidChangeAgreementToAnalytics, QVariant::fromValue(lumbra::AnalyticsAgreementChange{true, false}));
    ASSERT_TRUE(waitForSignals(1));
    EXPECT_EQ(sink.types(), QStringList{"user.analytics.opt.out"});
    EXPECT_TRUE(sink.signals_.first().value("payload").toObject().isEmpty());

    // Old and new are equal, so this sends nothing; the list of two signals below would show a
    // third.
    center.post(lumbra::userDidChangeAgreementToAnalytics, QVariant::fromValue(lumbra::AnalyticsAgreementChange{false, false}));
    // The opt-in does pass the consent check, so consent must be stored before the notification is
    // posted.
    setConsent(true);
    center.post(lumbra::userDidChangeAgreementToAnalytics, QVariant::fromValue(lumbra::AnalyticsAgreementChange{false, true}));
    ASSERT_TRUE(waitForSignals(2));
    testsupport::spin(30);
    EXPECT_EQ(sink.types(), (QStringList{"user.analytics.opt.out", "user.analytics.opt.in"}));
    EXPECT_EQ(sink.signals_.last().value("payload").toObject().keys(), (QStringList{"languageCode", "reviewRequestCount"}));

    // Text is not converted to a pair: it is logged as a fault and sends nothing.
    center.post(lumbra::userDidChangeAgreementToAnalytics, QStringLiteral("true"));
    EXPECT_EQ(capture.lines("io.glyphary.app.TelemetryHelper", "fault"),
        QStringList{"'userDidChangeAgreementToAnalyticsNotification' did not contain an (Bool, Bool) object"});
}

TEST_F(TelemetryTest, ReviewRequestsAreSentOnlyWhenThePromptWasRequested)
{
    setConsent(true);
    TelemetryHelper helper(environment());
    ASSERT_TRUE(waitForSignals(1)); // the launch
    testsupport::LogCapture capture;
    auto& center = platform::NotificationCenter::defaultCenter();
    // A plain false is valid and stays silent. The text and the missing object below are logged as
    // errors, which makes two lines from three posts.
    center.post(tamsel::Tamsel::didRequestReviewNotification, false);
    center.post(tamsel::Tamsel::didRequestReviewNotification, QStringLiteral("true"));
    center.post(tamsel::Tamsel::didRequestReviewNotification);
    EXPECT_EQ(capture.lines("io.glyphary.app.TelemetryHelper", "error"),
        (QStringList{"didRequestReview received with unexpected object", "didRequestReview received with unexpected object"}));
    center.post(tamsel::Tamsel::didRequestReviewNotification, true);
    // Called directly, as the timer would take hours to fire.
    helper.timerUpdateAction();
    ASSERT_TRUE(waitForSignals(3));
    testsupport::spin(30);
    EXPECT_EQ(sink.types(), (QStringList{"app.launched", "app.review.requested", "app.is.running"}));
}

TEST(AnalyticsClient, EndpointMustBeAnHttpAddress)
{
    auto& defaults = platform::UserDefaults::standard();
    struct Case { QVariant value; bool valid; };
    // The file address is a well-formed URL, so being parseable is not enough; a number or an
    // empty value is refused too.
    const Case cases[] = {{QStringLiteral("https://signals.example.org/v2/"), true}, {QStringLiteral("http://127.0.0.1:8080/"), true},
        {QStringLiteral("file:///etc/passwd"), false}, {QStringLiteral("not a url"), false}, {42, false}, {QVariant(), false}};
    for (const auto& c : cases) {
        defaults.set(platform::AnalyticsClient::endpointSetting.keyText(), c.value);
        EXPECT_EQ(platform::AnalyticsClient::endpointFromSettings().isValid(), c.valid) << c.value.toString().toStdString();
    }
    defaults.remove(platform::AnalyticsClient::endpointSetting.keyText());
}
