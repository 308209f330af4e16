#include "core/LevelSettings.h"

#include "core/CoreTest.h"

#include <set>

namespace quib {
namespace {

class LevelSettingsTest : public CoreTest {
protected:
    static LevelSettings adventure(int level) {
        state().setCurrentGameMode(gameMode::adventure);
        state().setCurrentLevel(level);
        return LevelSettings(&state());
    }

    static LevelSettings freeGame(gameType type) {
        state().setCurrentGameMode(gameMode::freeGames);
        state().setCurrentGameType(type);
        return LevelSettings(&state());
    }
};

TEST_F(LevelSettingsTest, EveryLevelCanBePlayed) {
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        const LevelSettings settings = adventure(level);
        EXPECT_FALSE(settings.getAllowedBonuses().empty());
        EXPECT_FALSE(settings.isExtraBoxesOnArena() && settings.isExtraBonusesOnArena());
        EXPECT_TRUE(state().getCurrentGameType() != gameType::breakoutCubes ||
                    settings.isExtraBoxesOnArena());
    }
    EXPECT_THAT(stage->events().missing, testing::IsEmpty());
}

TEST_F(LevelSettingsTest, ARestartTakesUpTheNextLevelAndKeepsNothingOfTheLast) {
    LevelSettings settings = adventure(35);
    EXPECT_EQ(state().getCurrentGameType(), gameType::duel);
    EXPECT_TRUE(settings.isSpawnAtMaxSpeed() && settings.isExtraBoxesOnArena());

    state().setCurrentLevel(5);
    settings.restartGame();
    EXPECT_EQ(settings.getCurrentLevel(), 5);
    EXPECT_EQ(state().getCurrentGameType(), gameType::survival);
    EXPECT_EQ(settings.getLevelInstructions(), "stay alive for 35 seconds");
    EXPECT_FALSE(settings.isSpawnAtMaxSpeed() || settings.isExtraBoxesOnArena());
}

TEST_F(LevelSettingsTest, ANumberThatIsNoLevelPlaysTheFirst) {
    for (const int level : {-1, 0, levelCount + 1}) {
        const LevelSettings settings = adventure(level);
        EXPECT_EQ(settings.getLevelInstructions(), "free for all");
        EXPECT_EQ(settings.getPlayerLifes(topSide), 3);
    }
}

TEST_F(LevelSettingsTest, TheLevelTunesItsOpponentsAndLeavesThePlayerAlone) {
    state().setPlayerShip(playerOne, magnetPaddle);
    const LevelSettings settings = adventure(26);
    const shipParameters& own = settings.getPaddleParams(bottomSide);
    const shipParameters& rival = settings.getPaddleParams(topSide);

    ASSERT_EQ(rival.id, own.id);
    EXPECT_EQ(own.featureCost, PaddlesSettings::getShipParameters(magnetPaddle).featureCost);
    EXPECT_FLOAT_EQ(rival.featureStartEnergy, own.featureStartEnergy * 0.6f);
    EXPECT_FLOAT_EQ(rival.featureRegen, own.featureRegen * 0.6f);
    EXPECT_FLOAT_EQ(rival.featureCost, own.featureCost / 0.6f);
    EXPECT_FLOAT_EQ(rival.featureDrain, own.featureDrain / 0.6f);
    EXPECT_EQ(rival.minSpeedAI, 3.5f);
    EXPECT_EQ(rival.maxSpeedAI, 4.5f);
}

TEST_F(LevelSettingsTest, PlayerTwoGetsAnUntunedPaddleAndMayChangeIt) {
    state().setSplitScreen(true);
    state().setPlayerControlsSide(playerTwo, topSide);
    state().setPlayerShip(playerTwo, shieldPaddle);
    LevelSettings settings = freeGame(gameType::freeForAll);
    EXPECT_EQ(settings.getPaddleParams(topSide).id, shieldPaddle);
    EXPECT_EQ(settings.getPaddleParams(topSide).aiVision, 50);
    EXPECT_EQ(settings.getPaddleParams(rightSide).aiVision, 30);
    EXPECT_EQ(settings.getPaddleParams(leftSide).aiVision, 20);

    state().setPlayerShip(playerTwo, impulsePaddle);
    settings.updatePaddleForPlayerIndex(playerTwo);
    EXPECT_EQ(settings.getPaddleParams(topSide).id, impulsePaddle);
    EXPECT_EQ(settings.getPaddleParams(bottomSide).id, basicPaddle);
}

TEST_F(LevelSettingsTest, TheAutopilotDrawsOwnedPaddlesAndSharesOnlyTheBasicOne) {
    state().unlockShip(magnetPaddle);
    state().unlockShip(shieldPaddle);
    std::set<int> seen;
    for (int game = 0; game < 100; ++game) {
        const LevelSettings settings = freeGame(gameType::freeForAll);
        std::multiset<int> ids;
        for (const int side : {rightSide, topSide, leftSide})
            ids.insert(settings.getPaddleParams(side).id);
        EXPECT_LE(std::max(ids.count(magnetPaddle), ids.count(shieldPaddle)), 1u);
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen, (std::set{basicPaddle, magnetPaddle, shieldPaddle}));
}

TEST_F(LevelSettingsTest, FreeGamesVaryAsTheirTypeAllows) {
    struct Case {
        gameType type;
        std::set<int> balls;
        double shareWithCubes;
        double shareWithBonuses;
    };
    const Case cases[] = {
        {gameType::breakoutCubes, {3, 4}, 1, 0},
        {gameType::survival, {5, 6, 7, 8, 9, 10}, 0.19, 0},
        {gameType::duel, {3, 4, 5, 6}, 0.2, 0.19},
    };
    constexpr int games = 5000;
    for (const Case& each : cases) {
        std::set<int> balls;
        double withCubes = 0;
        double withBonuses = 0;
        for (int game = 0; game < games; ++game) {
            LevelSettingsParams params;
            params.setFreeGamesParameters(each.type);
            balls.insert(params.maxNumOfBallsOnArena);
            withCubes += params.boxMap.id != noMap;
            withBonuses += params.bonusMap != noMap;
        }
        EXPECT_EQ(balls, each.balls);
        EXPECT_NEAR(withCubes / games, each.shareWithCubes, 0.02);
        EXPECT_NEAR(withBonuses / games, each.shareWithBonuses, 0.02);
    }
}

} // namespace
} // namespace quib
