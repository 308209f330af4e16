/*
 * Sets up a free game's parameters from its type: fixed defaults first, then a random choice of
 * starting field and launch pattern. The whole record is replaced, so nothing from an earlier game
 * remains. Because of the random parts, two calls with the same type can give different games.
 */
#include "core/LevelSettingsParams.h"
#include "core/PaddlesSettings.h"
#include "core/Random.h"

namespace quib {
namespace {

constexpr SpeedRange defaultBallSpeed{7, 13};
constexpr int cubeStrength = 75;

constexpr SpeedRange autopilotSpeed{6, 7};
constexpr float autopilotEnergyFactor = 0.55f;
// One for each side but one. They differ only in their third value.
constexpr std::array<Opponent, sideCount - 1> defaultOpponents{{
    {basicPaddle, autopilotSpeed, 30, autopilotEnergyFactor},
    {basicPaddle, autopilotSpeed, 40, autopilotEnergyFactor},
    {basicPaddle, autopilotSpeed, 20, autopilotEnergyFactor},
}};

constexpr LevelAwards defaultAwards{.levelWinScore = 250,
                                    .levelFlawlessWinScore = 400,
                                    .levelNewRecordScore = 200,
                                    .lifesToScoreKoef = 50,
                                    .levelSkipPrice = 300};

constexpr std::array<LaunchSettings, 3> launches{{
    {3, LaunchPattern::single},
    {4, LaunchPattern::spawnDouble},
    {4, LaunchPattern::spawnOneByOne},
}};

// What lies on the field at the start goes by a roll of 0 to 99.
constexpr int rollCount = 100;
// The comparisons are strict, so 80 itself is not rare: 81 to 99 are, which makes 19 rolls of 100.
constexpr int rareRollsAbove = 80;
constexpr int uncommonRollsAbove = 60;

// Functions rather than maps, so only the one that is picked gets called.
constexpr std::array bonusMapPickers{getRandomFrozenBonusMap, getRandomOppositeBonusMap,
                                     getRandomDirectionBonusMap};

int getDefaultMaxNumBallsOnArena(gameType type) {
    switch (type) {
    case gameType::breakoutCubes:
        return randomBetween(3, 4);
    case gameType::survival:
        return randomBetween(5, 10);
    default:
        return randomBetween(3, 6);
    }
}

// A shorter list fills the first places and leaves the others at 0, so teams start with 20, 20, 0,
// 0.
PerSide<int> getDefaultPlayerLifesOnStart(gameType type) {
    switch (type) {
    case gameType::teamsMatch:
        return {20, 20};
    case gameType::oneAgainstAll:
        return {10, 30};
    default:
        return {10, 10, 10, 10};
    }
}

std::vector<bonusType> getDefaultBonuses(gameType type) {
    using enum bonusType;
    // Survival gets neither a weapon nor the splitting kinds.
    if (type == gameType::survival)
        return {extraLife, wallProtection, featureEnergy, speedUp, bumper, jumper};
    // Breakout has nobody to freeze.
    const bonusType weapon = type == gameType::breakoutCubes ? cubeBlast : frozenEnemies;
    return {extraLife, wallProtection, featureEnergy, weapon,  speedUp,
            bumper,    jumper,         ringSplit,     fanSplit};
}

void setDefaultBoxAndBonusMapParameters(LevelSettingsParams& params) {
    const gameType type = params.matchGameType;
    if (type == gameType::breakoutCubes) {
        // Breakout always gets a full map of cubes, without a roll and without a bonus map.
        params.boxMap = {getRandomFullBoxMap(), cubeStrength};
        return;
    }
    const int roll = randomBelow(rollCount);
    const bool isSurvival = type == gameType::survival;
    // At most one of the two maps is set. Outside survival, a roll of 85 gives a bonus map, 70
    // gives cubes, and 60 or less leaves the field empty. Survival has no bonus maps: there 85
    // gives cubes and 70 nothing.
    if (!isSurvival && roll > rareRollsAbove)
        params.bonusMap = randomEntry(bonusMapPickers)();
    else if (roll > (isSurvival ? rareRollsAbove : uncommonRollsAbove))
        params.boxMap = {getRandomStartBoxMap(type), cubeStrength};
}

void setDefaultBallSpawnParameters(LevelSettingsParams& params) {
    params.launch = randomEntry(launches);
}

} // namespace

void LevelSettingsParams::setFreeGamesParameters(gameType type) {
    *this = {.matchGameType = type,
             .playerLifes = getDefaultPlayerLifesOnStart(type),
             .maxNumOfBallsOnArena = getDefaultMaxNumBallsOnArena(type),
             .ballSpeed = defaultBallSpeed,
             .allowedBonuses = getDefaultBonuses(type),
             .opponents = defaultOpponents,
             .awards = defaultAwards};
    // Must follow the assignment above, which sets the game type that this step reads and would
    // wipe out any map or launch chosen earlier.
    setDefaultBoxAndBonusMapParameters(*this);
    setDefaultBallSpawnParameters(*this);
}

} // namespace quib
