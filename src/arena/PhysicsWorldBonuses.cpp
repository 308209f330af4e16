/*
 * Carries a bonus from its launch to its effect, and cuts balls into rings and fans. A bonus from
 * a cannon reserves its landing place first, becomes an object on the field when its ball lands,
 * and gives the place back when it ends. Bonuses of the map come straight onto the field and hold
 * no place. Bonuses end during a walk over the bodies, so the removal of their bodies is only
 * queued; splits run after the walk, because they add and remove balls.
 */
#include "arena/ArenaEdge.h"
#include "arena/ArenaOutterEdge.h"
#include "arena/BallsPool.h"
#include "arena/Bonus.h"
#include "arena/Box3d.h"
#include "arena/PhysicsWorld.h"
#include "arena/SidePictures.h"
#include "core/Random.h"
#include "core/SoundManager.h"
#include "paddles/Player.h"

#include <algorithm>
#include <box2d/b2_world.h>
#include <glm/geometric.hpp>

namespace quib {

namespace {

constexpr float freezeSeconds = 5;
constexpr int blastCubeCount = 8;
constexpr float blastInterval = 0.125f; // seconds from one explosion to the next

/// How many balls a splitter from a cannon makes.
struct SplitCounts {
    int solo; ///< Where one side plays alone.
    int least;
    int most;
};
constexpr SplitCounts ringCounts{3, 5, 11};
constexpr SplitCounts fanCounts{2, 2, 5};

constexpr int fullCircle = 360;
constexpr float ringRadius = 0.6f; // metres
/// The balls of a ring start so slowly that they are all lifted to the least speed.
constexpr float ringSpeedFactor = 0.01f;

// Between two neighbours of a fan.
constexpr float fanSpacing = 0.48f; // metres
constexpr float fanDegrees = 14;

constexpr float leastSplitSpeed = 0.01f; // m/s

/// Never zero: the pieces of a ball at rest start on one spot, and part only by their directions.
Vec2 velocityToSplit(const Ball& ball) {
    // The heading gives the direction and the velocity only the length, so a ball at rest still
    // sends its pieces off at 0.01 m/s.
    return ball.heading() * std::max(glm::length(ball.velocity()), leastSplitSpeed);
}

} // namespace

void PhysicsWorld::setBonusOnField(const bonusParam& bonus, const ballSpawnOptions& options) {
    // Taken from the launch on, so that isBonusLocationIdAvailable refuses the place while this
    // bonus is still on its way.
    m_bonusLocationTaken.set(bonus.locationId);
    cannonSpawnBall(options);
}

void PhysicsWorld::spawnBonusesMap(const std::vector<bonusStawnTicket>& tickets) {
    for (const bonusStawnTicket& ticket : tickets) {
        m_fieldBonuses.push_back(std::make_unique<Bonus>(ticket.bonus, m_views, *m_dynamicsWorld,
                                                         Vec2(ticket.x, ticket.y), std::nullopt));
    }
    if (!tickets.empty())
        SoundManager::GetInstance()->onBonusSpawn();
}

void PhysicsWorld::ballSpawnedAsBonusLanded(const bonusAsBall& landing) {
    bonusParam bonus = landing.bonus;
    // Only these two get their count at the landing; allBallsSplit keeps the splitCount that it
    // came with.
    if (bonus.type == bonusType::ringSplit || bonus.type == bonusType::fanSplit)
        bonus.splitCount = getNumOfSplitBallsByBonus(bonus.type);
    m_fieldBonuses.push_back(std::make_unique<Bonus>(bonus, m_views, *m_dynamicsWorld,
                                                     landing.position, bonus.locationId));
    SoundManager::GetInstance()->onBonusSpawn();
}

int PhysicsWorld::getNumOfSplitBallsByBonus(bonusType kind) const {
    const SplitCounts& counts = kind == bonusType::ringSplit ? ringCounts : fanCounts;
    if (!takesPart(topSide))
        return counts.solo;
    // Both ends can come up: for a ring this is 5 + randomBelow(7), so 5 to 11.
    return counts.least + randomBelow(counts.most - counts.least + 1);
}

void PhysicsWorld::endBonus(Bonus& bonus) {
    m_bonusesToDestroy.push_back(&bonus);
    // Freed even if nobody took the bonus, or the place would stay reserved. A bonus of the map
    // has none.
    if (const std::optional<int> place = bonus.landingPlace())
        m_bonusLocationTaken.reset(*place);
    bonus.startEndAnimation();
    if (bonus.bonusTakenBy() != noSide)
        applyTakenBonusToPlayerID(bonus.getAppliedOptions(), bonus.bonusTakenBy());
}

void PhysicsWorld::applyTakenBonusToPlayerID(const bonusParam& bonus, int side) {
    // The bonus is used up all the same; a side that has left the match gets nothing from it.
    if (m_sidePaddles[side]->isPlayerOutOfGame())
        return;
    switch (bonus.type) {
    case bonusType::extraLife:
        m_catchers[side]->plusOneLifeBonus();
        break;
    case bonusType::wallProtection:
        m_goalLines[side]->setBonusProtectionFor(bonus.effectTime);
        break;
    case bonusType::featureEnergy:
        m_sidePaddles[side]->bonusAddsFeatureEnergy(bonus.effectAmount);
        break;
    case bonusType::cubeBlast:
        bonusDestroyBoxes();
        break;
    case bonusType::frozenEnemies:
        frozeTheEnemiesOfPaddleId(side);
        break;
    default: // coins are paid at the pick-up
        break;
    }
}

void PhysicsWorld::frozeTheEnemiesOfPaddleId(int side) {
    for (int other = 0; other < sideCount; ++other) {
        // Comparing colours spares the allies as well as the side itself.
        if (getColorCode(other) != getColorCode(side))
            m_sidePaddles[other]->setFrozenFor(freezeSeconds);
    }
}

void PhysicsWorld::bonusDestroyBoxes() {
    // Box2D lists the newest body first, so the blast eats the map from its end.
    int blasted = 0;
    for (b2Body* body = m_dynamicsWorld->GetBodyList(); body && blasted < blastCubeCount;
         body = body->GetNext()) {
        // Only cubes count towards the eight. The first gets no delay, the second 0.125 s and the
        // eighth 0.875 s; with fewer cubes the list simply ends.
        if (auto* cube = entityAs<Box3d>(entityOf(*body)))
            cube->setBoxOutOfGame(static_cast<float>(blasted++) * blastInterval);
    }
}

void PhysicsWorld::split(Ball& ball) {
    // A ball that an earlier split of this walk has taken off the arena has no request any more.
    const bonusParam splitter = ball.takeAppliedOptions();
    if (splitter.type == bonusType::ringSplit)
        splitBallOppositeIntoNumAndJumpTo(ball, splitter);
    else if (splitter.type == bonusType::fanSplit)
        splitBallSameDirectionIntoNumAndJumpTo(ball, splitter);
    else if (splitter.type == bonusType::allBallsSplit)
        splitAllBallSameDirectionIntoNumAndJumpTo(splitter);
}

// Sets the pieces on a circle around the ball, the first one straight ahead. The count divides the
// circle, so it must not be 0. With 7 balls the step is 51 degrees, the last stands at 306, and 54
// are left up to the first.
void PhysicsWorld::splitBallOppositeIntoNumAndJumpTo(Ball& ball, const bonusParam& splitter) {
    // Whole degrees, which leaves a gap in a ring of 7 or 11.
    const int degreesApart = fullCircle / splitter.splitCount;
    const Vec2 ahead = withLength(ball.velocity(), ringRadius);
    for (int i = 0; i < splitter.splitCount; ++i) {
        const auto degrees = static_cast<float>(i * degreesApart);
        spreadBall(ball.lastToucher(),
                   {.position = ball.position() + turned(ahead, degrees),
                    .velocity = turned(velocityToSplit(ball), degrees) * ringSpeedFactor,
                    .peakHeight = splitter.jumpHeight,
                    .startSize = splitter.splitBallSize});
    }
    // Comes last, because each piece reads the position, velocity and last toucher of this ball.
    m_ballsPool->deleteObject(ball);
}

void PhysicsWorld::splitBallSameDirectionIntoNumAndJumpTo(Ball& ball, const bonusParam& splitter) {
    const Vec2 ahead = withLength(ball.velocity(), fanSpacing);
    const Vec2 left(-ahead.y, ahead.x);
    const auto spreadAt = [&](float placesLeftOfMiddle) {
        spreadBall(ball.lastToucher(),
                   {.position = ball.position() + left * placesLeftOfMiddle,
                    .velocity = turned(velocityToSplit(ball), fanDegrees * placesLeftOfMiddle),
                    .startHeight = ball.getPosY(),
                    .peakHeight = ball.getNextMaxHeight(),
                    .startSize = splitter.splitBallSize});
    };
    const bool hasMiddle = splitter.splitCount % 2 == 1;
    for (int pair = 0; pair < splitter.splitCount / 2; ++pair) {
        const float places = static_cast<float>(pair) + (hasMiddle ? 1 : 0.5f);
        spreadAt(places);
        spreadAt(-places);
    }
    if (hasMiddle)
        spreadAt(0);
    m_ballsPool->deleteObject(ball);
}

void PhysicsWorld::splitAllBallSameDirectionIntoNumAndJumpTo(const bonusParam& splitter) {
    // A copy, since each split changes the balls in play. It also keeps the loop away from the new
    // pieces.
    const std::vector<Ball*> before = balls();
    for (Ball* ball : before) {
        // The ball that brought the splitter is no exception: it is split only if it passes these
        // tests.
        if (!ball->inLaunchArc() && !ball->freshFromSplit() && ball->magnetHolder() == noSide)
            splitBallSameDirectionIntoNumAndJumpTo(*ball, splitter);
    }
}

} // namespace quib
