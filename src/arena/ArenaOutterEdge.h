#pragma once

#include "arena/GameEntity.h"

namespace quib {

/// The catcher behind a goal line, which counts the balls that its side has lost.
class ArenaOutterEdge final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::arenaOutterEdge;

    ArenaOutterEdge(b2World& world, int side);

    int getPlayerIDlostBall() const { return m_side; }
    int getNumberOfLodtBalls() const { return m_lostBalls; }
    void ballLost() { ++m_lostBalls; }
    /// Gives a lost ball back, if there is one.
    void plusOneLifeBonus();
    void restartGame() { m_lostBalls = 0; }

private:
    int m_side;
    int m_lostBalls = 0;
};

} // namespace quib
