/*
 * Reads a running match once, from its rules, its world and the global game state, and copies the
 * values out. The plain values are taken in the initializer list, then the paddles side by side,
 * then the balls and bonuses in the world's own order.
 */
#include "playtest/MatchReport.h"

#include "arena/Ball.h"
#include "arena/Bonus.h"
#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "match/ScoreManager.h"
#include "paddles/Player.h"

namespace quib {

MatchReport::MatchReport(const HelloWorld& match)
    : state(match.state()), type(GameState::GetInstance()->getCurrentGameType()),
      level(match.levelSettings().getCurrentLevel()), winner(match.rules().getWinner()),
      conceded(match.world().getPlayersScores()),
      cubes(static_cast<int>(match.world().cubes().size())) {
    const PhysicsWorld& world = match.world();
    for (int side = 0; side < sideCount; ++side) {
        const Player& paddle = world.paddle(side);
        paddles[side] = {paddle.paddleIndex(), paddle.position(), paddle.isPlayerOutOfGame(),
                         paddle.isFrozen(), paddle.feature().getFeatureEnergyPercentLeft()};
    }
    // A ball counts as landed once it is out of its launch arc.
    for (const Ball* ball : world.balls())
        balls.push_back({ball->position(), ball->velocity(), !ball->inLaunchArc(),
                         ball->lastToucher(), ball->magnetHolder()});
    for (const Bonus* bonus : world.bonuses())
        bonuses.push_back({bonus->getAppliedOptions().type, bonus->position()});
}

} // namespace quib
