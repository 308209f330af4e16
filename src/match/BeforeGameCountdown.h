#pragma once

#include "engine/Node.h"
#include "match/CountdownBadge.h"

namespace quib {

class MatchViews;
class PhysicsWorld;
class ScoreManager;

/// Counts from 3 to 0 in every view, and introduces one side with each digit.
class BeforeGameCountdown final : public Node {
public:
    BeforeGameCountdown(const MatchViews& views, PhysicsWorld& world, ScoreManager& rules);

    /// Can be run again once it has ended.
    void startCountDownAction(const std::function<void()>& onEnd);

private:
    void countDownStep(int side);
    void countDownAway();

    PhysicsWorld& m_world;
    ScoreManager& m_rules;
    std::vector<CountdownBadge> m_badges; // by view
};

} // namespace quib
