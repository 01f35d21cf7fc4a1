/*
 * Checks the small helpers around the recorder: dates and their byte encoding, removal of a
 * defaults domain, time intervals, bundle versions, language names and duration texts. Most tests
 * are tables of inputs and exact results, with emphasis on limits and malformed input. Those that
 * need a bundle write an Info.json into a temporary folder and open that folder.
 */
#include "TestSupport.h"

#include "Statistics/BundleInfo.h"
#include "Statistics/Date.h"
#include "Statistics/DefaultsDomain.h"
#include "Statistics/DurationFormatter.h"
#include "Statistics/LanguageName.h"
#include "Statistics/TimeInterval.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

using tamsel::AppVersionType;
using tamsel::Date;

namespace {
// Writing truncates an earlier Info.json, so one folder can serve several bundles in turn. The
// result of open is dereferenced directly, so the folder has to open as a bundle. The caller owns
// the folder.
platform::Bundle bundleWith(QTemporaryDir& dir, const QByteArray& infoJson)
{
    QFile file(dir.path() + "/Info.json");
    file.open(QIODevice::WriteOnly);
    file.write(infoJson);
    // Closing flushes the buffered bytes to disk before the folder is read back.
    file.close();
    return *platform::Bundle::open(dir.path());
}
} // namespace

TEST(DateHelpers, EncodingRoundTripsToTheBit)
{
    for (double seconds : {0.0, -1.25, 713577600.123456789, 1e-300, -0.0}) {
        const Date date{seconds};
        const Date back = Date::fromData(date.data());
        // Compared byte by byte because == treats -0.0 and 0.0 as equal and would miss a lost
        // sign.
        EXPECT_EQ(std::memcmp(&back.secondsSinceReferenceDate, &seconds, sizeof seconds), 0) << seconds;
    }
    // Empty data decodes to the reference date, and bytes after the encoded value are ignored.
    EXPECT_EQ(Date::fromData(QByteArray()), Date{0.0});
    EXPECT_EQ(Date::fromData(Date{2.5}.data() + QByteArray("tail")), Date{2.5});
    EXPECT_EQ(Date{0.0}.description(), QString("2001-01-01 00:00:00 +0000"));
}

TEST(DateHelpers, FixedCalendarConstructionIsUtc)
{
    EXPECT_EQ(Date::fromComponents(2023, 8, 14).toDateTime(), QDateTime(QDate(2023, 8, 14), QTime(0, 0), QTimeZone::utc()));
    // The first moment of 2001 in UTC is zero on this scale, so the next line's 1 minute and 1
    // second give 61.
    EXPECT_EQ(Date::fromComponents(2001, 1, 1), Date{0.0});
    EXPECT_EQ(Date::fromComponents(2001, 1, 1, 0, 1, 1), Date{61.0});
    const Date now = Date::fromDateTime(QDateTime::currentDateTimeUtc());
    // Components that cannot be resolved fall back to the current time. The tolerance covers the
    // time that passes between the two clock readings.
    EXPECT_NEAR(Date::fromComponents(-2147483647, -2147483647, 1).secondsSinceReferenceDate, now.secondsSinceReferenceDate, 5.0)
        << "no such year: the current date";
    EXPECT_TRUE(Date{1}.isLater(Date{0}));
    EXPECT_FALSE(Date{0}.isLater(Date{0}));
    EXPECT_FALSE(Date{5}.isInPast(Date{5})) << "now is not in the past";
    EXPECT_TRUE(Date{4.5}.isInPast(Date{5}));
    // Without an argument the real clock is used, so the years are far enough away for the result
    // not to depend on the day of the run.
    EXPECT_TRUE(Date::fromComponents(2001, 1, 2).isInPast());
    EXPECT_FALSE(Date::fromComponents(9000, 1, 1).isInPast());
}

TEST(DateHelpers, OutOfRangeComponentsRollOver)
{
    struct Case { int year, month, day; std::optional<int> hour, minute, second; QDateTime expected; };
    auto utc = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi, s), QTimeZone::utc()); };
    // Excess carries into the next larger unit. February 2023 has 28 days, so day 30 becomes 2
    // March, and in the leap year 2024 it becomes 1 March. Month 0 is December of the year before,
    // and -12 is twelve months earlier still. 90 minutes and 61 seconds give 1:31:01. Absent time
    // parts count as zero.
    const Case cases[] = {
        {2023, 2, 30, {}, {}, {}, utc(2023, 3, 2)},
        {2024, 2, 30, {}, {}, {}, utc(2024, 3, 1)},
        {2023, 13, 1, {}, {}, {}, utc(2024, 1, 1)},
        {2023, 0, 1, {}, {}, {}, utc(2022, 12, 1)},
        {2023, -12, 1, {}, {}, {}, utc(2021, 12, 1)},
        {2023, 1, 0, {}, {}, {}, utc(2022, 12, 31)},
        {2023, 1, 32, {}, {}, {}, utc(2023, 2, 1)},
        {2023, 12, 31, 24, 0, 0, utc(2024, 1, 1)},
        {2023, 1, 1, 0, 90, 61, utc(2023, 1, 1, 1, 31, 1)},
        {2023, 1, 1, -1, {}, {}, utc(2022, 12, 31, 23)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Date::fromComponents(c.year, c.month, c.day, c.hour, c.minute, c.second).toDateTime(), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateHelpers, NaNAndInfiniteDataAreNoDate)
{
    // 1e300 is finite but far beyond any calendar date, so it has to be rejected along with NaN
    // and the infinities.
    for (double seconds : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300}) {
        const Date date = Date::fromData(Date{seconds}.data());
        EXPECT_FALSE(date.isValid()) << seconds;
        EXPECT_FALSE(date.toDateTime().isValid()) << seconds;
        // A valid description starts with the year. Here a space comes first.
        EXPECT_TRUE(date.description().startsWith(" ")) << seconds;
    }
    // A negative value alone is no reason for rejection: this one falls in 1969.
    EXPECT_TRUE(Date{-1e9}.isValid());
}

TEST(DefaultsDomain, RemovalReportsWhetherTheSaveSucceeded)
{
    QTemporaryDir dir;
    const auto bundle = bundleWith(dir, R"({"CFBundleIdentifier":"io.example.removed-domain"})");
    // The suite name must equal the bundle identifier above, because removeDomain finds the domain
    // through the bundle.
    platform::UserDefaults* domain = platform::UserDefaults::suite("io.example.removed-domain");
    ASSERT_TRUE(domain);
    domain->set("k", 1);
    {
        // The limit applies inside this block. Saving fails there, and removal has to report that
        // failure.
        const testsupport::FileSizeLimit fullDisk(0);
        EXPECT_FALSE(tamsel::removeDomain(platform::UserDefaults::standard(), bundle));
    }
    // Set again so that the second removal has a value to delete, whatever the failed attempt left
    // behind.
    domain->set("k", 1);
    EXPECT_TRUE(tamsel::removeDomain(platform::UserDefaults::standard(), bundle));
    EXPECT_FALSE(domain->contains("k"));
    // A bundle without an identifier names no domain, so nothing can be removed.
    EXPECT_FALSE(tamsel::removeDomain(platform::UserDefaults::standard(), bundleWith(dir, "{}")));
}

TEST(TimeIntervals, Multiply)
{
    EXPECT_EQ(tamsel::TimeInterval::minutes(2), 120.0);
    EXPECT_EQ(tamsel::TimeInterval::hours(1), 3600.0);
    EXPECT_EQ(tamsel::TimeInterval::days(1), 86400.0);
    // A year is a flat 365 days, without leap days.
    EXPECT_EQ(tamsel::TimeInterval::years(1), 365 * 86400.0);
}

TEST(BundleHelpers, VersionFormsAndFallbacks)
{
    QTemporaryDir a;
    const auto versioned = bundleWith(a, R"({"CFBundleShortVersionString":"1.2.3","CFBundleVersion":"77","CFBundleName":"Glyphary"})");
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::full), QString("1.2.3"));
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::major), QString("1"));
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::minor), QString("2"));
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::patch), QString("3"));
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::majorAndMinorWithTrailingZero), QString("1.2"));
    EXPECT_EQ(tamsel::appVersion(versioned, AppVersionType::build), QString("77"));
    EXPECT_EQ(tamsel::bundleName(versioned), QString("Glyphary"));

    struct Case { const char* version; const char* trailingZero; const char* minor; };
    // A lone major number is padded to 2.0, but "2." already has its separator and stays as it is.
    // A missing or empty minor part gives an empty string.
    for (const auto& c : {Case{"2", "2.0", ""}, Case{"2.5.1", "2.5", "5"}, Case{"2.", "2.", ""}}) {
        QTemporaryDir dir;
        const auto bundle = bundleWith(dir, QByteArray(R"({"CFBundleShortVersionString":")") + c.version + "\"}");
        EXPECT_EQ(tamsel::appVersion(bundle, AppVersionType::majorAndMinorWithTrailingZero), QString(c.trailingZero)) << c.version;
        EXPECT_EQ(tamsel::appVersion(bundle, AppVersionType::minor), QString(c.minor)) << c.version;
    }

    QTemporaryDir b;
    // The version is a number here, not a string, and counts as missing. The full version then
    // falls back to an en dash, while the single parts and the build are empty.
    const auto bare = bundleWith(b, R"({"CFBundleShortVersionString":5})");
    const QString enDash(QChar(0x2013));
    EXPECT_EQ(tamsel::appVersion(bare, AppVersionType::full), enDash);
    for (auto type : {AppVersionType::majorAndMinorWithTrailingZero, AppVersionType::major, AppVersionType::minor, AppVersionType::patch, AppVersionType::build})
        EXPECT_EQ(tamsel::appVersion(bare, type), QString());
    EXPECT_EQ(tamsel::bundleName(bare), enDash);
    EXPECT_EQ(tamsel::bundleDisplayName(bare), enDash);
}

TEST(LanguageName, NamesCapitalisedOrTheIdentifier)
{
    EXPECT_EQ(tamsel::localizedLanguageName(QString("de")), QString("Deutsch"));
    EXPECT_EQ(tamsel::localizedLanguageName(QString("fr_FR")), QString("Français"));
    // The language alone, not its regional variant.
    struct Case { const char* identifier; const char* name; };
    // The region is dropped and the language's own name is used, with each word capitalised, as in
    // Norsk Bokmål.
    for (const auto& c : {Case{"en", "English"}, Case{"en_US", "English"}, Case{"en_GB", "English"}, Case{"de_CH", "Deutsch"},
                          Case{"pt_BR", "Português"}, Case{"nb_NO", "Norsk Bokmål"}, Case{"es_419", "Español"}})
        EXPECT_EQ(tamsel::localizedLanguageName(QString(c.identifier)), QString::fromUtf8(c.name)) << c.identifier;
    // An unknown identifier comes back unchanged, and an empty one becomes "Unknown".
    EXPECT_EQ(tamsel::localizedLanguageName(QString("xx_YY")), QString("xx_YY"));
    EXPECT_EQ(tamsel::localizedLanguageName(QString()), QString("Unknown"));
}

TEST(DurationFormatter, AtMostTwoUnitsInTheShortStyle)
{
    struct Case { double seconds; const char* text; };
    // Smaller units are cut off, not rounded: 2 days, 3 hours and 59 seconds lose the seconds, and
    // 180.9 seconds are 3 min. A day and 5 seconds is just "1 day", so the seconds do not move up
    // into the place of the missing hours.
    for (const auto& c : {Case{0, "0 sec"}, Case{59, "59 sec"}, Case{61, "1 min, 1 sec"}, Case{3600, "1 hr"},
                          Case{86400, "1 day"}, Case{2 * 86400 + 3 * 3600 + 59, "2 days, 3 hr"}, Case{86400 + 5, "1 day"},
                          Case{180.9, "3 min"}})
        EXPECT_EQ(tamsel::DurationFormatter::string(c.seconds), QString(c.text)) << c.seconds;
    // Infinity and NaN have no text, so the result is empty.
    EXPECT_FALSE(tamsel::DurationFormatter::string(INFINITY));
    EXPECT_FALSE(tamsel::DurationFormatter::string(std::nan("")));
}
