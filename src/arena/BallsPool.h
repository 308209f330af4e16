#pragma once

#include "arena/Ball.h"

#include <deque>

namespace quib {

/// Owns the balls of a world and lends them out, as each has a body and some twenty sprites.
class BallsPool {
public:
    /// Makes enough balls ahead for most matches.
    explicit BallsPool(BallContext context);

    /// The ball that has been free the longest, or a new one. The caller launches it.
    Ball& createNewObject();
    /// Takes a ball that it has lent out off the arena.
    void deleteObject(Ball& ball);
    /// Those lent out, by id.
    const std::vector<Ball*>& ballsInPlay() const { return m_inPlay; }

private:
    /// Makes new balls, which are free.
    void prepareBallsNul(int count);

    BallContext m_context;
    std::deque<Ball> m_balls;  // by id
    std::vector<Ball*> m_free; // in order of return
    std::vector<Ball*> m_inPlay;
};

} // namespace quib
