#include "core/LevelSettings.h"

#include "core/GameState.h"
#include "core/Random.h"

#include <algorithm>

namespace quib {
namespace {

constexpr int drawsForAPaddle = 5;

std::string instructionsOf(const LevelSettingsParams& params) {
    if (!params.levelInstructions.empty())
        return std::string(params.levelInstructions);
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
        return "stay alive for " + std::to_string(static_cast<int>(params.survivalModeTime)) +
               " seconds";
    }
    return "have a nice day!";
}

shipParameters tunedPaddle(const Opponent& opponent) {
    shipParameters paddle = PaddlesSettings::getShipParameters(opponent.paddleId);
    paddle.minSpeedAI = opponent.speed.min;
    paddle.maxSpeedAI = opponent.speed.max;
    paddle.aiVision = opponent.vision;
    paddle.aiDangerDistance = opponent.dangerDistance;
    paddle.featureStartEnergy *= opponent.energyFactor;
    paddle.featureCost /= opponent.energyFactor;
    paddle.featureRegen *= opponent.energyFactor;
    paddle.featureDrain /= opponent.energyFactor;
    return paddle;
}

} // namespace

LevelSettings::LevelSettings(GameState* gameState) : m_gameState(gameState) {
    init();
}

void LevelSettings::init() {
    m_world = m_gameState->getCurrentWorld();
    m_level = m_gameState->getCurrentLevel();
    if (isAdventure())
        m_params.setAdventureParameters(m_level);
    else
        m_params.setFreeGamesParameters(m_gameState->getCurrentGameType());
    m_instructions = instructionsOf(m_params);
    m_boxMap = prepareBoxMap(m_params.boxMap);
    m_bonusMap = prepareBonusMap(m_params.bonusMap);
    updatePaddleParameters();
    m_gameState->setCurrentGameType(m_params.matchGameType);
}

void LevelSettings::updatePaddleForPlayerIndex(int player) {
    m_paddles.at(m_gameState->getPlayerControlledSide(player)) = paddleOfPlayer(player);
}

bool LevelSettings::isAdventure() const {
    return m_gameState->getCurrentGameMode() == gameMode::adventure;
}

shipParameters LevelSettings::paddleOfPlayer(int player) const {
    return PaddlesSettings::getShipParameters(m_gameState->getPlayerShip(player));
}

void LevelSettings::updatePaddleParameters() {
    m_paddles[bottomSide] = paddleOfPlayer(playerOne);
    for (int side = rightSide; side < sideCount; ++side) {
        if (!isAdventure() && m_gameState->isPaddleControlledByPlayer(side)) {
            m_paddles[side] = paddleOfPlayer(playerTwo);
            continue;
        }
        Opponent& opponent = m_params.opponents[side - rightSide];
        if (!isAdventure())
            opponent.paddleId = getRandomAIpaddleForFreeGames();
        m_paddles[side] = tunedPaddle(opponent);
    }
}

// The autopilot gets only paddles that the player owns, and all but the basic one only once.
int LevelSettings::getRandomAIpaddleForFreeGames() const {
    for (int draw = 0; draw < drawsForAPaddle; ++draw) {
        const int id = randomBelow(paddleKindCount);
        const bool taken = std::ranges::count(m_params.opponents, id, &Opponent::paddleId) > 0;
        if (m_gameState->isShipUnlocked(id) && (id == basicPaddle || !taken))
            return id;
    }
    return basicPaddle;
}

} // namespace quib
