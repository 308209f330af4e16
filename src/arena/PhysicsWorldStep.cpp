/*
 * Advances the match by one frame. Step first updates goal lines, paddles, cannons and bonuses
 * with the frame's own time, then runs the sub-steps that are due, and ends with one more walk.
 * Each walk goes over the Box2D bodies and queues the entities that are marked for removal or
 * splitting; clearObjectArrays works off the queues when the walk is over. Bodies are thus removed
 * neither inside Box2D's step nor while their list is being read.
 */
#include "arena/ArenaCorner.h"
#include "arena/ArenaEdge.h"
#include "arena/BallsPool.h"
#include "arena/Bonus.h"
#include "arena/Box3d.h"
#include "arena/PhysicsWorld.h"
#include "paddles/Player.h"

#include <algorithm>
#include <box2d/b2_world.h>
#include <chrono>

namespace quib {

namespace {

constexpr float subStepSeconds = 1.0f / 60.0f;
/// The time of any further sub-steps is dropped, so that a slow frame cannot cause a slower one.
constexpr int maxSubSteps = 5;
constexpr int velocityIterations = 6;
constexpr int positionIterations = 1;

} // namespace

void PhysicsWorld::Step(float dt) {
    for (int side = 0; side < sideCount; ++side) {
        m_goalLines[side]->edgeUpdate(dt);
        m_sidePaddles[side]->playerUpdate(dt);
        m_cornerCannons[side]->cannonUpdate(dt);
    }
    // Cubes and bonuses are freed here, some time after their bodies. This must stay outside the
    // walks, whose queues hold plain pointers to them.
    std::erase_if(m_fieldCubes, [](const auto& cube) { return cube->isGone(); });
    std::erase_if(m_fieldBonuses, [](const auto& bonus) { return bonus->isGone(); });
    for (const auto& bonus : m_fieldBonuses)
        bonus->bonusUpdate(dt);

    m_stepAccumulator += dt;
    // With nothing left over, a frame of 0.04 s makes 2 sub-steps and leaves about 0.0067 s. One
    // of 0.21 s makes 12, of which 5 run; all 12 are taken from the accumulator, so the other 7
    // are lost.
    const auto due = static_cast<int>(m_stepAccumulator / subStepSeconds);
    m_stepAccumulator =
        std::max(m_stepAccumulator - static_cast<float>(due) * subStepSeconds, 0.0f);
    for (int left = std::min(due, maxSubSteps); left > 0; --left)
        subStep(left == 1 ? Walk::renderFullStep : Walk::updateLogicAtLeast);
    m_dynamicsWorld->ClearForces();

    // Deals with the marks of the last sub-step within this frame. A short frame may have no
    // sub-step due, and then this is its only walk.
    walkBodies(Walk::renderPartStep);
    // The arcs run on simulated time alone: what is left in the accumulator is played by a later
    // sub-step, and passing it here as well would count it again in every frame. The update still
    // counts for a ball fresh from a split, whose grace is a number of updates.
    for (Ball* ball : balls())
        ball->ballUpdate(0);
}

void PhysicsWorld::subStep(Walk walk) {
    using Clock = std::chrono::steady_clock;
    walkBodies(walk);
    const Clock::time_point start = Clock::now();
    m_dynamicsWorld->Step(subStepSeconds, velocityIterations, positionIterations);
    m_physicsSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (Ball* ball : balls()) {
        for (const auto& corner : m_cornerCannons)
            corner->keepOut(*ball);
    }
}

void PhysicsWorld::walkBodies(Walk walk) {
    // The next body is read after the visit, so a visit must not destroy the body it was given.
    for (b2Body* body = m_dynamicsWorld->GetBodyList(); body; body = body->GetNext()) {
        if (GameEntity* entity = entityOf(*body))
            visitEntity(*entity, walk);
    }
    clearObjectArrays();
}

void PhysicsWorld::visitEntity(GameEntity& entity, Walk walk) {
    const bool drawn = walk == Walk::renderFullStep;
    if (auto* cube = entityAs<Box3d>(&entity)) {
        if (cube->isBoxOutOfGame())
            m_cubesToDestroy.push_back(cube);
        else if (drawn)
            cube->updateSpritePosition();
    } else if (auto* ball = entityAs<Ball>(&entity)) {
        if (ball->isInPlay())
            visitBall(*ball, walk);
    } else if (auto* bonus = entityAs<Bonus>(&entity)) {
        if (bonus->isBonusOutOfGame())
            endBonus(*bonus);
    } else if (auto* paddle = entityAs<Player>(&entity)) {
        // An autopilot therefore moves at most once per frame, however many sub-steps run.
        if (!drawn || paddle->isPlayerOutOfGame())
            return;
        paddle->updateSpritePosition();
        if (paddle->isAIcontrolled())
            paddle->moveAutoPilot();
    }
}

void PhysicsWorld::visitBall(Ball& ball, Walk walk) {
    // A ball that is both out and waiting to split goes to the removals only.
    const bool queued = ball.isBallOutOfGame() || ball.splitPending();
    if (queued)
        (ball.isBallOutOfGame() ? m_ballsToRemove : m_pendingSplits).push_back(&ball);
    else if (!ball.inLaunchArc() || ball.carriesBonus())
        ball.modifyBallSpeed();

    if (walk == Walk::updateLogicAtLeast) {
        ball.ballUpdate(subStepSeconds);
        ball.updateTailPosition();
    } else if (walk == Walk::renderFullStep && !queued) {
        ball.ballUpdate(subStepSeconds);
        ball.updateSpritePosition();
    }
}

// The order matters. Balls that are out go first, as a splitter of all balls works on whatever
// balls() still holds. Splits come last, because they add balls and may take others off.
void PhysicsWorld::clearObjectArrays() {
    for (Ball* ball : m_ballsToRemove)
        m_ballsPool->deleteObject(*ball);
    for (Box3d* cube : m_cubesToDestroy)
        cube->destroyBody();
    for (const auto& goalLine : m_goalLines) {
        if (goalLine->isWallShouldBeTurnedOn())
            goalLine->turnWallActive();
    }
    for (Bonus* bonus : m_bonusesToDestroy)
        bonus->destroyBody();
    for (Ball* ball : m_pendingSplits)
        split(*ball);

    m_ballsToRemove.clear();
    m_cubesToDestroy.clear();
    m_bonusesToDestroy.clear();
    m_pendingSplits.clear();
}

} // namespace quib
