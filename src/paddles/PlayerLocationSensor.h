#pragma once

#include "arena/GameEntity.h"

#include <optional>
#include <vector>

namespace quib {

class Ball;
struct shipParameters;

/// What the autopilot makes of the balls in front of its paddle. Points are in metres.
struct ballsInVision {
    /// The nearest ball that is coming closer to the goal line, if `hasTarget`.
    Vec2 followPoint = arenaCentre;
    bool hasTarget = false;
    /// Of the balls close to the goal line, the one that came into view last.
    std::optional<Vec2> dangerPoint;
    /// How many balls are close to the paddle.
    int closeCount = 0;
};

/// The autopilot's eyes: a band in front of its paddle, and the balls that are in it.
class PlayerLocationSensor final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::playerLocationSensor;

    /// The band is a fixture of `body` for as long as the sensor lives.
    PlayerLocationSensor(b2Body& body, const shipParameters& parameters, int side);
    ~PlayerLocationSensor();

    void addBallInVisibleRange(const Ball* ball) { m_seenBalls.push_back(ball); }
    void removeBallFromVisibleRange(const Ball* ball) { std::erase(m_seenBalls, ball); }

    ballsInVision getBallToFollow() const;

private:
    b2Body& m_body;
    b2Fixture* m_fixture;
    int m_side;
    float m_dangerDistance;
    std::vector<const Ball*> m_seenBalls; // in the order they came into view
};

} // namespace quib
