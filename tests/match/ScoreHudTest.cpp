/*
 * Drives a bare ScoreHud on a Stage and judges it by the scene that gets drawn. The fixture sets
 * the game mode and the world before it builds LevelSettings, and builds the display last because
 * it is handed those settings. One test changes the lives in quick succession, the other sends
 * earnings for two sides, before and after the award begins.
 */
#include "match/ScoreHud.h"

#include "match/LivesDisplay.h"
#include "match/MatchTest.h"
#include "support/Stage.h"

namespace quib {
namespace {

/// The display of the first level, with no match around it.
class Hud : public testing::Test {
protected:
    Hud() {
        loadSpriteSheet("menu.plist");
        gameState().setCurrentGameMode(gameMode::adventure);
        gameState().setCurrentWorld(adventureWorld);
        settings.emplace(&gameState());
        hud = Stage::root().add<ScoreHud>(0, Stage::root(), *settings, AwardSequence::Cues{});
    }

    Stage game;
    std::optional<LevelSettings> settings;
    ScoreHud* hud = nullptr;
};

TEST_F(Hud, TheTicksEndUpEqualToTheLivesHoweverFastTheyChange) {
    const std::vector<int> histories[] = {{4},       {4, 5},    {6, 5},  {2, 3, 4},
                                          {4, 5, 4}, {7, 3, 6}, {-2, 0}, {31, 40, 30}};
    for (const std::vector<int>& history : histories) {
        hud->restartGame();
        hud->lives().incrementPlayerLifes(1, 5);
        game.wait(1);
        for (const int lives : history) {
            hud->lives().setPlayerLifes(1, lives);
            game.wait(0.1f); // well within a blink
        }
        game.wait(1);
        // Only the last value counts, not the way there: {-2, 0} passes below zero and still has
        // to end on 0 ticks, {31, 40, 30} on 30.
        EXPECT_EQ(ticksShown(game, 1), history.back()) << testing::PrintToString(history);
        for (const SceneItem& item : game.scene())
            EXPECT_EQ(item.opacity, 255) << item.name;
    }
}

TEST_F(Hud, OnlyPlayerOneEarnsAndOnlyUntilTheMatchIsDecided) {
    const auto earnAll = [&](int side) {
        hud->onPlayerGoalScores(side);
        hud->onPlayerBonusHit(side);
        hud->onPlayerBonusPicked(side);
        hud->onPlayerBoxDestroyed(side);
        game.wait(1);
    };
    const float panelX = game.find("coinsBack.png")->box.origin.x;
    earnAll(rightSide);
    EXPECT_TRUE(game.shows("0"));
    earnAll(bottomSide);
    EXPECT_TRUE(game.shows(std::to_string(10 + 2 + 40 + 5)));
    EXPECT_FLOAT_EQ(game.find("coinsBack.png")->box.origin.x, panelX - 23);

    hud->prepareScoreAwardAnimation(1, true);
    // If the same four events still counted, the 57 coins would grow to 114.
    earnAll(bottomSide);
    EXPECT_TRUE(game.shows("57"));
}

} // namespace
} // namespace quib
