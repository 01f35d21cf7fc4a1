// The user identifier, the legacy key, the legal texts and the show operations.
#include "LumbraFixture.h"

#include "Lumbra/Module.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using lumbra::Lumbra;
using namespace lumbratest;

namespace {
using LumbraUserID = LumbraFixture;
using LumbraLegacy = LumbraFixture;
using LumbraLegalTexts = LumbraFixture;

// Opens the file for writing, which replaces any earlier content, and closes it when `file` goes
// out of scope, so the bytes are on disk before the caller loads them. A failed ASSERT leaves this
// helper alone: the calling test still goes on to its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// Both log lines are counted over two calls. A count of 1 together with an equal second result
// shows that the first call stored what it made and the second read it back. The test needs a
// store without `app.uid` at its start.
TEST_F(LumbraUserID, IsMadeOnceAndStoredAsUpperCaseUTF8Data)
{
    testsupport::LogCapture log;
    const QString first = Lumbra::storedUserUUID();
    // The pattern takes upper-case hex digits only, in groups of 8, 4, 4, 4 and 12, so a
    // lower-case identifier fails here.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(defaults().dataValue("app.uid"), first.toUtf8());
    EXPECT_EQ(Lumbra::storedUserUUID(), first);
    const QStringList lines = log.lines(kCategory, "debug");
    EXPECT_EQ(lines.count("Cannot find stored User UUID."), 1);
    EXPECT_EQ(lines.count("New User UUID stored."), 1);
}

TEST_F(LumbraUserID, UndecodableDataIsReplacedWithAFaultLine)
{
    // The length is given because these bytes are not text: 0xff and 0xfe never occur in UTF-8,
    // and 0x80 is a continuation byte with nothing before it.
    defaults().set("app.uid", QByteArray("\xff\xfe\x80", 3));
    testsupport::LogCapture log;
    const QString replaced = Lumbra::storedUserUUID();
    // 36 is 32 hex digits plus 4 hyphens. The repeated call at the end shows that the replacement
    // was stored over the bad bytes and not just returned.
    EXPECT_EQ(replaced.size(), 36);
    EXPECT_EQ(log.lines(kCategory, "fault"), QStringList{"Cannot determine String for Data returned by key 'app.uid'"});
    EXPECT_EQ(Lumbra::storedUserUUID(), replaced);
}

TEST_F(LumbraUserID, ValueOfAnotherKindIsReplaced)
{
    // A well-formed identifier, but stored as a string and not as data. Since the text itself is
    // valid, only its kind can be the reason it is replaced.
    defaults().set("app.uid", QStringLiteral("0F0E0D0C-0B0A-0908-0706-050403020100"));
    const QString made = Lumbra::storedUserUUID();
    EXPECT_NE(made, "0F0E0D0C-0B0A-0908-0706-050403020100");
    EXPECT_EQ(defaults().dataValue("app.uid"), made.toUtf8());
}

TEST_F(LumbraUserID, StoredIdentifierIsReturnedAsIs)
{
    // Data of the right kind that decodes comes back unchanged, which keeps an existing user's
    // identifier stable between launches.
    defaults().set("app.uid", QByteArray("5B1A2C3D-0000-4000-8000-00000000ABCD"));
    EXPECT_EQ(Lumbra::storedUserUUID(), "5B1A2C3D-0000-4000-8000-00000000ABCD");
}

TEST_F(LumbraLegacy, KeyOfThisApplicationIsLoggedAndKept)
{
    // The legacy value is false while the terms consent is true, so the true result below must
    // come from the application's own key and not from the legacy one.
    defaults().set("showOnboardingWindowOnLaunch", false);
    defaults().set("app.terms.consent", true);
    testsupport::LogCapture log;
    EXPECT_TRUE(Lumbra::storedTermsConsent());
    EXPECT_TRUE(log.lines(kCategory, "debug").contains("Legacy 'Show Onboarding Window' UserDefaultKey found! 💀"));
    EXPECT_TRUE(defaults().contains("showOnboardingWindowOnLaunch"));
    // Finding the legacy key under this application's own identifier must not grant analytics
    // consent. That happens only for an identifier listed in legacyApplications(), as the next
    // test shows, so the main bundle must stay out of that list.
    EXPECT_FALSE(defaults().contains("app.analytics.consent"));
    EXPECT_FALSE(Lumbra::legacyApplications().contains(platform::Bundle::main().identifier()));
}

TEST_F(LumbraLegacy, KeyOfAnEarlierApplicationGrantsConsentAndIsRemoved)
{
    // Stops the test on an empty map, since firstKey() needs at least one entry.
    ASSERT_FALSE(Lumbra::legacyApplications().isEmpty());
    const QString earlier = Lumbra::legacyApplications().firstKey();
    defaults().set("showOnboardingWindowOnLaunch", true);
    testsupport::LogCapture log;
    EXPECT_TRUE(Lumbra::storedTermsConsent(earlier));
    EXPECT_EQ(defaults().boolValue("app.analytics.consent"), true);
    EXPECT_FALSE(defaults().contains("showOnboardingWindowOnLaunch"));
    // The granted consent is only the return value here: the call writes the analytics key and
    // removes the legacy key, but leaves the terms key unset.
    EXPECT_FALSE(defaults().contains("app.terms.consent"));
    const QStringList lines = log.lines(kCategory, "debug");
    EXPECT_TRUE(lines.contains("Did set Analytics Consent to 'true'"));
    EXPECT_TRUE(lines.contains("Did remove Legacy Key."));
}

TEST_F(LumbraLegalTexts, ShippedTextsAreLoadedFromTheMainBundle)
{
    // These are ASSERTs because the optionals are dereferenced below, which is undefined when they
    // are empty.
    ASSERT_TRUE(Lumbra::defaultTermsOfUse().has_value());
    ASSERT_TRUE(Lumbra::defaultPrivacyPolicy().has_value());
    ASSERT_TRUE(Lumbra::defaultAcknowledgements().has_value());
    EXPECT_TRUE(Lumbra::defaultTermsOfUse()->contains("Terms of Use"));
    EXPECT_TRUE(Lumbra::defaultPrivacyPolicy()->contains("consent"));
    // Each of these components must be named in the shipped acknowledgements. The name is streamed
    // so that a failure tells which one is absent.
    for (const char* name : {"Qt", "SQLite", "CLDR", "Noto", "xkbcommon", "GStreamer"})
        EXPECT_TRUE(Lumbra::defaultAcknowledgements()->contains(QString::fromLatin1(name))) << name;
}

TEST_F(LumbraLegalTexts, MissingOrUnreadableTextGivesNothing)
{
    QTemporaryDir dir;
    const auto bundle = platform::Bundle::open(dir.path());
    ASSERT_TRUE(bundle);
    {
        // Each case has its own capture in its own block, so the error logged for the absent file
        // cannot spoil the check below that an unreadable file logs no error.
        testsupport::LogCapture log;
        EXPECT_EQ(Lumbra::loadLegalText("terms", "🔴 Bundle does not contain 'terms.txt'", *bundle), std::nullopt);
        EXPECT_EQ(log.lines(kCategory, "error"), QStringList{"🔴 Bundle does not contain 'terms.txt'"});
    }
    // Six bytes that are not UTF-8: 0xe9 would start a three-byte sequence but a space follows it,
    // and 0xff is never valid. The file exists, so the "does not contain" message must not appear;
    // one debug line is logged instead.
    writeFile(dir.filePath("privacy.txt"), QByteArray("caf\xe9 \xff", 6));
    {
        testsupport::LogCapture log;
        EXPECT_EQ(Lumbra::loadLegalText("privacy", "🔴 Bundle does not contain 'privacy.txt'", *bundle), std::nullopt);
        EXPECT_EQ(log.lines(kCategory, "debug").size(), 1);
        EXPECT_TRUE(log.lines(kCategory, "error").isEmpty());
    }
    // The readable case: characters outside ASCII and the final newline must come back exactly as
    // written, without trimming.
    writeFile(dir.filePath("acknowledgements.txt"), "Thanks – ünïcode\n");
    EXPECT_EQ(Lumbra::loadLegalText("acknowledgements", "x", *bundle), QString("Thanks – ünïcode\n"));
}

TEST_F(LumbraLegalTexts, ShowTogglesTheSheetWhenTheTextExists)
{
    auto state = make();
    QList<QUrl> opened;
    // Records the addresses instead of opening a browser. The list staying empty shows that a
    // sheet was used wherever the text exists.
    state->setUrlOpener([&](const QUrl& url) { opened.append(url); return true; });
    state->showTermsOfUse();
    state->showPrivacyPolicy();
    state->showAcknowledgements();
    EXPECT_TRUE(state->presentsTermsOfUseSheet());
    EXPECT_TRUE(state->presentsPrivacyPolicySheet());
    EXPECT_TRUE(state->presentsAcknowledgementsSheet());
    // A second call closes the sheet again, so the show operations toggle and are not safe to
    // repeat when the sheet should stay open.
    state->showTermsOfUse();
    EXPECT_FALSE(state->presentsTermsOfUseSheet());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(LumbraLegalTexts, MissingAcknowledgementsOpenTheTermsPage)
{
    // Cleared before the instance is made and asked, because an instance keeps the text it saw
    // first (see InstanceKeepsTheTextItSawFirst).
    Lumbra::setDefaultAcknowledgements(std::nullopt);
    auto state = make();
    QList<QUrl> opened;
    state->setUrlOpener([&](const QUrl& url) { opened.append(url); return true; });
    state->showAcknowledgements();
    EXPECT_FALSE(state->presentsAcknowledgementsSheet());
    // Must stop the test when nothing was opened, as first() needs a non-empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), Lumbra::termsOfUseURL());
    EXPECT_EQ(Lumbra::termsOfUseURL().scheme(), "https");
    EXPECT_EQ(Lumbra::privacyPolicyURL().scheme(), "https");
}

TEST_F(LumbraLegalTexts, InstanceKeepsTheTextItSawFirst)
{
    auto used = make();
    // This read is what fixes the text for `used`. `unused` also exists before the replacement but
    // has not been asked yet, so it gets the new text: the value is taken at the first read, not
    // at construction.
    ASSERT_TRUE(used->acknowledgements().has_value());
    auto unused = make();
    Lumbra::setDefaultAcknowledgements(QStringLiteral("Replaced by the host"));
    EXPECT_NE(used->acknowledgements(), QString("Replaced by the host"));
    EXPECT_EQ(unused->acknowledgements(), QString("Replaced by the host"));
}

TEST(LumbraModule, BundleIsFoundAndGivesItsTexts)
{
    EXPECT_TRUE(lumbra::locateModuleBundle(lumbra::moduleBundleCandidates()).has_value());
    EXPECT_EQ(lumbra::locateModuleBundle({"/nonexistent/folder", QString()}), std::nullopt);
    EXPECT_EQ(lumbra::localized("terms_of_use"), "Terms of Use");
    // An unknown key comes back as it is, without a marker.
    EXPECT_EQ(lumbra::localized("no_such_key_here"), "no_such_key_here");
    EXPECT_FALSE(lumbra::applicationIcon().isNull());
}

TEST(LumbraModule, ApplicationNameNeedsText)
{
    EXPECT_EQ(lumbra::applicationName(platform::Bundle::main()), "Glyphary");
    QTemporaryDir dir;
    // The name is a number, not text, so it is not converted to "42"; the result is an en dash
    // (U+2013). A folder without Info.json gives the same dash.
    writeFile(dir.filePath("Info.json"), R"({"CFBundleName": 42})");
    EXPECT_EQ(lumbra::applicationName(*platform::Bundle::open(dir.path())), QString(QChar(0x2013)));
    QTemporaryDir empty;
    EXPECT_EQ(lumbra::applicationName(*platform::Bundle::open(empty.path())), QString(QChar(0x2013)));
}
