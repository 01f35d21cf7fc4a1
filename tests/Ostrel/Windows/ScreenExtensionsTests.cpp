/*
 * Checks the identifier made from a monitor's connector, maker, model and serial number, and the
 * height reserved at the top of a screen. Plain strings and rectangles stand for the monitors, so
 * no particular hardware is needed; the last few checks use the primary screen.
 */
#include "Ostrel/Windows/ScreenExtensions.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUuid>
#include <gtest/gtest.h>

TEST(ScreenExtensions, DisplayIdentifierIsStableUpperCaseAndPerDisplay)
{
    testsupport::LogCapture log;
    const auto first = ostrel::uuidString("DP-1", "Dell", "U2720Q", "ABC123");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(QUuid::fromString(*first).isNull());
    EXPECT_EQ(*first, first->toUpper());
    EXPECT_EQ(ostrel::uuidString("DP-1", "Dell", "U2720Q", "ABC123"), first);
    EXPECT_NE(ostrel::uuidString("DP-1", "Dell", "U2720Q", "ABC124"), first) << "a second monitor of the same model";
    // With a serial number the connector plays no part; without one, the connector has to tell two
    // monitors of a model apart.
    EXPECT_EQ(ostrel::uuidString("DP-2", "Dell", "U2720Q", "ABC123"), first) << "the same monitor on another connector";
    EXPECT_NE(ostrel::uuidString("DP-1", "Dell", "U2720Q", ""), ostrel::uuidString("DP-2", "Dell", "U2720Q", ""))
        << "two monitors without serial numbers";
    EXPECT_NE(ostrel::uuidString("DP-1", "", "", ""), ostrel::uuidString("DP-2", "", "", ""));
    EXPECT_EQ(ostrel::uuidString("", "Dell", "U2720Q", "ABC123"), std::nullopt);
    EXPECT_TRUE(log.contains("displayIdentifier 'DP-1'"));
}

TEST(ScreenExtensions, StatusBarHeightIsTheTopStrutAtLeastSix)
{
    // The height is the available top minus the screen's top: 32 - 0 here, and 27 - 0 on the
    // second screen below, whose x of 1920 has no effect.
    EXPECT_EQ(ostrel::statusBarHeight(QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)), 32);
    EXPECT_EQ(ostrel::statusBarHeight(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)), 6) << "a panel at the bottom";
    EXPECT_EQ(ostrel::statusBarHeight(QRect(1920, 0, 1280, 1024), QRect(1920, 27, 1280, 997)), 27);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_GE(ostrel::statusBarHeight(screen), 6);
    EXPECT_EQ(ostrel::topNotchFrame(screen), std::nullopt);
}
