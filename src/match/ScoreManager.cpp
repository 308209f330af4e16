/*
 * Turns the goals that each side concedes into lives left, and finds the winner from them and from
 * the goal of the game type. Once start() has been called, each tick() moves the clock and the
 * launches on, reads the world's counts, updates the display, takes out contenders without lives
 * and then looks for a winner. A winner, once found, stands until restartGame().
 */
#include "match/ScoreManager.h"

#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "match/Launcher.h"
#include "match/LivesDisplay.h"
#include "match/SurvivalClock.h"

namespace quib {

ScoreManager::ScoreManager(PhysicsWorld& world, const LevelSettings& settings,
                           LivesDisplay& livesDisplay)
    : m_world(world), m_settings(settings), m_livesDisplay(livesDisplay),
      m_launcher(add<Launcher>(0, world, settings)), m_clock(add<SurvivalClock>(0)) {
    restartGame();
}

void ScoreManager::restartGame() {
    const GameState& state = *GameState::GetInstance();
    m_type = state.getCurrentGameType();
    m_running = false;
    m_winner.reset();
    m_winnerLifesLeft = 0;
    m_standing = {};
    for (int side = 0; side < sideCount; ++side)
        m_standing.human[side] = state.isPaddleControlledByPlayer(side);

    m_clock->reset(m_settings.getSurvivalModeTime());
    m_clock->setVisible(m_type == gameType::survival);
    // Lays out the cubes, which must stand before the first tick(): a breakout match with no
    // active cubes has reached its goal.
    m_launcher->initState();
}

void ScoreManager::startShowTheSideId(int side) {
    scoresStartAnimation(side);
    if (side == bottomSide && m_type == gameType::survival)
        m_clock->windUp();
}

// A side whose number is no contender's slot shows nothing, so a team is counted in under its own
// slot only.
void ScoreManager::scoresStartAnimation(int slot) {
    for (const Contender& contender : contendersOf(m_type))
        if (contender.slot == slot)
            m_livesDisplay.incrementPlayerLifes(slot, contender.startLives(m_settings));
}

void ScoreManager::start() {
    m_running = true;
    m_launcher->start();
    m_world.start();
}

void ScoreManager::onPause() {
    m_running = false;
    m_launcher->setPaused(true);
}

void ScoreManager::onResume() {
    m_running = true;
    m_launcher->setPaused(false);
}

void ScoreManager::tick(float dt) {
    if (!m_running)
        return;
    // The clock moves before the scores are judged, so time that runs out is seen in the same
    // frame.
    if (m_type == gameType::survival && !isGameOver())
        m_clock->updateRemainingTime(dt);
    m_launcher->updateBonusSpawnLogic(dt);
    setScores(m_world.getPlayersScores());
}

void ScoreManager::theGameOver() {
    m_running = false;
    m_launcher->stop();
}

int ScoreManager::calculateScoreForWinner(int winner) const {
    for (const Contender& contender : contendersOf(m_type))
        if (contender.id == winner)
            return contender.livesLeft(m_settings, m_world.getPlayersScores());
    return 0;
}

void ScoreManager::setScores(const PerSide<int>& conceded) {
    for (const Contender& contender : contendersOf(m_type)) {
        const int lives = contender.livesLeft(m_settings, conceded);
        // The first side's flag stands for the whole contender, so takeOut() runs once for each.
        // The check for a winner waits until after the loop, so two that fall in one frame are
        // both out by then.
        if (lives <= 0 && !m_standing.out[contender.firstSide])
            takeOut(contender);
        m_livesDisplay.setPlayerLifes(contender.slot, lives);
    }
    checkIfGameOver();
}

void ScoreManager::takeOut(const Contender& contender) {
    for (int side = contender.firstSide; side <= contender.lastSide; ++side) {
        m_standing.out[side] = true;
        m_world.setPlayerIDoutOfGame(side);
    }
    m_livesDisplay.setPlayerOutOfGame(contender.slot);
}

// Later goals can't change the result: the winner and the lives left are kept from the first
// decision, though ticks go on until theGameOver().
void ScoreManager::checkIfGameOver() {
    if (isGameOver())
        return;
    m_standing.goalReached = isGoalReached();
    m_winner = decideWinner(m_type, m_standing);
    if (m_winner)
        m_winnerLifesLeft = calculateScoreForWinner(*m_winner);
}

bool ScoreManager::isGoalReached() const {
    if (m_type == gameType::breakoutCubes)
        return m_world.getNumOfActiveBoxes() <= 0;
    return m_type == gameType::survival && m_clock->hasRunOut();
}

} // namespace quib
