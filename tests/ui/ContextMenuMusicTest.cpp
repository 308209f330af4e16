/*
 * Checks the music switch and its level bars by counting the lit segments at chosen moments after
 * `onEnterAlt`. A press must change the stored setting, tell the host and start or stop the bars.
 */
#include "ui/ContextMenuMusic.h"

#include "UiStage.h"
#include "core/GameState.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::Contains;

class ContextMenuMusicTest : public testing::Test {
protected:
    int litSegments() { return countShown(stage, "musicTick.png"); }

    UiStage stage;
    ContextMenuMusic* music = Stage::root().add<ContextMenuMusic>(0);
};

TEST_F(ContextMenuMusicTest, APressStoresAndReportsTheSwitchAndTheBarsFollow) {
    music->onEnterAlt();
    stage.wait(0.1f);
    EXPECT_EQ(litSegments(), 3);
    stage.wait(2);

    stage.tap("musicBase.png");
    EXPECT_FALSE(GameState::GetInstance()->isMusicOn());
    EXPECT_THAT(hostCalls(stage), Contains("setCurrentUiInteraction ui_musicOffPressed"));
    stage.wait(0.6f);
    EXPECT_EQ(litSegments(), 0);

    stage.tap("musicBase.png");
    EXPECT_TRUE(GameState::GetInstance()->isMusicOn());
    // The earlier check took the events, so only calls since then are seen here.
    EXPECT_THAT(hostCalls(stage), Contains("setCurrentUiInteraction ui_musicOnPressed"));
}

TEST_F(ContextMenuMusicTest, WithMusicOffThePeakHoldsAndThenSinks) {
    GameState::GetInstance()->setMusicOn(false);
    music->onEnterAlt();
    stage.wait(0.4f);
    // One term for each bar. In the next 0.32 s each loses five segments but stops at none: 5, 8
    // and 6 become 0, 3 and 1.
    EXPECT_EQ(litSegments(), 5 + 8 + 6);
    stage.wait(0.32f);
    EXPECT_EQ(litSegments(), 0 + 3 + 1);
    stage.wait(0.2f);
    EXPECT_EQ(litSegments(), 0);
}

TEST_F(ContextMenuMusicTest, SwitchingOnDuringThePeakKeepsTheBarsDancing) {
    GameState::GetInstance()->setMusicOn(false);
    music->onEnterAlt();
    stage.tap("musicBase.png");
    // Well past the 0.92 s in which the bars empty with music off, so lit segments mean that the
    // sinking was called off.
    stage.wait(2);
    EXPECT_GE(litSegments(), 3);
}

} // namespace
} // namespace quib
