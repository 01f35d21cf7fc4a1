/*
 * Checks that log lines reach Qt's logging under the right category and level with their text
 * unchanged, that Qt's filter rules apply to them, and that the printf-like formatter fills in its
 * arguments.
 */
#include "Platform/Log.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using platform::Logger;

TEST(Log, LevelsMapToTheirQtTypesAndKeepTheTextByteExact)
{
    testsupport::LogCapture capture;
    // The two names are joined by a dot to form the Qt category.
    const Logger log("io.glyphary.test", "Storage");
    log.debug(QStringLiteral("Storage Container is up to date ✅"));
    // A notice is filed under the level called "default".
    log.notice(QStringLiteral("Storage Container is outdated ⚠️"));
    log.error(QStringLiteral("🔴 failed"));
    log.fault(QStringLiteral("🛑 stop"));
    EXPECT_EQ(capture.lines("io.glyphary.test.Storage", "debug"), QStringList{"Storage Container is up to date ✅"});
    EXPECT_EQ(capture.lines("io.glyphary.test.Storage", "default"), QStringList{"Storage Container is outdated ⚠️"});
    EXPECT_EQ(capture.lines("io.glyphary.test.Storage", "error"), QStringList{"🔴 failed"});
    EXPECT_EQ(capture.lines("io.glyphary.test.Storage", "fault"), QStringList{"🛑 stop"});
}

TEST(Log, LoggingRulesFilterACategory)
{
    testsupport::LogCapture capture;
    const Logger log("io.glyphary.test", "Filtered");
    QLoggingCategory::setFilterRules(QStringLiteral("io.glyphary.test.Filtered.debug=false"));
    log.debug(QStringLiteral("hidden"));
    log.error(QStringLiteral("shown"));
    // Filter rules hold for the whole process, so they are cleared for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(capture.lines("io.glyphary.test.Filtered"), QStringList{"shown"});
}

TEST(Log, FormatSubstitutesSpecifiersInOrder)
{
    struct Case { const char* pattern; QStringList args; QString expected; };
    // Arguments are used from left to right whatever the specifier's letter. %% uses none, a
    // specifier without an argument stays as it is, and inserted text such as "50%" is not scanned
    // again.
    const Case cases[] = {
        {"presentExportPanel success: '%s'", {"/tmp/a.json"}, "presentExportPanel success: '/tmp/a.json'"},
        {"%d of %ld (%@)", {"1", "2", "x"}, "1 of 2 (x)"},
        {"100%% done", {}, "100% done"},
        {"missing '%s' and '%s'", {"one"}, "missing 'one' and '%s'"},
        {"a value with %s inside", {"50%"}, "a value with 50% inside"},
        {"trailing %", {}, "trailing %"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::format(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(platform::fmt("'%s' %d %s", QStringLiteral("x"), 5, true), QStringLiteral("'x' 5 true"));
}
