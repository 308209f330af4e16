/*
 * Checks how `LevelSettings` turns the mode, level, game type and paddles held by `GameState` into
 * the settings of a match. The helpers set the state first and then build the settings, because
 * these are worked out on construction, on `restartGame` or on an explicit paddle update.
 * Adventure levels are compared with fixed values. Free games are random, so they are checked by
 * replaying the same seed by hand and by counting over many draws.
 */
#include "core/LevelSettings.h"

#include "core/CoreTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quib {
namespace {

using testing::SizeIs;

// Builds settings for either mode by way of the shared state, which the tests also read
// afterwards.
class LevelSettingsTest : public CoreTest {
protected:
    // Building the settings also sets the current game type in the state, so that type belongs to
    // the level built last.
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
        // A level may have extra cubes or extra bonuses, but not both.
        EXPECT_FALSE(settings.isExtraBoxesOnArena() && settings.isExtraBonusesOnArena());
        // Read this as an implication: if the level is a breakout, it must have cubes.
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
    // The settings take up the new level number here, on the same object.
    settings.restartGame();
    EXPECT_EQ(settings.getCurrentLevel(), 5);
    EXPECT_EQ(state().getCurrentGameType(), gameType::survival);
    // The 35 is this level's time in seconds, not the number of the level before.
    EXPECT_EQ(settings.getLevelInstructions(), "stay alive for 35 seconds");
    EXPECT_FALSE(settings.isSpawnAtMaxSpeed() || settings.isExtraBoxesOnArena());
}

TEST_F(LevelSettingsTest, ANumberThatIsNoLevelPlaysTheFirst) {
    // One number below zero, zero itself, and one past the last level.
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

    // The ratios below make sense only between two copies of the same paddle.
    ASSERT_EQ(rival.id, own.id);
    EXPECT_EQ(own.featureCost, PaddlesSettings::getShipParameters(magnetPaddle).featureCost);
    // Level 26 tunes by 0.6: energy and regeneration are multiplied, while cost and drain are
    // divided. A cost of 30 would become 50, so the rival can use its feature less often.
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
    // Untuned vision is 50, while the sides played by the computer get values of their own.
    EXPECT_EQ(settings.getPaddleParams(topSide).aiVision, 50);
    EXPECT_EQ(settings.getPaddleParams(rightSide).aiVision, 30);
    EXPECT_EQ(settings.getPaddleParams(leftSide).aiVision, 20);

    state().setPlayerShip(playerTwo, impulsePaddle);
    // Puts player two's new choice into settings that already exist; player one's paddle stays as
    // it was.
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
        // A multiset, because the basic paddle may turn up on several sides of one match.
        std::multiset<int> ids;
        for (const int side : {rightSide, topSide, leftSide})
            ids.insert(settings.getPaddleParams(side).id);
        EXPECT_LE(std::max(ids.count(magnetPaddle), ids.count(shieldPaddle)), 1u);
        seen.insert(ids.begin(), ids.end());
    }
    // Equality works both ways: each owned paddle was drawn at some point, and no locked one ever
    // was.
    EXPECT_EQ(seen, (std::set{basicPaddle, magnetPaddle, shieldPaddle}));
}

/// A duel drawn by hand, one `lrand48` at a time, in the order that the game draws.
struct DrawnDuel {
    int balls = 0;
    int cubeMap = noMap;
    int bonusMap = noMap;
    int launch = 0;
    // Zero is the basic paddle's id, so this is also the answer for a side whose attempts all
    // fail.
    std::array<int, 3> opponents{};
};

// Repeats the game's draws without its code. A draw added, dropped or moved on either side shifts
// all later numbers, so both must change together.
DrawnDuel drawDuelByHand(int lockedPaddle) {
    constexpr std::array startMaps{102, 104, 107, 101, 103, 105};
    const auto draw = [](int count) { return static_cast<int>(lrand48() % count); };
    DrawnDuel duel;
    duel.balls = 3 + draw(4);
    // The roll runs from 0 to 99: 81 to 99 give bonuses, 19 in 100, and 61 to 80 give cubes, 20 in
    // 100. The rest leave the field empty.
    if (const int roll = draw(100); roll > 80) {
        constexpr std::array firstMaps{50, 100, 150};
        constexpr std::array mapCounts{1, 5, 2};
        const int kind = draw(3);
        // Kind 1 with a draw of 4 gives map 104. Kind 0 has a single map, but its draw is still
        // made, since it uses up a number.
        duel.bonusMap = firstMaps[kind] + draw(mapCounts[kind]);
    } else if (roll > 60) {
        duel.cubeMap = startMaps[draw(6)];
    }
    duel.launch = draw(3);
    for (int& opponent : duel.opponents) {
        // A locked or already taken paddle uses up one of five attempts and one number. Sides not
        // drawn yet hold the basic id, which may repeat, so they block nothing.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int id = draw(paddleKindCount);
            if (id != lockedPaddle &&
                (id == basicPaddle || std::ranges::count(duel.opponents, id) == 0)) {
                opponent = id;
                break;
            }
        }
    }
    return duel;
}

// Compares tickets by place alone, which works for cubes and bonuses alike.
template <class Ticket>
std::vector<std::pair<float, float>> placesOf(const std::vector<Ticket>& tickets) {
    std::vector<std::pair<float, float>> places;
    for (const Ticket& ticket : tickets)
        places.emplace_back(ticket.x, ticket.y);
    return places;
}

// A seed repeats a match only while every draw keeps its place.
TEST_F(LevelSettingsTest, AFreeGameDrawsBallsMapsLaunchAndOpponentsInThatOrder) {
    constexpr int lockedPaddle = cubesDestroyerPaddle;
    // Leaves one paddle locked, the only one the draw by hand has to refuse.
    for (int paddle = basicPaddle + 1; paddle < lockedPaddle; ++paddle)
        state().unlockShip(paddle);
    std::set<std::pair<bool, bool>> mapsSeen;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        srand48(seed);
        const DrawnDuel expected = drawDuelByHand(lockedPaddle);
        // The hand draw has used up numbers, so the seed is set again for the game to start from
        // the same point.
        srand48(seed);
        const LevelSettings settings = freeGame(gameType::duel);

        EXPECT_EQ(settings.getMaxNumOfBallsOnArena(), expected.balls);
        EXPECT_EQ(placesOf(settings.getBoxMap()), placesOf(prepareBoxMap({expected.cubeMap, 75})));
        EXPECT_EQ(placesOf(settings.getBonusMap()), placesOf(prepareBonusMap(expected.bonusMap)));
        EXPECT_EQ(settings.isSpawnDouble(), expected.launch == 1);
        EXPECT_EQ(settings.isSpawnOneByOne(), expected.launch == 2);
        EXPECT_EQ(settings.getBallSpawnStepInterval(), expected.launch == 0 ? 3 : 4);
        for (const int side : {rightSide, topSide, leftSide})
            EXPECT_EQ(settings.getPaddleParams(side).id, expected.opponents[side - rightSide]);
        mapsSeen.emplace(expected.cubeMap != noMap, expected.bonusMap != noMap);
    }
    EXPECT_THAT(mapsSeen, SizeIs(3)); // cubes, bonuses and an empty field all came up
}

TEST_F(LevelSettingsTest, FreeGamesVaryAsTheirTypeAllows) {
    struct Case {
        gameType type;
        std::set<int> balls;
        double shareWithCubes;
        double shareWithBonuses;
    };
    // The shares follow from a roll out of 100: 0.19 is 19 values and 0.2 is 20. Breakout always
    // has cubes.
    const Case cases[] = {
        {gameType::breakoutCubes, {3, 4}, 1, 0},
        {gameType::survival, {5, 6, 7, 8, 9, 10}, 0.19, 0},
        {gameType::duel, {3, 4, 5, 6}, 0.2, 0.19},
    };
    // With 5000 games a share of 0.2 strays by about 0.006, so the tolerance of 0.02 leaves room
    // for chance. Fewer games would need a wider one.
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
