/*
 * Turns the current game mode, level and game type into the settings of one match. The init pass
 * fills the parameters first, because the text, both maps and the four paddles are derived from
 * them, and writes the resulting game type back to the game state last. A human's paddle is the
 * catalogue record as it stands, while an opponent's is that record adjusted by its AI values.
 */
#include "core/LevelSettings.h"

#include "core/GameState.h"
#include "core/Random.h"

#include <algorithm>

namespace quib {
namespace {

constexpr int drawsForAPaddle = 5;

std::string getDefaultLevelInstructions(const LevelSettingsParams& params) {
    switch (params.matchGameType) {
    case gameType::breakoutCubes:
        return "crash all cubes to win";
    case gameType::duel:
        return "duel, only one will stand";
    case gameType::freeForAll:
        return "free for all";
    case gameType::teamsMatch:
        return "teams match";
    case gameType::oneAgainstAll:
        return "all against one";
    case gameType::survival:
        // The cast drops the fraction, so the default of 45 reads "stay alive for 45 seconds".
        return "stay alive for " + std::to_string(static_cast<int>(params.survivalModeTime)) +
               " seconds";
    }
    return "have a nice day!";
}

shipParameters tunedPaddle(const Opponent& opponent) {
    shipParameters paddle = PaddlesSettings::getShipParameters(opponent.paddleId);
    paddle.minSpeedAI = opponent.aiSpeed.min;
    paddle.maxSpeedAI = opponent.aiSpeed.max;
    paddle.aiVision = opponent.aiVision;
    paddle.aiDangerDistance = opponent.aiDangerDistance;
    // The factor must not be zero, as it also divides. At 0.5 an impulse paddle starts with 25
    // energy instead of 50, pays 26 instead of 13 for a use and regains 0.5 a second instead of 1.
    paddle.featureStartEnergy *= opponent.aiEnergyFactor;
    paddle.featureCost /= opponent.aiEnergyFactor;
    paddle.featureRegen *= opponent.aiEnergyFactor;
    paddle.featureDrain /= opponent.aiEnergyFactor;
    return paddle;
}

} // namespace

LevelSettings::LevelSettings(GameState* gameState) : m_gameState(gameState) {
    init();
}

void LevelSettings::init() {
    m_currentWorld = m_gameState->getCurrentWorld();
    m_currentLevel = m_gameState->getCurrentLevel();
    if (isAdventure())
        m_params.setAdventureParameters(m_currentLevel);
    else
        m_params.setFreeGamesParameters(m_gameState->getCurrentGameType());
    if (m_params.levelInstructions.empty())
        m_levelInstructions = getDefaultLevelInstructions(m_params);
    else
        m_levelInstructions = m_params.levelInstructions;
    m_boxMap = prepareBoxMap(m_params.boxMap);
    m_bonusMap = prepareBonusMap(m_params.bonusMap);
    updatePaddleParameters();
    m_gameState->setCurrentGameType(m_params.matchGameType);
}

void LevelSettings::updatePaddleForPlayerIndex(int player) {
    // Unlike the plain index, at() throws when the number is not one of the four sides.
    m_paddleParams.at(m_gameState->getPlayerControlledSide(player)) = paddleOfPlayer(player);
}

bool LevelSettings::isAdventure() const {
    return m_gameState->getCurrentGameMode() == gameMode::adventure;
}

shipParameters LevelSettings::paddleOfPlayer(int player) const {
    return PaddlesSettings::getShipParameters(m_gameState->getPlayerShip(player));
}

void LevelSettings::updatePaddleParameters() {
    m_paddleParams[bottomSide] = paddleOfPlayer(playerOne);
    for (int side = rightSide; side < sideCount; ++side) {
        if (!isAdventure() && m_gameState->isPaddleControlledByPlayer(side)) {
            m_paddleParams[side] = paddleOfPlayer(playerTwo);
            continue;
        }
        // The opponents leave out the bottom side, so sides 1 to 3 use entries 0 to 2. It is a
        // reference because the paddle id stored below has to be visible to the draws for the
        // later sides.
        Opponent& opponent = m_params.opponents[side - rightSide];
        if (!isAdventure())
            opponent.paddleId = getRandomAIpaddleForFreeGames();
        m_paddleParams[side] = tunedPaddle(opponent);
    }
}

// The autopilot gets only paddles that the player owns, and all but the basic one only once.
int LevelSettings::getRandomAIpaddleForFreeGames() const {
    // A locked or already taken id uses up a draw, so one call advances the shared generator by
    // one to five steps.
    for (int draw = 0; draw < drawsForAPaddle; ++draw) {
        const int id = randomBelow(paddleKindCount);
        const bool taken = std::ranges::count(m_params.opponents, id, &Opponent::paddleId) > 0;
        if (m_gameState->isShipUnlocked(id) && (id == basicPaddle || !taken))
            return id;
    }
    return basicPaddle;
}

} // namespace quib
