// The one debounce of every module, and the delayed setting writer built on it.
#include "Platform/Queuer.h"
#include "Platform/SettingWriter.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using platform::Queuer;
using platform::SettingWriter;

TEST(Queuer, OnlyTheLastActionOfABurstRunsDelayAfterTheLastCall)
{
    // The second call comes about 20 ms in and restarts the 60 ms, so its action is due near 80
    // ms, not 60.
    Queuer queuer(60ms);
    QStringList ran;
    QElapsedTimer clock;
    clock.start();
    qint64 ranAt = -1;
    queuer.queue([&] { ran << "first"; });
    testsupport::spin(20);
    const qint64 lastCall = clock.elapsed();
    queuer.queue([&] { ran << "second"; ranAt = clock.elapsed(); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return !ran.isEmpty(); }));
    // Waits on past the run, so a first action that was merely late would still show up in the
    // list.
    testsupport::spin(80);
    EXPECT_EQ(ran, QStringList{"second"});
    EXPECT_GE(ranAt - lastCall, 59);
}

TEST(Queuer, FinishedItemStaysAndANewCallSchedulesNormally)
{
    Queuer queuer(10ms);
    int runs = 0;
    queuer.queue([&] { ++runs; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return runs == 1; }));
    ASSERT_TRUE(queuer.workItem());
    // The item is kept after running, so a non-null workItem() does not mean something is waiting.
    EXPECT_TRUE(queuer.workItem()->hasRun());
    queuer.queue([&] { ++runs; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return runs == 2; }));
}

TEST(Queuer, ClearingTheWorkItemDoesNotCancelIt)
{
    Queuer queuer(10ms);
    bool ran = false;
    queuer.queue([&] { ran = true; });
    // This drops the queuer's reference only; the scheduled run goes ahead.
    queuer.setWorkItem(nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }));
}

TEST(Queuer, APendingActionNeverOutlivesItsQueuerButCanBeFlushed)
{
    bool ran = false;
    {
        Queuer queuer(10ms);
        queuer.queue([&] { ran = true; });
    }
    // Four times the delay passes after the queuer has died, so a surviving timer would have
    // fired.
    testsupport::spin(40);
    EXPECT_FALSE(ran) << "the action would touch an owner that is gone";

    // With 10 seconds of delay, only flush() can account for the run counted below.
    Queuer queuer(10s);
    int runs = 0;
    queuer.queue([&] { ++runs; });
    EXPECT_TRUE(queuer.isPending());
    queuer.flush();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queuer.isPending());
    queuer.flush();
    EXPECT_EQ(runs, 1);
}

TEST(Queuer, OnlyTheNewestOfABurstRuns)
{
    Queuer queuer(40ms);
    QStringList ran;
    queuer.queue([&] { ran << "first"; });
    testsupport::spin(10);
    queuer.queue([&] { ran << "second"; });
    queuer.queue([&] { ran << "third"; });
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !ran.isEmpty(); }, 1000));
    testsupport::spin(60);
    EXPECT_EQ(ran, QStringList{"third"});
    EXPECT_FALSE(queuer.isPending());

    queuer.queue([&] { ran << "later"; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran.size() == 2; }, 1000));
    EXPECT_EQ(ran.last(), QString("later"));
}

TEST(Queuer, ZeroDelayStillRunsLater)
{
    Queuer queuer(0ms);
    bool ran = false;
    queuer.queue([&] { ran = true; });
    // Even without a delay the action waits for the event loop, so a caller can finish its own
    // work first.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }, 1000));
}

TEST(Queuer, FlushRunsTheWaitingActionOnce)
{
    Queuer queuer(10000ms);
    int runs = 0;
    // Flushing with nothing queued is a no-op.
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
        // keepsPending reverses the default, under which a pending action dies with its queuer.
        // Whatever the action captures must then outlive the queuer, as ran does here.
        Queuer queuer(10ms, nullptr, Queuer::Lifetime::keepsPending);
        queuer.queue([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_TRUE(testsupport::waitUntil([&] { return ran; }, 1000));
}

TEST(SettingWriter, ABurstWritesOnceAndQuitWritesWhatIsPending)
{
    int writes = 0;
    SettingWriter writer(20ms, [&] { ++writes; });
    writer.schedule();
    writer.schedule();
    EXPECT_TRUE(writer.isPending());
    ASSERT_TRUE(testsupport::waitUntil([&] { return writes == 1; }));
    // Two more delays pass to show that the second schedule() added no write of its own.
    testsupport::spin(40);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(writer.isPending());

    SettingWriter slow(10s, [&] { ++writes; });
    slow.schedule();
    // Invoking the signal by name emits it without ending the application. The direct call
    // finishes the write before returning; the first writer has nothing pending, so writes goes
    // from 1 to just 2.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(slow.isPending());
    EXPECT_EQ(slow.delay(), 10s);
}
