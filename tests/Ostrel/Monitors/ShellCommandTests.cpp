/*
 * Runs real commands through the shell and compares the captured bytes, then reads preference
 * domains through userDefaults(), which must treat the domain as plain text. An empty result means
 * the reading failed, whereas a command that ends with an error status still returns what it
 * printed.
 */
#include "TestSupport.h"

#include "Ostrel/Monitors/ShellCommand.h"
#include "Platform/Bundle.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostrel::ShellCommand;

TEST(ShellCommand, ReturnsBothStreamsInOrderWhateverTheExitStatus)
{
    struct Case { const char* command; QByteArray output; };
    // Both streams share one buffer in the order written, so "two" from standard error lands
    // between the other lines. The last case gives its length explicitly because a C string would
    // end at the leading zero byte.
    const Case cases[] = {
        {"echo one; echo two >&2; echo three", "one\ntwo\nthree\n"},
        {"echo failed >&2; exit 3", "failed\n"},
        {"cat; echo after", "after\n"},                      // standard input is /dev/null: cat ends at once
        {"printf '%s|' 'a b'  \"c  d\" e\\ f", "a b|c  d|e f|"},               // the line is the shell's to read, unchanged
        {"true", ""},
        {"printf '\\000\\377'", QByteArray("\0\xff", 2)},   // bytes as they are, no decoding
    };
    for (const Case& c : cases) {
        const auto output = ShellCommand::run(c.command);
        ASSERT_TRUE(output) << c.command;
        EXPECT_EQ(*output, c.output) << c.command;
    }
}

TEST(ShellCommand, WaitsUntilEveryWriterHasClosedTheOutput)
{
    // The background subshell inherits the output and outlives the shell that started it.
    // Returning when the shell exits would lose "late".
    const auto output = ShellCommand::run("(sleep 0.2; echo late) & echo early");
    ASSERT_TRUE(output);
    EXPECT_EQ(*output, "early\nlate\n");
}

TEST(ShellCommand, ReadsADefaultsDomainWithoutAShell)
{
    QTemporaryDir scratch;
    const QString marker = scratch.path() + "/touched";
    testsupport::LogCapture log;
    // Two of these names would create the marker file if a shell expanded them; the third is
    // merely unknown. All must give an empty result.
    for (const QString& domain : {QString("x; touch ") + marker, QString("$(touch ") + marker + ")", QString("no such domain")}) {
        EXPECT_FALSE(ShellCommand::userDefaults(domain)) << domain.toStdString();
    }
    EXPECT_FALSE(QFile::exists(marker)) << "the domain never reaches a shell";
    EXPECT_FALSE(log.lines("io.glyphary.ostrel.ShellCommand", "error").isEmpty());

    platform::UserDefaults* suite = platform::UserDefaults::suite("io.glyphary.shell-test");
    ASSERT_TRUE(suite);
    suite->set("count", 3);
    suite->set("names", QVariantList{"a", "b"});
    const auto contents = ShellCommand::userDefaults("io.glyphary.shell-test");
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->value("count").toInt(), 3);
    EXPECT_EQ(contents->value("names").toList(), (QVariantList{"a", "b"}));

    // Values set through standard() must be readable under the main bundle's identifier, just as a
    // suite is under its own name.
    platform::UserDefaults::standard().set("own.key", true);
    const auto own = ShellCommand::userDefaults(platform::Bundle::main().identifier());
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->value("own.key").toBool());
}
