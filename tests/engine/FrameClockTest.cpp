/*
 * Feeds the clock made-up refresh times and checks the steps it gives back, or withholds when a
 * refresh comes too early for a new frame.
 */
#include "engine/FrameClock.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

TEST(FrameClockTest, GivesSixtySingleFramesASecondOnAnyFastEnoughDisplay) {
    for (const double hertz : {59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 240.0}) {
        FrameClock clock;
        int frames = 0;
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) {
            // Shifts the refreshes by -0.2, 0 and 0.2 milliseconds in turn.
            const double jitter = (refresh % 3 - 1) * 0.0002;
            if (const auto dt = clock.advance(refresh / hertz + jitter)) {
                ASSERT_EQ(*dt, frameInterval) << hertz;
                ++frames;
            }
        }
        EXPECT_NEAR(frames, 600, 12) << hertz;
    }
}

TEST(FrameClockTest, KeepsTimeOnASlowDisplayButNotAcrossTheBackground) {
    FrameClock clock;
    double played = 0;
    for (int refresh = 0; refresh < 450; ++refresh)
        played += clock.advance(refresh / 45.0).value_or(0);
    // At 45 refreshes a second, steps must be longer than one frame interval for the 450 to add up
    // to ten seconds.
    EXPECT_NEAR(played, 10, 0.05);

    clock.reset();
    EXPECT_EQ(clock.advance(500), frameInterval);
}

} // namespace
} // namespace quib
