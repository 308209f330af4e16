/*
 * Decides what a touch between two physical objects does to the match. Box2D calls in during a
 * step: `BeginContact` deals with sensors that see balls and with lost balls, while `PreSolve`
 * settles whether and how hard two solid fixtures rebound. Each callback wraps the contact in a
 * `Meeting`, looks for the types it knows, and passes the pair on to a handler. Handlers change
 * the entities, play sounds and report events for sides that are still active. `m_goalsCounting`
 * switches off goals and cube damage between matches.
 */
#include "arena/PhContactListener.h"

#include "arena/ArenaCorner.h"
#include "arena/ArenaEdge.h"
#include "arena/ArenaEvents.h"
#include "arena/ArenaOutterEdge.h"
#include "arena/ArenaView.h"
#include "arena/Ball.h"
#include "arena/Bonus.h"
#include "arena/Box3d.h"
#include "core/SoundManager.h"
#include "paddles/Player.h"
#include "paddles/PlayerFeatureSideProtection.h"

#include <algorithm>
#include <box2d/b2_contact.h>
#include <glm/geometric.hpp>

namespace quib {

namespace {

constexpr float ballRestitution = 0.9f;
constexpr float cornerRestitution = 0.9f;
constexpr float bumperForce = 3000; // newtons

/// The two entities of a contact.
class Meeting {
public:
    // Relies on the user data that `GameEntity::createFixture` sets on each fixture.
    explicit Meeting(b2Contact& contact)
        : m_first(entityOf(*contact.GetFixtureA())), m_second(entityOf(*contact.GetFixtureB())) {}

    /// The one that is a `T`, or null. Of two such, the first.
    template <class T>
    T* find() const {
        // Box2D may give the two fixtures in either order, so both are tried.
        T* first = entityAs<T>(m_first);
        return first ? first : entityAs<T>(m_second);
    }
    GameEntity& otherThan(const GameEntity* one) const {
        return one == m_first ? *m_second : *m_first;
    }

private:
    GameEntity* m_first;
    GameEntity* m_second;
};

/// Whether a ball is at the height of something that reaches up from `bottom`. Touching counts.
bool canCollide(const Ball& ball, float bottom, float height) {
    // Physics is flat, so height is compared here. The ranges are the ball's own, from its lower
    // edge up, and the other thing's.
    return ball.getPosY() + ball.getHeight() >= bottom && bottom + height >= ball.getPosY();
}

/// 0.5 at the ball's least speed, 1 at its greatest, and more above that.
float hitStrength(const Ball& ball) {
    const float range = ball.currentMaxSpeed() - ball.currentMinSpeed();
    // Speeds below the least count as the least. With a range of 10 to 20, a speed of 10 gives 10
    // / 20 = 0.5, 20 gives 1 and 30 gives 1.5.
    const float excess = std::max(glm::length(ball.velocity()) - ball.currentMinSpeed(), 0.0f);
    return range > 0 ? (range + excess) / (2 * range) : 1;
}

/// Returns false for a bonus without an effect, from which the ball just rebounds. The bonus
/// sounds before the ball's hit, which may sound a floor touch.
bool applyBonusToBall(Bonus& bonus, Ball& ball, SoundManager& sound) {
    // A splitter is told by its category, the other effects by the type of the applied options.
    // The result tells `ballMeetsBonus` whether the ball passes through.
    const bonusParam& parameters = bonus.getAppliedOptions();
    const bool splitter = bonus.getBonusType() == Bonus::Category::splitter;
    const auto acts = {bonusType::speedUp, bonusType::bumper, bonusType::jumper};
    if (!splitter && std::ranges::find(acts, parameters.type) == acts.end()) {
        ball.contact();
        return false;
    }
    sound.onBallAndBonusContact();
    if (splitter) {
        // The ball is just given the options here, since Box2D forbids creating bodies during a
        // step.
        bonus.bonusIsTakenByBall();
        ball.setAppliedBonusOptions(parameters);
        return true;
    }
    ball.contact();
    if (parameters.type == bonusType::speedUp)
        ball.speedUp();
    else if (parameters.type == bonusType::bumper)
        ball.body().ApplyForceToCenter(
            toBox2d(withLength(ball.position() - bonus.position(), bumperForce)), true);
    else
        ball.jumpTo(parameters.jumpHeight);
    return true;
}

/// The last toucher, or for an own goal the one before, unless that is the loser too.
int scorerOf(const Ball& ball, int loser) {
    // If side 2 loses a ball that it touched last, after side 0, then side 0 scores. If both
    // touches were by side 2, nobody does.
    for (const int side : {ball.lastToucher(), ball.previousToucher()}) {
        if (side != noSide && side != loser)
            return side;
    }
    return noSide;
}

void ballComesNear(BallSensor& sensor, GameEntity& other) {
    sensor.updateZorder();
    if (auto* otherSensor = entityAs<BallSensor>(&other))
        otherSensor->updateZorder();
    else if (auto* paddle = entityAs<Player>(&other))
        paddle->updateZorder();
}

} // namespace

PhContactListener::PhContactListener(ArenaView& arenaView,
                                     const PerSide<std::unique_ptr<Player>>& paddles,
                                     ArenaEvents& events)
    : m_arenaView(arenaView), m_sidePaddles(paddles), m_events(events),
      m_soundManager(*SoundManager::GetInstance()) {
    // Read once, so the paddles must exist before the listener is made.
    for (int side = 0; side < sideCount; ++side)
        m_paddleRestitution[side] = paddles[side]->getPlyaerRestitution();
}

void PhContactListener::BeginContact(b2Contact* contact) {
    // Sensors get this callback but no `PreSolve`, so whatever has to work for a ball or a line in
    // its sensor state belongs here.
    const Meeting meeting(*contact);
    Ball* ball = meeting.find<Ball>();
    if (!ball)
        return;
    if (auto* vision = meeting.find<PlayerLocationSensor>())
        vision->addBallInVisibleRange(ball);
    else if (auto* catcher = meeting.find<ArenaOutterEdge>())
        ballReachesCatcher(*ball, *catcher);
}

void PhContactListener::EndContact(b2Contact* contact) {
    const Meeting meeting(*contact);
    // In the collision table, the ball's is the one mask that has the vision category, so the
    // other entity is a ball.
    if (auto* vision = meeting.find<PlayerLocationSensor>())
        vision->removeBallFromVisibleRange(meeting.find<Ball>());
}

// Runs in each step in which two solid fixtures touch, not just at the first touch.
// `SetEnabled(false)` lasts for that step, so it has to be decided anew each time.
void PhContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const Meeting meeting(*contact);
    // This comes before the search for a ball. A `BallSensor` has a solid fixture, so that it gets
    // this callback, and disabling the contact keeps it from pushing anything.
    if (auto* sensor = meeting.find<BallSensor>()) {
        contact->SetEnabled(false);
        ballComesNear(*sensor, meeting.otherThan(sensor));
    } else if (Ball* ball = meeting.find<Ball>()) {
        ballMeets(*ball, meeting.otherThan(ball), *contact);
    } else if (meeting.find<ArenaCornerBonusSensor>()) {
        // What it meets is a paddle. Box2D would take the greater restitution of the two, which is
        // 1, and the paddle would bounce back.
        contact->SetRestitution(0);
    }
}

void PhContactListener::ballReachesCatcher(Ball& ball, ArenaOutterEdge& catcher) {
    // Read before the ball is marked, so that a second touch of a catcher costs nothing. The mark
    // is set even while goals don't count, so the ball still leaves play.
    const bool wasOut = ball.isBallOutOfGame();
    ball.ballisOutOfGame();
    if (wasOut || !m_goalsCounting)
        return;
    catcher.ballLost();
    const int loser = catcher.getPlayerIDlostBall();
    // An own goal without another toucher gives `noSide`, which `report` drops. The loss and the
    // light don't depend on a scorer.
    report(&ArenaEvents::onPlayerGoalScores, scorerOf(ball, loser));
    m_arenaView.launchGoalLight(loser, ball.position());
}

void PhContactListener::ballMeets(Ball& ball, GameEntity& other, b2Contact& contact) {
    // A goal line starts as a sensor, so a ball gets here while the line is solid. Under
    // protection that counts as a touch by its side, which can then score with the ball.
    if (auto* goalLine = entityAs<ArenaEdge>(&other)) {
        if (goalLine->isProtected())
            ball.touchedBy(goalLine->side());
        goalLine->edgeContact();
    } else if (auto* otherBall = entityAs<Ball>(&other)) {
        ballMeetsBall(ball, *otherBall, contact);
    } else if (entityAs<ArenaCorner>(&other)) {
        contact.SetRestitution(cornerRestitution);
        m_soundManager.onBallAndTurelCollided();
        ball.contact();
    } else if (auto* paddle = entityAs<Player>(&other)) {
        ballMeetsPaddle(ball, paddle->getPlayerID(), contact);
    } else if (auto* shield = entityAs<PlayerFeatureSideProtection>(&other)) {
        ballMeetsPaddle(ball, shield->getPlayerID(), contact);
    } else if (auto* cube = entityAs<Box3d>(&other)) {
        ballMeetsCube(ball, *cube, contact);
    } else if (auto* bonus = entityAs<Bonus>(&other)) {
        ballMeetsBonus(ball, *bonus, contact);
    }
}

void PhContactListener::ballMeetsBall(Ball& ball, Ball& other, b2Contact& contact) {
    // One ball flies over the other, and both keep their course for this step.
    if (!canCollide(ball, other.getPosY(), other.getHeight())) {
        contact.SetEnabled(false);
        return;
    }
    ball.contact();
    other.contact();
    m_soundManager.onBallsCollided();
    contact.SetRestitution(ballRestitution);
}

void PhContactListener::ballMeetsPaddle(Ball& ball, int side, b2Contact& contact) {
    ball.contact();
    // A side's shield comes through here too, so its paddle reacts and the side's paddle
    // restitution applies.
    m_sidePaddles[side]->contact();
    contact.SetRestitution(m_paddleRestitution[side]);
    ball.touchedBy(side);
    if (side == bottomSide)
        m_soundManager.onBallAndPlayerCollided();
    else
        m_soundManager.onBallAndEnemyCollided();
}

void PhContactListener::ballMeetsCube(Ball& ball, Box3d& cube, b2Contact& contact) {
    if (!canCollide(ball, 0, Box3d::height)) {
        contact.SetEnabled(false);
        return;
    }
    // The cube is still solid here: the ball rebounds and sounds, but nothing is damaged.
    if (!m_goalsCounting) {
        m_soundManager.onBallHitCube();
        return;
    }
    ball.contact();
    // A cube that broke earlier in this step still stops a ball, but it is paid for once.
    if (cube.isBoxOutOfGame())
        return;
    cube.hit(hitStrength(ball));
    if (!cube.isDestroyed()) {
        m_soundManager.onBallHitCube();
        return;
    }
    // Marked during the step and not destroyed, because Box2D's world is locked. The mark also
    // keeps a second ball from being paid for the same cube.
    cube.setBoxOutOfGame();
    m_soundManager.onBoxDestroyed();
    report(&ArenaEvents::onPlayerBoxDestroyed, ball.lastToucher());
}

void PhContactListener::ballMeetsBonus(Ball& ball, Bonus& bonus, b2Contact& contact) {
    if (bonus.isBonusOutOfGame())
        return;
    // A ball passes through by default. The contact is enabled again below for a bonus that has no
    // effect on balls.
    contact.SetEnabled(false);
    if (!canCollide(ball, 0, bonus.getAppliedOptions().height))
        return;
    if (bonus.getAppliedOptions().actsOnBall) {
        report(&ArenaEvents::onPlayerBonusHit, ball.lastToucher());
        if (!applyBonusToBall(bonus, ball, m_soundManager))
            contact.SetEnabled(true);
    } else if (ball.lastToucher() != noSide) {
        // A bonus of this sort goes to the side that touched the ball last. A ball that no side
        // has touched passes over it and leaves it there.
        bonus.bonusIsTakenByPlayerID(ball.lastToucher());
        report(&ArenaEvents::onPlayerBonusPicked, ball.lastToucher());
    }
}

bool PhContactListener::isPlayerActive(int side) const {
    // `isSide` has to come first, because `noSide` must not be used as an index.
    return isSide(side) && !m_sidePaddles[side]->isPlayerOutOfGame();
}

void PhContactListener::report(void (ArenaEvents::*event)(int), int side) {
    if (isPlayerActive(side))
        (m_events.*event)(side);
}

} // namespace quib
