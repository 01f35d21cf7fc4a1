/*
 * Fires two closures from one debouncer and counts which action ran, then fires one after the
 * debouncer is gone.
 */
#include "Ostrel/Foundation/Debouncer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ostrel::Debouncer;

TEST(Debouncer, CallsEveryFewMillisecondsRunTheActionOnceAfterTheLast)
{
    QObject queue;
    auto debouncer = Debouncer::create(30ms, &queue);
    int runs = 0;
    auto call = debouncer->debounce([&] { ++runs; });
    auto other = debouncer->debounce([&] { runs += 100; });
    // The calls come about 10 ms apart, inside the 30 ms wait, so each one postpones the action.
    for (int i = 0; i < 8; ++i) {
        call();
        testsupport::spin(10);
    }
    other(); // shares the one pending slot: cancels the pending call
    testsupport::spin(80);
    EXPECT_EQ(runs, 100);

    debouncer.reset();
    call();
    testsupport::spin(50);
    EXPECT_EQ(runs, 100) << "a closure that outlives its debouncer does nothing";
}
