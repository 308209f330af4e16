#include "core/Random.h"
#include "paddles/Player.h"

#include <cmath>

namespace quib {

namespace {

/// Of the cruising speed, on the way back to the middle.
constexpr float idleSpeedFactor = 0.85f;
/// A point within this many radii of the paddle's centre is covered.
constexpr float deadZone = 0.5f;
/// Metres along the side beyond which a dangerous ball may be out of reach.
constexpr double safeReach = 0.9;

// One time in so many, the autopilot misses an occasion for its feature.
constexpr int dangerMissOdds = 4;
constexpr int crowdMissOdds = 3;

} // namespace

void Player::moveAutoPilot() {
    const ballsInVision report = m_vision->getBallToFollow();

    const float slowSpeed = m_parameters.minSpeedAI * idleSpeedFactor;
    const float cruisingSpeed = report.hasTarget ? m_parameters.minSpeedAI : slowSpeed;
    float speed = directionTo(report.followPoint) * cruisingSpeed;
    if (report.dangerPoint && directionTo(*report.dangerPoint) != 0)
        speed = directionTo(*report.dangerPoint) * m_parameters.maxSpeedAI;

    useFeatureAtRandom(report);
    // With nowhere to go it is not stopped: it coasts on, against its damping.
    if (speed != 0)
        movePaddle(speed);
}

float Player::directionTo(Vec2 point) const {
    const float here = alongAxis(position());
    const float halfDeadZone = deadZone * m_parameters.paddleRadius;
    if (here + halfDeadZone < alongAxis(point))
        return 1;
    return here - halfDeadZone > alongAxis(point) ? -1 : 0;
}

void Player::useFeatureAtRandom(const ballsInVision& report) {
    const bool hasFeature = m_feature.anyFeatureIsActive();
    // The side paddles draw even without a feature. Seeded matches depend on every draw.
    const bool draws = hasFeature || isLeftOrRight(m_playerID);
    const bool outOfReach =
        report.dangerPoint && std::abs(alongAxis(*report.dangerPoint - position())) > safeReach;

    if (outOfReach && draws && randomBelow(dangerMissOdds) != 0)
        m_feature.turnFeatureOnAI();
    if (report.closeCount > 1 && hasFeature && randomBelow(crowdMissOdds) != 0)
        m_feature.turnFeatureOnAI();
}

} // namespace quib
