/*
 * Pins down the delayed queue: a newly queued action replaces the waiting one, the survivor runs
 * from the event loop after the delay, and flush runs it at once. Destroying the queue does not
 * cancel what is scheduled.
 */
#include "TestSupport.h"

#include "Statistics/Queuer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Queuer, OnlyTheNewestOfABurstRuns)
{
    tamsel::Queuer queuer(40ms);
    QStringList ran;
    queuer.queue([&] { ran << "first"; });
    testsupport::spin(10);
    queuer.queue([&] { ran << "second"; });
    queuer.queue([&] { ran << "third"; });
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !ran.isEmpty(); }, 1000));
    // Waits longer than the 40 ms delay, so a replaced action that still had its own timer would
    // show up in the list.
    testsupport::spin(60);
    EXPECT_EQ(ran, QStringList{"third"});
    EXPECT_FALSE(queuer.isPending());

    queuer.queue([&] { ran << "later"; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran.size() == 2; }, 1000));
    EXPECT_EQ(ran.last(), QString("later"));
}

TEST(Queuer, ZeroDelayStillRunsLater)
{
    tamsel::Queuer queuer(0ms);
    bool ran = false;
    queuer.queue([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }, 1000));
}

TEST(Queuer, FlushRunsTheWaitingActionOnce)
{
    // Ten seconds is far beyond the test's run time, so a run can only come from flush.
    tamsel::Queuer queuer(10000ms);
    int runs = 0;
    queuer.flush();
    EXPECT_EQ(runs, 0);
    queuer.queue([&] { ++runs; });
    queuer.flush();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queuer.isPending());
    queuer.flush();
    EXPECT_EQ(runs, 1);
}

TEST(Queuer, AScheduledActionOutlivesItsQueue)
{
    bool ran = false;
    {
        tamsel::Queuer queuer(10ms);
        queuer.queue([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }, 1000));
}
