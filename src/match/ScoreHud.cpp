#include "match/ScoreHud.h"

#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "match/CoinCounter.h"
#include "match/LivesDisplay.h"

namespace quib {
namespace {

// In coins.
constexpr int goalReward = 10;
constexpr int bonusHitReward = 2;
constexpr int cubeReward = 5;

/// Seconds from a lost level's end until its coins are taken off the counter.
constexpr float forfeitDelay = 1.5f;

} // namespace

ScoreHud::ScoreHud(Node& owner, const LevelSettings& settings, AwardSequence::Cues cues)
    : m_settings(settings), m_lives(add<LivesDisplay>(0)), m_coins(add<CoinCounter>(0)),
      m_awardSequence(add<AwardSequence>(0, owner, std::move(cues), *m_coins, *m_lives)) {
    restartGame();
}

void ScoreHud::restartGame() {
    const GameState& state = *GameState::GetInstance();
    m_earning = state.getCurrentGameMode() == gameMode::adventure;
    m_coinsEarned = 0;
    m_award.reset();

    m_lives->reset(state.getCurrentGameType());
    m_coins->reset();
    m_coins->setVisible(m_earning);
    m_awardSequence->clear();
}

void ScoreHud::prepareScoreAwardAnimation(int lives, bool won) {
    if (m_earning && !won)
        startAdventureLostScoreAnimation();
    // Balls still meet bonuses for a while, and the counter must not show coins that are not paid.
    m_earning = false;
    m_award = settleMatch(m_settings, {won, lives, m_coinsEarned});
}

void ScoreHud::startAdventureLostScoreAnimation() {
    runAfter(forfeitDelay, [this] { m_coins->resetScorePanel(); });
}

void ScoreHud::onPlayerGoalScores(int side) {
    earn(side, goalReward);
}

void ScoreHud::onPlayerBonusHit(int side) {
    earn(side, bonusHitReward);
}

void ScoreHud::onPlayerBonusPicked(int side) {
    earn(side, m_settings.getCoinsBonusPickPrice());
}

void ScoreHud::onPlayerBoxDestroyed(int side) {
    earn(side, cubeReward);
}

bool ScoreHud::isNotCoins(int side) const {
    return !m_earning || side != bottomSide;
}

void ScoreHud::earn(int side, int coins) {
    if (isNotCoins(side))
        return;
    m_coinsEarned += coins;
    m_coins->addScore(coins);
}

} // namespace quib
