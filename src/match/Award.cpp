/*
 * Settles a finished match. For an adventure level the result is reported first; a win then has
 * its award worked out from the level's settings and the lives left, and its progress and coins
 * stored. Other modes and lost levels skip the award, but the balance is reported in every case.
 */
#include "match/Award.h"

#include "bridge/MyAnalyticsController.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"

namespace quib {
namespace {

// Equalling the stored number of lives is not a record.
bool isNewRecord(const LevelSettings& settings, int lives) {
    return lives > GameState::GetInstance()->getLevelLifesLeft(settings.getCurrentWorkd(),
                                                               settings.getCurrentLevel());
}

bool isFlawlessVictory(const LevelSettings& settings, int lives) {
    return lives >= settings.getPlayerLifes(bottomSide);
}

// The prizes stand in the order in which they are to be shown, and the win itself is always the
// first.
Award awardFor(const LevelSettings& settings, int lives) {
    Award award{
        {{"level win", settings.getLevelWinScore()}}, lives, settings.getLifesToScoreKoef()};
    if (isNewRecord(settings, lives))
        award.prizes.push_back({"new level record", settings.getLevelNewRecordScore()});
    if (isFlawlessVictory(settings, lives))
        award.prizes.push_back({"flawless victory", settings.getLevelFlawlessWinScore()});
    return award;
}

void reportLevel(int level, const MatchResult& result) {
    const MyAnalyticsController& analytics = *MyAnalyticsController::GetInstance();
    analytics.setGameEndResult(result.won ? gameResultEnum::adventureWin
                                          : gameResultEnum::adventureLost,
                               level, result.livesLeft);
    // Holds the coins earned in play alone; the award is not part of this figure.
    analytics.setLevelCoinsEarn(level, result.won ? result.coinsEarned : 0);
}

void storeWin(const LevelSettings& settings, int lives, int coins) {
    GameState& state = *GameState::GetInstance();
    const int world = settings.getCurrentWorkd();
    const int level = settings.getCurrentLevel();
    state.setLevelLifesLefy(world, level, lives);
    state.setLevleScoreIsHightScore(world, level, coins);
    state.setLevelOpen(world, level + 1);
    state.addToBalance(coins);
}

} // namespace

// With 3 lives at 50 coins and prizes of 200 and 100, the total is 150 + 300 = 450.
int Award::total() const {
    int coins = livesLeft * coinsPerLife;
    for (const Prize& prize : prizes)
        coins += prize.coins;
    return coins;
}

std::optional<Award> settleMatch(const LevelSettings& settings, const MatchResult& result) {
    const GameState& state = *GameState::GetInstance();
    std::optional<Award> award;
    if (state.getCurrentGameMode() == gameMode::adventure) {
        reportLevel(settings.getCurrentLevel(), result);
        if (result.won) {
            award = awardFor(settings, result.livesLeft); // against the record as it stood
            // Overwrites the stored lives that isNewRecord compares with, so it has to follow
            // awardFor.
            storeWin(settings, result.livesLeft, result.coinsEarned + award->total());
        }
    }
    // Comes last so that the reported balance includes the coins just won.
    MyAnalyticsController::GetInstance()->setCurrentBalanceReport(state.getBalance());
    return award;
}

} // namespace quib
