#include "Ostrel/Windows/WindowHelper.h"
#include "Platform/UrlOpener.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using ostrel::WindowHelper;

namespace {
const QString category = QStringLiteral("io.glyphary.ostrel.WindowHelper");

class WindowHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Takes the desktop's place, so the URL is recorded instead of launched; returning true
        // reports it as opened.
        platform::UrlOpener::setHandler([this](const QString& url) {
            external << url;
            return true;
        });
    }
    void TearDown() override
    {
        // Both registrations would outlive the fixture: the opener's lambda captures this, and a
        // handler left on the scheme could catch the URLs of a later test.
        platform::UrlOpener::resetHandler();
        WindowHelper::unsetUrlHandler(QStringLiteral("glyphary"));
    }
    QStringList external;
};
} // namespace

TEST_F(WindowHelperTest, IdentifiersAreTheScenesOwnTexts)
{
    EXPECT_EQ(WindowHelper::Identifier::main(), "main.mac.window.group");
    EXPECT_EQ(WindowHelper::Identifier::settings(), "settingsWindow");
    EXPECT_EQ(WindowHelper::Identifier::about(), "about.mac.window.group");
    EXPECT_TRUE(WindowHelper::Identifier::isWindowIdentifier("settingsWindow"));
    // Identifiers are compared with their case, which is why the handlers below have to receive
    // the spelling unchanged.
    EXPECT_FALSE(WindowHelper::Identifier::isWindowIdentifier("settingswindow"));
}

TEST_F(WindowHelperTest, OwnSchemeReachesItsHandlerInProcessWithTheCaseKept)
{
    QObject context;
    QStringList received;
    WindowHelper::setUrlHandler("glyphary", &context, [&](const QString& url) { received << url; });
    testsupport::LogCapture log;

    WindowHelper::open(WindowHelper::Identifier::settings(), "glyphary");

    EXPECT_EQ(received, QStringList{"glyphary://settingsWindow"});
    EXPECT_TRUE(external.isEmpty());
    EXPECT_EQ(log.lines(category, "debug"), QStringList{"open url: 'glyphary://settingsWindow'"});
}

TEST_F(WindowHelperTest, DesktopServicesOfOurSchemeArriveTooWithTheIdentifierRestored)
{
    QObject context;
    QStringList received;
    WindowHelper::setUrlHandler("glyphary", &context, [&](const QString& url) { received << url; });

    // QUrl lower-cases the host; the handler still sees the identifier.
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("glyphary://settingsWindow")));
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("glyphary://about.mac.window.group")));
    EXPECT_EQ(received, (QStringList{"glyphary://settingsWindow", "glyphary://about.mac.window.group"}));
    EXPECT_TRUE(external.isEmpty());
}

TEST_F(WindowHelperTest, HandlerGoesWithItsContextAndUrlsGoToTheDesktopAgain)
{
    QStringList received;
    {
        // The inner scope destroys the context. The registration has to end with it, so that the
        // lambda does not run for an owner that is gone.
        QObject context;
        WindowHelper::setUrlHandler("glyphary", &context, [&](const QString& url) { received << url; });
        EXPECT_TRUE(WindowHelper::hasUrlHandler("glyphary"));
    }
    EXPECT_FALSE(WindowHelper::hasUrlHandler("glyphary"));
    WindowHelper::open(WindowHelper::Identifier::main(), "glyphary");
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(external, QStringList{"glyphary://main.mac.window.group"});
}

TEST_F(WindowHelperTest, ASecondHandlerReplacesTheFirst)
{
    QObject first;
    QObject second;
    QStringList received;
    WindowHelper::setUrlHandler("glyphary", &first, [&](const QString& url) { received << "first " + url; });
    WindowHelper::setUrlHandler("glyphary", &second, [&](const QString& url) { received << "second " + url; });
    WindowHelper::open("x", "glyphary");
    // A scheme has one handler: the single entry shows that the first was not called as well.
    EXPECT_EQ(received, QStringList{"second glyphary://x"});
}

TEST_F(WindowHelperTest, TextsThatAreNoUrlOpenNothingAndLogNothing)
{
    testsupport::LogCapture log;
    // In order: no scheme, a scheme that starts with a digit where URLs need a letter, a space in
    // the host, and a percent sign without two hex digits after it. Since nothing may be logged
    // either, the text has to be checked before the "open url" line is written.
    for (const auto& [identifier, scheme] : std::initializer_list<std::pair<const char*, const char*>>{
             {"main.mac.window.group", ""},
             {"main.mac.window.group", "1glyphary"},
             {"main window", "glyphary"},
             {"settings%zzWindow", "glyphary"},
         })
        WindowHelper::open(identifier, scheme);
    EXPECT_TRUE(external.isEmpty());
    EXPECT_TRUE(log.lines(category).isEmpty());
}

TEST_F(WindowHelperTest, OtherSchemesGoToTheDesktopAsRawText)
{
    WindowHelper::open("settingsWindow", "other-app");
    // The capital W survives because the text travels as a string; a QUrl would have lower-cased
    // the host.
    EXPECT_EQ(external, QStringList{"other-app://settingsWindow"});
    EXPECT_FALSE(WindowHelper::openUrl("no scheme here"));
}
