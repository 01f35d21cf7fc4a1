/*
 * Checks the text helpers: code units written as hex, parsing of hex numbers and truth values,
 * padding, key frame names, time stamps and random text. Fixed inputs are compared with exact
 * results, including signs, empty text and the limits of 64 bits. Random results can be checked by
 * length, alphabet and letter case alone.
 */
#include "Ostrel/Foundation/TextForms.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace ostrel;

TEST(TextForms, CodeUnitFormsArePaddedLowerCaseHex)
{
    // U+1F600 lies above U+FFFF, so UTF-16 needs two units: 0x1f600 - 0x10000 = 0xf600, which
    // splits into 0xd800 + 0x3d and 0xdc00 + 0x200.
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8Values(grinning), (QStringList{"0xf0", "0x9f", "0x98", "0x80"}));
    EXPECT_EQ(utf16Values(grinning), (QStringList{"0xd83d", "0xde00"}));
    EXPECT_EQ(utf32Values(grinning), QStringList{"0x0001f600"});
    EXPECT_EQ(utf8Values(QString::fromUtf8("é")), (QStringList{"0xc3", "0xa9"}));
    EXPECT_EQ(utf16Values("A"), QStringList{"0x0041"});
    EXPECT_TRUE(utf8Values("").isEmpty());
}

TEST(TextForms, HexBooleanAndPadding)
{
    EXPECT_EQ(decimalValue("ff"), 255);
    EXPECT_EQ(decimalValue("-10"), -16);
    EXPECT_EQ(decimalValue("+A"), 10);
    // The whole text must be an optional sign and hex digits, so blanks, line ends and a 0x prefix
    // are refused. The last entry is 2^63, one more than a qint64 holds.
    for (const char* bad : {"0x10", "", "-", " 1", "1\n", "g", "8000000000000000"}) EXPECT_FALSE(decimalValue(bad)) << bad;
    EXPECT_EQ(decimalValue("7fffffffffffffff"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(addLeadingZeros("7", 4), "0007");
    EXPECT_EQ(addLeadingZeros("12345", 4), "12345");
    EXPECT_EQ(addLeadingZeros("7", -1), "7");
    EXPECT_TRUE(conformsToHexPattern("09afAF"));
    EXPECT_FALSE(conformsToHexPattern(""));
    EXPECT_FALSE(conformsToHexPattern("12 34"));
    EXPECT_FALSE(conformsToHexPattern("ab\n"));
    struct B { const char* text; bool value; };
    // Leading blanks, a sign and zeros are skipped before the deciding character, so the 7 makes "
    // -0007" true, while a lone sign has nothing after it and is false.
    for (const B& b : {B{"YES", true}, B{"  -0007", true}, B{"true", true}, B{"0", false}, B{"no", false}, B{"", false}, B{"+", false}})
        EXPECT_EQ(boolValue(b.text), b.value) << b.text;
}

TEST(TextForms, KeyFramesUnitsAndTimeStamps)
{
    EXPECT_EQ(keyFrameNames("frame", 1.0, 3.9), (QStringList{"frame-1", "frame-2", "frame-3"}));
    EXPECT_EQ(keyFrameNames("f", 2.0, 2.0), QStringList{"f-2"});
    // Bounds are cut towards zero: -1.5 gives -1, not -2. The double dash is the separator
    // followed by the minus sign.
    EXPECT_EQ(keyFrameNames("f", -1.5, 1.5), (QStringList{"f--1", "f-0", "f-1"}));
    EXPECT_EQ(cssUnits(), (QStringList{"px", "pt", "em", "rem", "vw", "vh", "%"}));
    EXPECT_EQ(formattedTimeStamp(3725.5, "."), "1:02:05.500");
    EXPECT_EQ(formattedTimeStamp(59.999, ","), "0:00:59,999");
    EXPECT_EQ(formattedTimeStamp(3600, ","), "1:00:00,000");
    // Each part is cut towards zero and keeps its own sign: -61.5 seconds are 0 hours, -1 minute,
    // -1 second and -500 milliseconds.
    EXPECT_EQ(formattedTimeStamp(-61.5, "."), "0:-1:-1.-500");
    // The separator is text, never read as a format.
    EXPECT_EQ(formattedTimeStamp(1.25, "%d%s%n"), "0:00:01%d%s%n250");
    // Hours wrap at 3600, so 3601 hours give 1.
    EXPECT_EQ(hours(3600.0 * 3601), 1);
}

TEST(TextForms, RandomTextKeepsItsShapeAndSpread)
{
    // A length of zero gives this fixed text, not an empty one.
    EXPECT_EQ(randomString(0), "randomString");
    const QString letters = randomString(500);
    EXPECT_EQ(letters.size(), 500);
    // With 500 draws from six letters, a missing letter is practically impossible unless the
    // spread is uneven.
    EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()), (QSet<QChar>{'a', 'b', 'c', 'd', 'e', 'f'}));
    EXPECT_EQ(randomName(1), "");
    // The result is one character shorter than the number asked for, which is why 1 gives an empty
    // name above.
    EXPECT_EQ(randomName(5).size(), 4);
    for (int i = 0; i < 50; ++i) {
        const QString name = randomName();
        EXPECT_GE(name.size(), 2);
        EXPECT_LE(name.size(), 16);
        EXPECT_TRUE(name.at(0).isUpper());
        EXPECT_EQ(name.mid(1), name.mid(1).toLower());
    }
    EXPECT_EQ(falkmarQuotes().size(), 15);
    EXPECT_TRUE(falkmarQuotes().contains(randomFalkmarQuote()));
}
