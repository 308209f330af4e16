#pragma once

#include "core/LevelSettingsParams.h"
#include "core/PaddlesSettings.h"
#include "core/SpawnTickets.h"

#include <string>
#include <vector>

namespace quib {

class GameState;

/// Everything that configures one match: an adventure level, or a free game drawn at random.
class LevelSettings {
public:
    /// Also makes the match's game type the current one of `gameState`.
    explicit LevelSettings(GameState* gameState);

    /// Works everything out anew, for a restart or the next level.
    void restartGame() { init(); }
    /// Takes over the paddle that a human has just chosen.
    void updatePaddleForPlayerIndex(int player);

    int getCurrentWorkd() const { return m_currentWorld; }
    int getCurrentLevel() const { return m_currentLevel; }
    const std::string& getLevelInstructions() const { return m_levelInstructions; }
    const shipParameters& getPaddleParams(int side) const { return m_paddleParams[side]; }
    int getPlayerLifes(int side) const { return m_params.playerLifes[side]; }
    /// For the teams match and one against all. Side 0 is in team 0.
    int getTeamLifes(int team) const { return m_params.playerLifes[team]; }
    /// Seconds.
    float getSurvivalModeTime() const { return m_params.survivalModeTime; }

    int getMaxNumOfBallsOnArena() const { return m_params.maxNumOfBallsOnArena; }
    float getBallMinSpeed() const { return m_params.ballSpeed.min; }
    float getBallMaxSpeed() const { return m_params.ballSpeed.max; }
    /// How many ticks of the launcher pass idle between two launches.
    int getBallSpawnStepInterval() const { return m_params.launch.ballSpawnStepInterval; }
    bool isSpawnDouble() const { return m_params.launch.pattern == LaunchPattern::spawnDouble; }
    bool isSpawnOneByOne() const { return m_params.launch.pattern == LaunchPattern::spawnOneByOne; }
    bool isSpawnAtMaxSpeed() const { return m_params.launch.spawnAtMaxSpeed; }

    /// The kinds that the cannons may launch. Never empty; one listed twice is twice as likely.
    const std::vector<bonusType>& getAllowedBonuses() const { return m_params.allowedBonuses; }
    // A match starts with cubes or with bonuses on the field, never with both.
    bool isExtraBoxesOnArena() const { return !m_boxMap.empty(); }
    bool isExtraBonusesOnArena() const { return !m_bonusMap.empty(); }
    const std::vector<boxSpawnTicket>& getBoxMap() const { return m_boxMap; }
    const std::vector<bonusStawnTicket>& getBonusMap() const { return m_bonusMap; }

    // In coins.
    int getLevelWinScore() const { return m_params.awards.levelWinScore; }
    int getLevelFlawlessWinScore() const { return m_params.awards.levelFlawlessWinScore; }
    int getLevelNewRecordScore() const { return m_params.awards.levelNewRecordScore; }
    int getLifesToScoreKoef() const { return m_params.awards.lifesToScoreKoef; }
    int getLevelSkipPrice() const { return m_params.awards.levelSkipPrice; }
    int getCoinsBonusPickPrice() const { return m_params.awards.coinsBonusPickPrice; }

private:
    void init();
    bool isAdventure() const;
    shipParameters paddleOfPlayer(int player) const;
    void updatePaddleParameters();
    int getRandomAIpaddleForFreeGames() const;

    GameState* m_gameState;
    int m_currentWorld = 0;
    int m_currentLevel = 0;
    LevelSettingsParams m_params;
    std::string m_levelInstructions;
    std::vector<boxSpawnTicket> m_boxMap;
    std::vector<bonusStawnTicket> m_bonusMap;
    PerSide<shipParameters> m_paddleParams;
};

} // namespace quib
