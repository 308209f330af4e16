#pragma once

#include "core/BonusSettings.h"
#include "core/GameTypes.h"
#include "core/LevelMaps.h"
#include "core/Sides.h"

#include <string_view>
#include <vector>

namespace quib {

/// In m/s.
struct SpeedRange {
    float min = 0;
    float max = 0;
};

enum class LaunchPattern {
    single,
    spawnDouble,   ///< A second ball leaves another cannon at the same time.
    spawnOneByOne, ///< A second ball follows a moment later.
};

struct LaunchSettings {
    int ballSpawnStepInterval = 0;
    LaunchPattern pattern = LaunchPattern::single;
    bool spawnAtMaxSpeed = false;
};

/// What the autopilot plays a side with, and how well.
struct Opponent {
    int paddleId = 0;
    SpeedRange aiSpeed;
    float aiVision = 0;
    /// Below 1 its feature starts emptier, costs more and recovers slower.
    float aiEnergyFactor = 1;
    float aiDangerDistance = 1.5f;
};

/// In coins.
struct LevelAwards {
    int levelWinScore = 0;
    int levelFlawlessWinScore = 0;
    int levelNewRecordScore = 0;
    int lifesToScoreKoef = 0;
    int levelSkipPrice = 0;
    int coinsBonusPickPrice = 0;
};

/// The design of one match: a row of the adventure's table, or what was drawn for a free game.
struct LevelSettingsParams {
    gameType matchGameType = gameType::freeForAll;
    std::string_view levelInstructions; ///< Empty for the game type's own text.
    PerSide<int> playerLifes{};         ///< By side, or by team where there are teams.
    float survivalModeTime = 45;
    int maxNumOfBallsOnArena = 0;
    SpeedRange ballSpeed;
    LaunchSettings launch;
    std::vector<bonusType> allowedBonuses;
    BoxMapChoice boxMap;
    int bonusMap = noMap;
    std::array<Opponent, sideCount - 1> opponents; ///< Of sides 1 to 3.
    LevelAwards awards;

    // Each of these replaces every field.
    /// A number that is no level gives the first. A level with a random map draws it at each call.
    void setAdventureParameters(int level);
    /// Draws a free game. Its opponents all have the basic paddle yet.
    void setFreeGamesParameters(gameType type);
};

} // namespace quib
