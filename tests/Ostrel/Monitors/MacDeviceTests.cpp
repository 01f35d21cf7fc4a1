/*
 * Checks how MacDevice turns a machine string, a model identifier and the files of a device tree
 * into architecture, kind of machine, serial number, memory and graphics card. The first two tests
 * pass tables of values to its static functions. The others go through the fixture: useTree
 * replaces the root folder, the machine string and the renderer for the whole process, and
 * TearDown restores the real system so that no replacement reaches the next test.
 */
#include "MonitorsFixture.h"
#include "Ostrel/Foundation/MacDevice.h"

#include <QDir>
#include <gtest/gtest.h>

using ostrel::MacDevice;
using Architecture = MacDevice::DeviceArchitecture;
using Type = MacDevice::DeviceType;

// There is no trimming, case folding or prefix match: "aarch64 " with its trailing space and
// "x86_64h" are unknown although both begin with a known string.
TEST(MacDevice, MachineFieldIsComparedExactly)
{
    const std::vector<std::pair<const char*, Architecture>> cases{
        {"arm64", Architecture::silicon},
        {"aarch64", Architecture::silicon},
        {"x86_64", Architecture::intel},
        {"i386", Architecture::intel},
        {"i686", Architecture::intel},
        {"arm64e", Architecture::unknown},
        {"ARM64", Architecture::unknown},
        {"x86_64h", Architecture::unknown},
        {"aarch64 ", Architecture::unknown},
        {"riscv64", Architecture::unknown},
        {"", Architecture::unknown},
    };
    for (const auto& [machine, expected] : cases) EXPECT_EQ(MacDevice::architecture(machine), expected) << machine;
    EXPECT_EQ(MacDevice::name(Architecture::unknown), "Unkown");
    EXPECT_EQ(MacDevice::name(Architecture::intel), "Intel");
    EXPECT_EQ(MacDevice::name(Architecture::silicon), "Apple silicon");
}

// The table shows two kinds of match. A bare model number must match as a whole, though not in
// case: MAC14,2 is a MacBook, while "Mac13,1 " with a trailing space is unknown. A family name is
// also found inside a longer text, as in "Apple MacBook Air (M1, 2020)".
TEST(MacDevice, ModelIdentifierDecidesTheKindOfMachine)
{
    const std::vector<std::pair<std::optional<QString>, Type>> cases{
        {"MacBookPro18,3", Type::MacBook},
        {"Mac14,2", Type::MacBook},
        {"MAC14,2", Type::MacBook},
        {"Mac14,12", Type::MacMini},
        {"Mac13,1", Type::MacStudio},
        {"Mac13,1 ", Type::Unknown},
        {"Mac14,13", Type::Unknown},
        {"iMac21,1", Type::iMac},
        {"MacPro7,1", Type::MacPro},
        {"Macmini9,1", Type::MacMini},
        {"Apple MacBook Air (M1, 2020)", Type::MacBook},
        {"ThinkPad X1 Carbon Gen 9", Type::Unknown},
        {std::nullopt, Type::Unknown},
    };
    for (const auto& [model, expected] : cases) EXPECT_EQ(MacDevice::deviceType(model), expected) << model.value_or("(none)").toStdString();
    EXPECT_EQ(MacDevice::systemImageName(Type::Unknown), "display");
    EXPECT_EQ(MacDevice::systemImageName(Type::MacBook), "laptopcomputer");
    EXPECT_EQ(MacDevice::systemImageName(Type::iMac), "desktopcomputer");
    EXPECT_EQ(MacDevice::systemImageName(Type::MacMini), "macmini");
}

using MacDeviceTree = monitorsfixture::DeviceTreeTest;

TEST_F(MacDeviceTree, DmiMachineIsReadFromItsFiles)
{
    useTree("apple-intel");
    EXPECT_EQ(MacDevice::deviceArchitecture(), Architecture::intel);
    EXPECT_EQ(MacDevice::modelIdentifier(), QString("MacBookPro16,1"));
    EXPECT_EQ(MacDevice::deviceType(), Type::MacBook);
    EXPECT_EQ(MacDevice::serialNumber(), QString("C02ZK0XXMD6T"));
    // The tree's figure counts units of 1024 bytes, which makes 16,710,123,520 bytes. That exceeds
    // 32 bits, hence the LL.
    EXPECT_EQ(MacDevice::availablePhysicalMemoryBytes(), std::optional<qint64>(16318480LL * 1024));
    // No OpenGL: the DRM card named through the PCI database; the connector entry is no card.
    EXPECT_EQ(MacDevice::graphicCard(), QString("Advanced Micro Devices, Inc. [AMD/ATI] Navi 14 [Radeon RX 5500/5500M / Pro 5500M]"));

    // Same tree, now with a renderer name. It takes precedence over the name found through the PCI
    // database.
    useTree("apple-intel", "x86_64", QString("AMD Radeon Pro 5500M OpenGL Engine"));
    EXPECT_EQ(MacDevice::graphicCard(), QString("AMD Radeon Pro 5500M OpenGL Engine"));
}

TEST_F(MacDeviceTree, DeviceTreeBoardGivesItsValuesWithoutTheTrailingNul)
{
    // The machine string has to be passed here, because useTree falls back to x86_64 whatever the
    // tree describes.
    useTree("arm-board", "aarch64");
    EXPECT_EQ(MacDevice::deviceArchitecture(), Architecture::silicon);
    EXPECT_EQ(MacDevice::modelIdentifier(), QString("Raspberry Pi 4 Model B Rev 1.4"));
    // Architecture and kind are decided separately: an ARM board counts as silicon, yet its model
    // names no Mac.
    EXPECT_EQ(MacDevice::deviceType(), Type::Unknown);
    EXPECT_EQ(MacDevice::serialNumber(), QString("10000000a1b2c3d4"));
    EXPECT_EQ(MacDevice::availablePhysicalMemoryBytes(), std::optional<qint64>(3882384LL * 1024));
    // card0 has no device; card1's driver names it when there is no PCI id.
    EXPECT_EQ(MacDevice::graphicCard(), QString("v3d"));
}

// A value that cannot be used becomes nullopt, not an empty string or a zero, so callers can tell
// it from a real reading. The kind of machine has no such state and falls back to Unknown.
TEST_F(MacDeviceTree, UnreadableOrMalformedValuesGiveNothing)
{
    useTree("broken", "sparc64");
    EXPECT_EQ(MacDevice::deviceArchitecture(), Architecture::unknown);
    EXPECT_EQ(MacDevice::modelIdentifier(), std::nullopt) << "not UTF-8";
    EXPECT_EQ(MacDevice::deviceType(), Type::Unknown);
    EXPECT_EQ(MacDevice::serialNumber(), std::nullopt) << "an empty file holds no serial";
    EXPECT_EQ(MacDevice::availablePhysicalMemoryBytes(), std::nullopt);
    EXPECT_EQ(MacDevice::graphicCard(), std::nullopt) << "a PCI id nobody can name and no driver";

    // With no directory at all the results are the same as with unusable files.
    useTree("no-such-tree");
    EXPECT_EQ(MacDevice::modelIdentifier(), std::nullopt);
    EXPECT_EQ(MacDevice::serialNumber(), std::nullopt);
    EXPECT_EQ(MacDevice::availablePhysicalMemoryBytes(), std::nullopt);
    EXPECT_EQ(MacDevice::graphicCard(), std::nullopt);
}

TEST_F(MacDeviceTree, ThisMachineAnswersFromTheRealSystem)
{
    // Removes a replaced system before reading. TearDown repeats this, which does no harm.
    MacDevice::resetSystem();
    EXPECT_EQ(MacDevice::rootFolder(), "/");
    EXPECT_FALSE(MacDevice::machine().isEmpty());
    EXPECT_EQ(MacDevice::deviceArchitecture(), MacDevice::architecture(MacDevice::machine()));
    const auto memory = MacDevice::availablePhysicalMemoryBytes();
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(memory.has_value());
    // The bound is 67,108,864 bytes. It also catches a figure left in KiB on common machines: 4
    // GiB would then read as 4,194,304.
    EXPECT_GT(*memory, 64LL * 1024 * 1024);
}
