/*
 * Checks that the lock taken for a transition lifts itself within 0.45 s, while a hold lasts until
 * it is released, even if it began during a transition.
 */
#include "ui/InputLock.h"

#include "UiStage.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

TEST(InputLockTest, ATransitionEndsByItselfButAHoldOnlyByARelease) {
    UiStage stage;
    InputLock lock(Stage::root());
    lock.disableTouchForTransitionTime();
    EXPECT_TRUE(lock.isLocked());
    stage.wait(0.45f);
    EXPECT_FALSE(lock.isLocked());

    lock.disableTouchForTransitionTime();
    lock.hold();
    stage.wait(0.45f);
    EXPECT_TRUE(lock.isLocked()) << "the transition's timer does not lift a hold";
    lock.release();
    EXPECT_FALSE(lock.isLocked());
}

} // namespace
} // namespace quib
