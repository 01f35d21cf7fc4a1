/*
 * Checks when a throttler runs a call at once, when it delays it, when it drops it, and how long
 * it stays alive. The tests move the clock that the throttler reads by hand, but a delayed run
 * still takes real time on the Qt event loop. That is why they both set now and spin or wait
 * before they look at the result.
 */
#include "Ostrel/Foundation/Throttler.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;
using ostrel::Throttler;

// Times in tenths of the throttler's delay, on an injected wall clock.
TEST(Throttler, FirstFireRuleDropsAndWaits)
{
    QObject queue;
    double now = 0.0;
    auto throttler = Throttler::create(0.1, &queue, [&] { return now; });
    QStringList ran;
    // Throttling only wraps the action; nothing is requested until the returned closure is called.
    // Closures made separately still share the throttler's state, so "dropped" gives way to the
    // pending "a".
    auto call = [&](const QString& name) { return throttler->throttle([&ran, name] { ran << name; }); };

    now = 0.05; // within the delay of the creation: waits the full delay
    call("a")();
    now = 0.06;
    call("dropped")();
    // Shorter than the real delay of 0.1 seconds, so the waiting run must not have happened yet.
    testsupport::spin(40);
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return ran.size() == 1; }));
    EXPECT_EQ(ran, QStringList{"a"});

    now = 10.0; // long after the last run: runs at once
    call("b")();
    testsupport::spin(5);
    EXPECT_EQ(ran, (QStringList{"a", "b"}));

    auto weak = std::weak_ptr<Throttler>(throttler);
    // A closure that is merely held does not keep its throttler alive, and calling it after the
    // throttler is gone does nothing.
    auto closure = call("late");
    throttler.reset();
    closure();
    testsupport::spin(20);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ran.size(), 2);
}

TEST(Throttler, APendingRunKeepsItsThrottlerAlive)
{
    QObject queue;
    double now = 0.0;
    auto throttler = Throttler::create(0.03, &queue, [&] { return now; });
    bool ran = false;
    auto closure = throttler->throttle([&] { ran = true; });
    // The call must come before the reset, since it is the pending run that holds the throttler
    // from here on.
    closure();
    std::weak_ptr<Throttler> weak = throttler;
    throttler.reset();
    EXPECT_FALSE(weak.expired());
    ASSERT_TRUE(testsupport::waitUntil([&] { return ran; }));
    // Gives the event loop a turn in which the finished run can let go of the last reference.
    testsupport::spin(5);
    EXPECT_TRUE(weak.expired());
}

TEST(Throttler, ZeroDelayRunsWheneverAnyTimeHasPassed)
{
    QObject queue;
    double now = 0.0;
    auto throttler = Throttler::create(0.0, &queue, [&] { return now; });
    int runs = 0;
    auto closure = throttler->throttle([&] { ++runs; });
    // The time since creation must be more than the delay, and 0.001 is more than 0.
    now = 0.001;
    closure();
    testsupport::spin(5);
    EXPECT_EQ(runs, 1);
}
