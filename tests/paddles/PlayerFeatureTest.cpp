/*
 * Plays the features of paddles through clicks, timed waits and direct calls, and checks the
 * energy they cost, the gauge and button that show it, and the sounds. Each test builds its own
 * stage, and its waits place the checks shortly before or after a known moment. A check of the
 * sounds covers what was played since the last such check, so leaving one out changes what the
 * next one sees.
 */
#include "PaddleStage.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float barLength = 692;

// The full bar stands for 100, so a width of 346 reads as 50. A gauge that is not drawn counts as
// 0.
float shownEnergy(PaddleStage& stage) {
    const auto bar = stage.find("energyGauge100.png");
    return bar ? bar->box.size.x / barLength * 100 : 0;
}

TEST(PlayerFeature, AUseIsPaidForUnlessAFreezeBlocksIt) {
    const struct {
        int kind;
        float cost;
        const char* sound;
    } uses[] = {{impulsePaddle, 13, "sfx_feature_impulsewave.ogg"},
                {magnetPaddle, 10, "sfx_feature_start.ogg"},
                {shieldPaddle, 5, "sfx_feature_start.ogg"},
                {cubesDestroyerPaddle, 13, "sfx_feature_cubedestroeyr.ogg"}};
    for (const auto& [kind, cost, sound] : uses) {
        SCOPED_TRACE(kind);
        PaddleStage stage(kind);
        const float before = stage.energy();
        stage.click();
        EXPECT_FLOAT_EQ(stage.energy(), before - cost);
        EXPECT_THAT(stage.sounds(), ElementsAre(sound));

        stage.paddle().setFrozenFor(1);
        EXPECT_FALSE(stage.isRunning());
        // The freeze lasts 1 s. The click at 0.5 s is refused and adds no sound, and the one at
        // 1.1 s works again after the thaw.
        stage.wait(0.5f);
        stage.click();
        EXPECT_THAT(stage.sounds(), ElementsAre("sfx_bonus_frozenin.ogg"));
        stage.wait(0.6f);
        stage.click();
        EXPECT_THAT(stage.sounds(), ElementsAre("sfx_bonus_frozenout.ogg", sound));
    }
}

TEST(PlayerFeature, AUseNeedsTheReloadAndMoreThanTheThreshold) {
    PaddleStage stage(impulsePaddle);
    stage.click();
    stage.wait(0.2f);
    stage.click();
    EXPECT_EQ(stage.sounds().size(), 1u);

    // Taking 100 stops at 0, so the paddle then holds exactly 13. That equals the cost and is not
    // enough, although the button is lit; 13.5 is enough and leaves 0.5.
    stage.paddle().bonusAddsFeatureEnergy(-100);
    stage.paddle().bonusAddsFeatureEnergy(13);
    stage.wait(0.5f);
    stage.click();
    EXPECT_TRUE(stage.shows("energyButtonOn.png"));
    EXPECT_THAT(stage.sounds(), IsEmpty());

    stage.paddle().bonusAddsFeatureEnergy(0.5f);
    stage.click();
    stage.frames(1);
    EXPECT_EQ(stage.energy(), 0.5f);
    EXPECT_TRUE(stage.shows("energyButtonOff.png"));
}

TEST(PlayerFeature, ALastingOneDrainsAfterASecondAndEndsWhenEmpty) {
    PaddleStage stage(shieldPaddle);
    stage.click();
    // The use costs 5 of 70. After a first second without drain, two more at 5 per second leave
    // 55.
    stage.wait(3);
    EXPECT_NEAR(stage.energy(), 55, 0.2f);
    EXPECT_NEAR(shownEnergy(stage), 55, 0.3f);

    // At 13.8 s the drain has taken 64 of the 65, so the shield is still up. It ends at 14 s, and
    // by 16 s the gauge has regained 2, at 1 per second.
    stage.wait(10.8f);
    EXPECT_TRUE(stage.isRunning());
    EXPECT_EQ(stage.find("energyButtonOnGlow.png").value().opacity, 255);
    stage.wait(2.2f);
    EXPECT_THAT(stage.sounds(), ElementsAre("sfx_feature_start.ogg", "sfx_feature_stop.ogg"));
    EXPECT_NEAR(stage.energy(), 2, 0.1f);
    EXPECT_TRUE(stage.shows("energyButtonOff.png"));
}

TEST(PlayerFeature, ABonusFlashesWhatFitsInTheGauge) {
    PaddleStage stage(shieldPaddle);
    stage.paddle().bonusAddsFeatureEnergy(50);
    stage.wait(0.8f);
    EXPECT_EQ(stage.energy(), 100);
    // Of the 50 only 30 fit on top of 70, so the flash is three pieces of 10 wide.
    EXPECT_NEAR(stage.find("energyGauge10.png").value().box.size.x,
                3 * spriteFrame("energyGauge10.png").size.x, 1);

    // A second flash gets its full time.
    stage.click();
    // This is 1.3 s after the bonus, when the end of the first flash must not have cut the second
    // short.
    stage.wait(0.5f);
    EXPECT_EQ(stage.find("energyGauge10.png").value().opacity, 255);
    stage.wait(0.5f);
    EXPECT_FALSE(stage.shows("energyGauge10.png"));
}

TEST(PlayerFeature, TheCountdownFillsTheGaugeAndThenLightsTheButton) {
    PaddleStage stage(magnetPaddle);
    // Neither the use nor the pause may reach into the next match.
    stage.click();
    stage.frames(1);
    stage.setPaused(true);
    stage.restart();
    EXPECT_EQ(shownEnergy(stage), 0);

    stage.world().startShowTheSideId(bottomSide);
    stage.wait(1);
    EXPECT_NEAR(shownEnergy(stage), 25, 0.5f);
    stage.wait(1.7f);
    // The click comes just before the button lights, so it must be neither accepted nor paid for:
    // the energy is still 50 below.
    stage.click();
    EXPECT_FALSE(stage.isRunning());
    EXPECT_TRUE(stage.shows("energyButtonOff.png"));
    stage.wait(0.1f);
    EXPECT_TRUE(stage.shows("energyButtonOn.png"));
    EXPECT_FALSE(stage.shows("energyButtonOnGlow.png"));
    EXPECT_EQ(stage.energy(), 50);
}

TEST(PlayerFeature, AChangeOfKindKeepsTheEnergyUpToTheNewStart) {
    PaddleStage stage(shieldPaddle);
    stage.changeKind(magnetPaddle);
    EXPECT_EQ(stage.energy(), 50);
    stage.click();
    stage.frames(1);

    // The change to the magnet cut 70 to 50 and its use cost 10. The remaining 40 are carried
    // over.
    stage.changeKind(impulsePaddle);
    stage.frames(1);
    EXPECT_EQ(stage.energy(), 40);
    EXPECT_FALSE(stage.shows("p0mag.png"));
    EXPECT_FALSE(stage.shows("energyButtonOnGlow.png"));

    stage.changeKind(basicPaddle);
    stage.click();
    EXPECT_FALSE(stage.shows("energyButtonOn.png") || stage.shows("energyGaugeBack.png"));
    // Coming from the basic kind, the shield gets its own start of 70, not the 40 held earlier.
    stage.changeKind(shieldPaddle);
    EXPECT_EQ(stage.energy(), 70);
    EXPECT_EQ(stage.count("energyButtonOn.png"), 1);
}

} // namespace
} // namespace quib
