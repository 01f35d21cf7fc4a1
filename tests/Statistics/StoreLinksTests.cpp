/*
 * Checks the links to an app's store page, review page and developer page, and what the recorder
 * does when it opens them. Links depend on whether a software centre is present: a review link is
 * then an appstream link, otherwise a web page. A spy replaces both the opener and the software
 * centre check, so no test opens a real page, while one test runs the real detection against
 * prepared desktop files. A visit is recorded when the recorder's own call succeeds, not for the
 * static calls.
 */
#include "TestDoubles.h"
#include "TestSupport.h"

#include "Statistics/StoreLinks.h"
#include "Statistics/Tamsel.h"
#include "Platform/UrlOpener.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tamsel::AppIdentifier;
using tamsel::StoreLinks;
using tamsel::Tamsel;
using namespace std::chrono_literals;

namespace {
const QString category = QStringLiteral("io.glyphary.tamsel.Tamsel");

// Records every link and answers with the given success.
struct OpenerSpy {
    QStringList opened;
    bool succeed = true;
    // Both hooks are process-wide and the first captures this, so the spy must stay where it was
    // built and no second one may be alive at the same time.
    explicit OpenerSpy(bool softwareCentre)
    {
        platform::UrlOpener::setHandler([this](const QString& link) {
            opened << link;
            return succeed;
        });
        StoreLinks::setSoftwareCentreCheck([softwareCentre] { return softwareCentre; });
    }
    // Clears the hooks so that later tests do not call into a destroyed spy or inherit its
    // software centre answer.
    ~OpenerSpy()
    {
        platform::UrlOpener::resetHandler();
        StoreLinks::setSoftwareCentreCheck({});
    }
};
} // namespace

TEST(AppIdentifier, RawValuesAndAnalyticsIdentifiers)
{
    const QRegularExpression digits("^[0-9]{9,10}$");
    const QRegularExpression uuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    // The set drops duplicates, so equal sizes at the end prove that no two apps share a raw
    // value.
    QSet<QString> seen;
    for (AppIdentifier id : tamsel::allAppIdentifiers()) {
        EXPECT_TRUE(digits.match(tamsel::rawValue(id)).hasMatch());
        EXPECT_EQ(tamsel::appIdentifierFromRawValue(tamsel::rawValue(id)), id);
        seen.insert(tamsel::rawValue(id));
        if (const auto analytics = tamsel::analyticsIdentifier(id)) {
            EXPECT_TRUE(uuid.match(*analytics).hasMatch());
        }
    }
    EXPECT_EQ(seen.size(), tamsel::allAppIdentifiers().size());
    EXPECT_EQ(tamsel::allAppIdentifiers().first(), AppIdentifier::Glyphary);
    // Lookup is exact: one trailing space is enough to find no app.
    EXPECT_FALSE(tamsel::appIdentifierFromRawValue(tamsel::rawValue(AppIdentifier::Glyphary) + " "));
    ASSERT_TRUE(tamsel::analyticsIdentifier(AppIdentifier::Glyphary));
    EXPECT_EQ(tamsel::analyticsIdentifier(AppIdentifier::Glyphary)->size(), 36);
    // Not every app has an analytics identifier, so callers must handle the empty result.
    EXPECT_FALSE(tamsel::analyticsIdentifier(AppIdentifier::Tessera));
}

// The component id as the shipped metainfo file spells it.
QString metainfoComponentId()
{
    // The source directory is compiled in, so the file is found from any working directory. A file
    // that cannot be opened gives an empty string, which then fails the comparison in the test.
    QFile file(QStringLiteral(GLYPHARY_SOURCE_DIR "/Resources/desktop/io.glyphary.Glyphary.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression id("<id>([^<]+)</id>");
    return id.match(QString::fromUtf8(file.readAll())).captured(1);
}

TEST(StoreLinks, SoftwareCentreOrWebPages)
{
    const QString raw = tamsel::rawValue(AppIdentifier::Glyphary);
    ASSERT_EQ(StoreLinks::appStoreURL(AppIdentifier::Glyphary), QUrl(StoreLinks::webBase() + "/app/id" + raw));
    EXPECT_EQ(StoreLinks::appStoreURL(AppIdentifier::Glyphary)->scheme(), QString("https"));
    const QString developerPage = StoreLinks::webBase() + "/developer/id1234";
    {
        OpenerSpy spy(false);
        EXPECT_EQ(StoreLinks::writeReviewURL(AppIdentifier::Glyphary), StoreLinks::webBase() + "/app/id" + raw + "?action=write-review");
        EXPECT_EQ(StoreLinks::developerPageURL("1234"), developerPage);
    }
    {
        OpenerSpy spy(true);
        // Exactly as the metainfo file names the component, capitals kept.
        ASSERT_EQ(metainfoComponentId(), QString("io.glyphary.Glyphary"));
        EXPECT_EQ(StoreLinks::writeReviewURL(AppIdentifier::Glyphary), "appstream://" + metainfoComponentId());
        EXPECT_EQ(StoreLinks::developerPageURL("1234"), developerPage) << "a software centre has no developer pages";
    }
    // Each of these would alter the link if pasted in, by a space, a broken escape, a climb up the
    // path or an added query. They are refused, not escaped.
    for (const char* bad : {"12 34", "12%zz", "1/../x", "1?x=y"})
        EXPECT_FALSE(StoreLinks::developerPageURL(bad)) << bad;
}

TEST(StoreLinks, DetectsAnAppstreamHandlerInTheMimeappsLists)
{
    QTemporaryDir dirs;
    const QByteArray savedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    const QByteArray savedDataDirs = qgetenv("XDG_DATA_DIRS");
    // Points the system-wide lookup at a directory without any files, so that software installed
    // on the machine cannot decide the result.
    qputenv("XDG_CONFIG_DIRS", (dirs.path() + "/etc-xdg").toUtf8());
    qputenv("XDG_DATA_DIRS", (dirs.path() + "/usr-share").toUtf8());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(config);
    QDir().mkpath(applications);
    // Starts without a handler list in the writable location, which the two variables above do not
    // move.
    QFile::remove(config + "/mimeapps.list");

    EXPECT_FALSE(StoreLinks::hasSoftwareCentre());
    {
        QFile list(config + "/mimeapps.list");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // The list names a desktop file that is created further down, which separates being listed
        // from being installed. The enclosing block closes the file, so its text is on disk before
        // the check.
        list.write("[Default Applications]\nx-scheme-handler/appstream=org.example.Software.desktop;\n");
    }
    EXPECT_FALSE(StoreLinks::hasSoftwareCentre()) << "the listed desktop file does not exist";
    {
        QFile desktop(applications + "/org.example.Software.desktop");
        ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nName=Software\nExec=software %U\n");
    }
    EXPECT_TRUE(StoreLinks::hasSoftwareCentre());
    QFile::remove(config + "/mimeapps.list");
    QFile::remove(applications + "/org.example.Software.desktop");
    qputenv("XDG_CONFIG_DIRS", savedConfigDirs);
    qputenv("XDG_DATA_DIRS", savedDataDirs);
    // qgetenv returns an empty array for an unset variable too, so an empty saved value is
    // restored by unsetting it.
    if (savedConfigDirs.isEmpty()) qunsetenv("XDG_CONFIG_DIRS");
    if (savedDataDirs.isEmpty()) qunsetenv("XDG_DATA_DIRS");
}

TEST(PresentAppStore, RecordsTheVisitOnlyWhenThePageOpened)
{
    OpenerSpy spy(false);
    tamseltest::Rig rig;
    Tamsel tamsel(tamseltest::openConfig(), rig.environment(60000ms));
    tamsel.presentAppStore();
    ASSERT_EQ(spy.opened.size(), 1);
    EXPECT_EQ(spy.opened[0], *StoreLinks::writeReviewURL(AppIdentifier::Glyphary));
    EXPECT_EQ(tamsel.appLastAppStorePresentationDate(), rig.clock.wallNow);

    // Half a second is enough to tell the two dates apart, and the second visit is opened and
    // recorded like the first.
    rig.clock.advance(0.5);
    tamsel.presentAppStore();
    EXPECT_EQ(spy.opened.size(), 2);
    EXPECT_EQ(tamsel.appLastAppStorePresentationDate(), rig.clock.wallNow);

    testsupport::LogCapture capture;
    spy.succeed = false;
    // When the opener reports failure the old date has to stay, with one error logged in place of
    // a new visit.
    const auto before = tamsel.appLastAppStorePresentationDate();
    rig.clock.advance(10);
    tamsel.presentAppStore();
    EXPECT_EQ(tamsel.appLastAppStorePresentationDate(), before);
    EXPECT_EQ(capture.lines(category, "error").size(), 1);

    // The write delay is 60 seconds, so the stored date is there only because of this flush. It
    // must equal the last successful visit.
    tamsel.flushPendingWrites();
    EXPECT_EQ(rig.defaults->dataValue("app.last.asp.date"), before->data());
}

TEST(PresentAppStore, WithoutConfigurationAndStaticPagesRecordNothing)
{
    // A software centre is assumed here, so the static app call yields an appstream link while the
    // developer call still yields a web page.
    OpenerSpy spy(true);
    tamseltest::Rig rig;
    Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    testsupport::LogCapture capture;
    tamsel.presentAppStore();
    EXPECT_TRUE(spy.opened.isEmpty());
    EXPECT_EQ(capture.lines(category, "fault"), QStringList{"TamselConfig not available or does not contain an 'appIdentifier'"});

    Tamsel::presentAppStore(AppIdentifier::Quillon);
    ASSERT_EQ(spy.opened.size(), 1);
    EXPECT_EQ(spy.opened[0], QString("appstream://io.glyphary.Quillon"));
    Tamsel::presentDeveloperPage("98765");
    ASSERT_EQ(spy.opened.size(), 2);
    EXPECT_EQ(spy.opened[1], StoreLinks::webBase() + "/developer/id98765");
    capture.clear();
    // The space makes the identifier invalid: nothing is opened and the fault log quotes the
    // rejected text.
    Tamsel::presentDeveloperPage("not valid");
    EXPECT_EQ(spy.opened.size(), 2);
    EXPECT_EQ(capture.lines(category, "fault"), QStringList{"Unable to determine App Store URL for developerIdentifier: 'not valid'"});
    // The static calls went through without touching this recorder, which has neither a visit date
    // nor a write waiting.
    EXPECT_FALSE(tamsel.appLastAppStorePresentationDate());
    EXPECT_FALSE(tamsel.hasPendingWrites());
}
