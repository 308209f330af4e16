/*
 * Checks which sound files play when game events reach the SoundManager, and when repeats are held
 * back. Reading stage->events() gives the sounds since the last read, so each read also starts a
 * new count. Cooldowns run down through tick.
 */
#include "core/SoundManager.h"

#include "core/CoreTest.h"
#include "engine/Audio.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundManagerTest : public CoreTest {
protected:
    SoundManager& sound = *SoundManager::GetInstance();
};

TEST_F(SoundManagerTest, EveryFileLoads) {
    EXPECT_THAT(stage->events().missing, IsEmpty());
}

TEST_F(SoundManagerTest, ABurstSoundsAgainInTheFourteenthFrame) {
    for (int frame = 0; frame < 30; ++frame) {
        sound.onBallsCollided();
        sound.onBallsCollided();
        // The cooldown lasts 14 ticks, so the sound is heard in frames 0, 14 and 28, and the
        // second call of a frame adds nothing.
        EXPECT_THAT(stage->events().sounds, SizeIs(frame % 14 == 0 ? 1 : 0)) << frame;
        sound.tick(frameInterval);
    }
}

TEST_F(SoundManagerTest, CooldownsGoByGroupAndNotByFile) {
    for (int round = 0; round < 2; ++round) {
        sound.onBallAndPlayerCollided();
        sound.onBallAndEnemyCollided();
        sound.onBonusFrozenPlayersStart();
        sound.onBonusFrozenPlayersStops();
        sound.onBallHitCube();
    }
    // Player and enemy hits share a file but not a cooldown; the freeze's start and stop share
    // one. Cube hits have none and sound in both rounds.
    EXPECT_THAT(stage->events().sounds,
                ElementsAre("sfx_ball_paddle.ogg", "sfx_ball_paddle.ogg", "sfx_bonus_frozenin.ogg",
                            "sfx_ball_cube.ogg", "sfx_ball_cube.ogg"));
}

TEST_F(SoundManagerTest, ASilencedEventStartsNoCooldown) {
    sound.setSoundsOn(false);
    sound.onClickSound();
    sound.onBallsCollided();
    EXPECT_THAT(stage->events().sounds, IsEmpty());
    sound.setSoundsOn(true);
    sound.onBallsCollided();
    EXPECT_THAT(stage->events().sounds, SizeIs(1));
}

TEST_F(SoundManagerTest, TheMusicResumesInsteadOfStartingOver) {
    sound.startMusic();
    sound.stopMusic();
    EXPECT_FALSE(Engine::get().audio().isMusicPlaying());
    sound.startMusic();
    EXPECT_TRUE(Engine::get().audio().isMusicPlaying());
    EXPECT_THAT(stage->events().sounds, ElementsAre("sfx_vunk.mp3"));
}

} // namespace
} // namespace quib
