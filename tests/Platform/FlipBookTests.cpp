#include "Platform/FlipBook.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(FlipBook, EachFrameHoldsAnEqualShareOfTheCycleAndTheIndexStaysInRange)
{
    struct Case { double fraction; qsizetype count; std::optional<qsizetype> frame; };
    const Case cases[] = {
        {0, 4, 0}, {0.249, 4, 0}, {0.25, 4, 1}, {0.74, 4, 2}, {0.99, 4, 3},
        {1, 4, 3},     // the end of the cycle shows the last frame, not one past it
        {1.5, 4, 3},   // beyond the end
        {-0.2, 4, 0},  // before the start
        {0.5, 1, 0},
        {0.5, 0, std::nullopt}, {std::nan(""), 4, std::nullopt}, {double(INFINITY), 4, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::flipBookFrame(c.fraction, c.count), c.frame) << c.fraction << " of " << c.count;
}
