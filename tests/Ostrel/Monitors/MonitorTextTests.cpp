/*
 * Checks three formatters: percentages from fractions, byte counts in decimal units, and durations
 * in minutes. Byte counts and durations follow QLocale's default, which is global to the process,
 * so the tests that use them set the locale they need and go back to the C locale before they end.
 */
#include "Ostrel/Monitors/ByteCountFormatter.h"
#include "Ostrel/Monitors/FractionText.h"
#include "Ostrel/Monitors/SinglePowerSourceInfo.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// The fraction times 100 is rounded: 12.5 gives "13" and -12.5 gives "-13". -0.4 gives "0" without
// a minus sign. The largest float is finite, but times 100 it overflows to infinity and is written
// as "0" too.
TEST(FractionText, RoundsHalvesAwayFromZeroAndWritesNonFiniteAsZero)
{
    struct Case { float fraction; const char* text; };
    const Case cases[] = {
        {0.125f, "13"}, {0.875f, "88"}, {0.85f, "85"}, {0.0f, "0"}, {1.0f, "100"}, {0.994f, "99"}, {0.995f, "100"},
        {0.004f, "0"}, {0.015f, "2"}, {-0.004f, "0"}, {-0.125f, "-13"}, {80.0f, "8000"},
        {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"},
        {-std::numeric_limits<float>::infinity(), "0"}, {std::numeric_limits<float>::max(), "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ostrel::percentFormatted(c.fraction), QString(c.text)) << c.fraction;
}

TEST(ByteCountFormatter, WritesTheLargestAllowedUnitWithItsDecimals)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using F = ostrel::ByteCountFormatter;
    F network;
    // Without bytes among the units the smallest is KB, so 499 is "0 KB" and 500 rounds up to "1
    // KB". Without TB, 5 × 10^12 stays at "5,000 GB".
    network.setAllowedUnits(F::useKB | F::useMB | F::useGB);
    network.setAllowsNonnumericFormatting(false);
    F file;
    struct Case { const F* formatter; qint64 count; const char* text; };
    // KB shows no decimals, MB up to one and GB up to two: 1250000 gives "1.3 MB" and 1234567890
    // gives "1.23 GB". Trailing zeros are dropped, as in "500 GB". The default formatter adds
    // bytes, TB and the words for zero.
    const Case cases[] = {
        {&network, 0, "0 KB"}, {&network, 499, "0 KB"}, {&network, 500, "1 KB"}, {&network, 1500, "2 KB"},
        {&network, 999499, "999 KB"}, {&network, 1000000, "1 MB"}, {&network, 1250000, "1.3 MB"},
        {&network, 1234567890, "1.23 GB"}, {&network, 5000000000000, "5,000 GB"},
        {&file, 0, "Zero bytes"}, {&file, 1, "1 byte"}, {&file, 999, "999 bytes"}, {&file, 500000000000, "500 GB"},
        {&file, 270550000000, "270.55 GB"}, {&file, 2000000000000, "2 TB"}, {&file, -1500, "-2 KB"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.formatter->stringFromByteCount(c.count), QString(c.text)) << c.count;
    QLocale::setDefault(QLocale::c());
}

TEST(ByteCountFormatter, SpeaksTheUsersLanguage)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ostrel::ByteCountFormatter file;
    EXPECT_EQ(file.stringFromByteCount(1500000), QString("1,5 Mo"));
    EXPECT_EQ(file.stringFromByteCount(0), QString("Zéro octets"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 135 minutes are 2 × 60 + 15. Under the C locale the same value takes the short form "2h
    // 15m".
    EXPECT_EQ(ostrel::SinglePowerSourceInfo::durationFormatted(135), QString("2 Std. 15 Min."));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ostrel::SinglePowerSourceInfo::durationFormatted(135), QString("2h 15m"));
}
