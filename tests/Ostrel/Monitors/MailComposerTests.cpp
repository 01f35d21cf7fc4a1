/*
 * Checks the mailto: URLs, the system information trailer and the build number of MailComposer,
 * then the whole way through composeMail. MailComposerTest combines a replaced device tree with a
 * UrlOpener handler that records URLs in opened instead of passing them to the desktop. Both
 * replacements apply to the whole process, and TearDown undoes both. queryValue decodes a header
 * again, so comparing its result with the input shows that the text came through encoding
 * unchanged.
 */
#include "MonitorsFixture.h"
#include "Ostrel/Foundation/MailComposer.h"
#include "Platform/UrlOpener.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using ostrel::MailComposer;

namespace {
// The decoded value of one query item of a mailto: URL.
QString queryValue(const QString& url, const QString& key)
{
    // Strict mode rejects a badly encoded URL. The tolerant default would repair it and hide the
    // mistake.
    const QUrl parsed = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
    EXPECT_TRUE(parsed.isValid()) << url.toStdString();
    return QUrlQuery(parsed).queryItemValue(key, QUrl::FullyDecoded);
}

MailComposer::SystemInfo glyphary()
{
    // The third value is bundleVersion, from which the build number is made; the 1.4 shown in the
    // trailer is a field of its own.
    return {QString("Glyphary"), QString("1.4"), QString("27"), "Debian GNU/Linux 12 (bookworm)", QString("MacBookPro16,1"), "x86_64"};
}

class MailComposerTest : public monitorsfixture::DeviceTreeTest {
protected:
    void SetUp() override
    {
        // The handler captures this, so it must be taken out again before the fixture is
        // destroyed.
        platform::UrlOpener::setHandler([this](const QString& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        platform::UrlOpener::resetHandler();
        // The override replaces the base version, so it has to be called by hand; otherwise the
        // device tree would stay in place for later tests.
        DeviceTreeTest::TearDown();
    }
    QStringList opened;
};
} // namespace

TEST(MailComposerUrl, EveryHeaderValueIsFullyPercentEncoded)
{
    const QString url = MailComposer::mailtoUrl("foo-bar-support@glyphary.io", QString::fromUtf8("Foo Bar \u2013 Report a Problem"), "");
    // The dash U+2013 is three bytes in UTF-8, hence %E2%80%93. An empty body still leaves its
    // "&body=" in the URL.
    EXPECT_EQ(url, "mailto:foo-bar-support@glyphary.io?subject=Foo%20Bar%20%E2%80%93%20Report%20a%20Problem&body=");

    // Hostile values stay inside their own header: no new header, no second recipient.
    const std::vector<QString> hostile{"a&body=injected", "100% sure?", "x+y #1", "line\r\nBcc: evil@example.com", "a/b.c;d=e"};
    for (const QString& value : hostile) {
        const QString mail = MailComposer::mailtoUrl("me@glyphary.io", value, value);
        EXPECT_EQ(queryValue(mail, "subject"), value) << mail.toStdString();
        EXPECT_EQ(queryValue(mail, "body"), value) << mail.toStdString();
        // Subject and body are the two items. A bare ampersand from "a&body=injected" would add
        // more.
        EXPECT_EQ(QUrlQuery(QUrl::fromEncoded(mail.toLatin1())).queryItems().size(), 2);
        // A plus sign must be encoded as well, since some programs read a bare one as a space.
        EXPECT_FALSE(mail.contains(' ') || mail.contains('\r') || mail.contains('\n') || mail.contains('+'));
        // What the desktop is handed is exactly this text.
        EXPECT_EQ(QString::fromLatin1(QUrl::fromEncoded(mail.toLatin1(), QUrl::StrictMode).toEncoded()), mail);
    }
    const QString odd = MailComposer::mailtoUrl("odd?name&x@glyphary.io", "s", "");
    // In the recipient ? and & are encoded, because a bare ? would begin the headers too early.
    // The @ stays as it is.
    EXPECT_TRUE(odd.startsWith("mailto:odd%3Fname%26x@glyphary.io?subject=s")) << odd.toStdString();
}

TEST(MailComposerTrailer, NamesApplicationSystemAndMachine)
{
    EXPECT_EQ(MailComposer::systemInformationTrailer(glyphary()),
        QString::fromUtf8("\r\u2014\nI am using Glyphary 1.4 (Build 27) on Debian GNU/Linux 12 (bookworm) running on a MacBookPro16,1 (x86_64)"));

    auto info = glyphary();
    // A missing model drops the "running on a" part, a missing name becomes "?", and "1.2.3" is no
    // whole number and gives build -1.
    info.modelIdentifier.reset();
    info.bundleName = QVariant();
    info.bundleVersion = QString("1.2.3");
    EXPECT_EQ(MailComposer::systemInformationTrailer(info), QString::fromUtf8("\r\u2014\nI am using ? 1.4 (Build -1) on Debian GNU/Linux 12 (bookworm) (x86_64)"));
}

// A sign is accepted, but spaces and trailing characters are not. The twenty nines exceed the
// largest qint64, 9223372036854775807, and give -1. So does QVariant(12), because it holds a
// number and not a string.
TEST(MailComposerTrailer, BuildNumberIsAWholeDecimalNumberOrMinusOne)
{
    const std::vector<std::pair<QVariant, qint64>> cases{
        {QString("27"), 27}, {QString("+5"), 5}, {QString("-3"), -3}, {QString("1.2.3"), -1}, {QString(""), -1},
        {QString(" 12"), -1}, {QString("12a"), -1}, {QString("99999999999999999999"), -1}, {QVariant(12), -1}, {QVariant(), -1},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(MailComposer::buildNumber(value), expected) << value.toString().toStdString();
}

TEST_F(MailComposerTest, OperatingSystemIsOsReleasePrettyName)
{
    useTree("apple-intel");
    EXPECT_EQ(MailComposer::operatingSystemName(), "Debian GNU/Linux 12 (bookworm)");
    useTree("arm-board");
    EXPECT_EQ(MailComposer::operatingSystemName(), "Raspbian GNU/Linux 11 (bullseye)") << "only /usr/lib has one, single-quoted";
    useTree("broken");
    EXPECT_EQ(MailComposer::operatingSystemName(), "Linux") << "/etc counts first, and its name is empty";
}

TEST_F(MailComposerTest, ComposedMailGoesToTheMailClientAsOneUrl)
{
    useTree("apple-intel", "x86_64");
    MailComposer::composeMail("glyphary-support@glyphary.io", "Glyphary \u2013 Report a Problem", std::nullopt, false);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("mailto:glyphary-support@glyphary.io?subject=Glyphary%20%E2%80%93%20Report%20a%20Problem"));
    EXPECT_EQ(queryValue(opened[0], "body"), "");

    MailComposer::composeMail("glyphary-support@glyphary.io", "s", QString("It broke."), true);
    // The list keeps growing over the test, so the second mail is opened[1].
    ASSERT_EQ(opened.size(), 2);
    const QString body = queryValue(opened[1], "body");
    // The trailer follows the text directly, without a separator of its own. The version and build
    // between the compared start and end are left unchecked.
    EXPECT_TRUE(body.startsWith(QString::fromUtf8("It broke.\r\u2014\nI am using Glyphary "))) << body.toStdString();
    EXPECT_TRUE(body.endsWith("on Debian GNU/Linux 12 (bookworm) running on a MacBookPro16,1 (x86_64)")) << body.toStdString();
    // Checks the raw form too: the carriage return is %0D, the dash U+2014 is %E2%80%94 and the
    // line feed is %0A.
    EXPECT_TRUE(opened[1].contains("It%20broke.%0D%E2%80%94%0AI%20am%20using"));
}
