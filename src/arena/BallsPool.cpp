/*
 * Moves balls between a free queue and a list in play. Both point into a deque, whose elements
 * stay put when one is added at the end.
 */
#include "arena/BallsPool.h"

#include <algorithm>

namespace quib {

namespace {

constexpr int preparedBallCount = 20;

} // namespace

BallsPool::BallsPool(BallContext context) : m_context(std::move(context)) {
    prepareBallsNul(preparedBallCount);
}

Ball& BallsPool::createNewObject() {
    if (m_free.empty())
        prepareBallsNul(1);
    Ball* ball = m_free.front();
    m_free.erase(m_free.begin());
    // Balls come back in any order, so the place is searched to keep the ids ascending.
    m_inPlay.insert(std::ranges::lower_bound(m_inPlay, ball->ballId(), {}, &Ball::ballId), ball);
    return *ball;
}

void BallsPool::deleteObject(Ball& ball) {
    ball.removeBallFromArena();
    std::erase(m_inPlay, &ball);
    m_free.push_back(&ball);
}

void BallsPool::prepareBallsNul(int count) {
    for (int i = 0; i < count; ++i)
        m_free.push_back(&m_balls.emplace_back(m_context, static_cast<int>(m_balls.size())));
}

} // namespace quib
