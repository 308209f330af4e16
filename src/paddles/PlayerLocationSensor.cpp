#include "paddles/PlayerLocationSensor.h"

#include "arena/Ball.h"
#include "core/PaddlesSettings.h"
#include "paddles/PaddleFrame.h"

#include <glm/geometric.hpp>

namespace quib {

namespace {

// In metres.
constexpr float halfWidth = 6;
constexpr float leastDepth = 1.85f;
constexpr float depthPerVisionPercent = 0.04f;
constexpr float followRange = 6;
/// A ball this far behind the goal line is given up.
constexpr float lostBehind = 0.6f;

/// Room for a crowded arena, so that the list does not grow during play.
constexpr std::size_t expectedBalls = 64;

b2PolygonShape visionBand(float vision, int side) {
    const float depth = leastDepth + vision * depthPerVisionPercent;
    return boxInPaddleFrame({-halfWidth, 0}, {halfWidth, depth}, side);
}

} // namespace

PlayerLocationSensor::PlayerLocationSensor(b2Body& body, const shipParameters& parameters, int side)
    : GameEntity(entityType), m_body(body),
      m_fixture(createFixture(body, visionBand(parameters.aiVision, side))), m_side(side),
      m_dangerDistance(parameters.aiDangerDistance) {
    m_seenBalls.reserve(expectedBalls);
}

PlayerLocationSensor::~PlayerLocationSensor() {
    m_body.DestroyFixture(m_fixture);
}

ballsInVision PlayerLocationSensor::getBallToFollow() const {
    const Vec2 paddle = fromBox2d(m_body.GetPosition());
    const Vec2 inwards = getSideCoordinate({0, 1}, m_side);
    ballsInVision report;
    float nearest = followRange;

    for (const Ball* ball : m_seenBalls) {
        // A ball that has left play stays listed until the next physics step ends its contact.
        if (!ball->isInPlay() || ball->inLaunchArc() || ball->magnetHolder() == m_side)
            continue;
        const float fromGoalLine = seenFrom(ball->position(), m_side).y;
        if (fromGoalLine <= -lostBehind)
            continue;

        const float distance = glm::distance(paddle, ball->position());
        if (distance < nearest && glm::dot(ball->velocity(), inwards) < 0) {
            nearest = distance;
            report.followPoint = ball->position();
            report.hasTarget = true;
        }
        if (fromGoalLine < m_dangerDistance)
            report.dangerPoint = ball->position();
        if (distance < m_dangerDistance)
            ++report.closeCount;
    }
    return report;
}

} // namespace quib
