/*
 * Gives a recorder fake lists of power sources and checks the battery level it reads from them,
 * first at construction and then after a posted change.
 */
#include "TestDoubles.h"

#include "Platform/NotificationCenter.h"
#include "Statistics/PredictionImpact.h"
#include "Statistics/Tamsel.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace std::chrono_literals;

TEST(BatteryLevel, TheFirstSourceWithIntegerCapacitiesGivesTheLevel)
{
    using tamseltest::FakePowerSource;
    struct Case { const char* name; QList<QVariantMap> sources; float level; };
    // EXPECT_EQ compares floats exactly, so the odd maximum repeats the order of operations: 100/3
    // first, then the division by 100. A plain 1/3 could round differently.
    const Case cases[] = {
        {"none", {}, -1.0f},
        {"no capacities", {{{"Name", "UPS"}}}, -1.0f},
        {"text capacities skipped", {{{"Current Capacity", "50"}, {"Max Capacity", 100}}, FakePowerSource::battery(30, 60)}, 0.5f},
        {"first wins", {FakePowerSource::battery(25, 100), FakePowerSource::battery(90, 100)}, 0.25f},
        {"odd maximum", {FakePowerSource::battery(1, 3)}, float(1) * (100.0f / float(3)) / 100.0f},
    };
    for (const Case& c : cases) {
        tamseltest::Rig rig;
        rig.power->sources = c.sources;
        tamsel::Tamsel tamsel(std::nullopt, rig.environment(60000ms));
        EXPECT_EQ(tamsel.batteryLevel(), c.level) << c.name;
    }

    tamseltest::Rig rig;
    // A maximum of zero gives infinity rather than the -1 used for no usable source, and
    // batteryImpact has to map it to none.
    rig.power->sources = {FakePowerSource::battery(5, 0)};
    tamsel::Tamsel tamsel(std::nullopt, rig.environment(60000ms));
    EXPECT_TRUE(std::isinf(tamsel.batteryLevel()));
    EXPECT_EQ(tamsel::batteryImpact(tamsel.batteryLevel()), tamsel::PredictionImpact::none);

    // Any posting of the change refreshes every recorder.
    rig.power->sources = {FakePowerSource::battery(60, 100)};
    platform::NotificationCenter::defaultCenter().post("powerSourcesDidChange");
    EXPECT_EQ(tamsel.batteryLevel(), 0.6f);
}
