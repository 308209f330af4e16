/*
 * Runs the paddle of one side: a Box2D body on a prismatic joint, its feature, and a set of
 * sprites for each view. `restartGame` puts all of them into their starting state, and the
 * constructor ends with it. During play `movePlayerTo` only sets a velocity; Box2D moves the body,
 * and `updateSpritePosition` then takes its position to the sprites. Being frozen and being out of
 * the game are separate states, each with its own changes to the fixtures.
 */
#include "paddles/Player.h"

#include "arena/MatchViews.h"
#include "arena/Shapes.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/SoundManager.h"
#include "paddles/PaddleFrame.h"

#include <algorithm>
#include <box2d/b2_world.h>
#include <cmath>
#include <glm/geometric.hpp>

namespace quib {

namespace {

/// Half the size of a frozen paddle, in radii.
constexpr Vec2 iceBlockReach{1.3f, 1.0f};
/// A human's paddle moves at this many m/s for each metre that it still has to go.
constexpr float speedPerMetre = 20;

} // namespace

// Members are built in the order in which the class declares them. `m_body` needs
// `m_startPosition`, and `m_feature` needs `m_body`, so that order must be kept.
Player::Player(const MatchViews& views, b2World& world, b2Body& edgeBody, int side,
               const LevelSettings& levelSettings)
    : GameEntity(entityType), m_levelSettings(levelSettings), m_playerID(side),
      m_startPosition(getPlayerStartingCoordinateById(side)),
      m_aiControlled(!GameState::GetInstance()->isPaddleControlledByPlayer(side)),
      m_parameters(levelSettings.getPaddleParams(side)), m_body(createBody(world, m_startPosition)),
      m_feature(views, *m_body, side) {
    // The joint has no limits: the corners' paddle stops end the way.
    m_jointDef.Initialize(&edgeBody, m_body, b2Vec2_zero,
                          toBox2d(getPlayerRestrictionMovementAxisById(side)));
    for (const MatchView& view : views)
        m_sprites.emplace_back(view, side, m_parameters, views.isSplit());
    restartGame();
}

void Player::restartGame() {
    m_outOfGame = false;
    m_frozen = false;
    m_frozenTimeLeft = 0;
    // The joint is missing after `setPlayerisOutOfGame`. `m_jointDef` still holds the anchors
    // taken at the start position, so the new joint runs along the same line.
    if (!m_joint)
        m_joint = m_body->GetWorld()->CreateJoint(&m_jointDef);
    placeAtRest(m_startPosition);

    // Also replaces the fixtures whose sensor flags a freeze or leaving the game has changed.
    initPlayerPaddle();
    m_feature.restartGame(m_parameters);
    for (PaddleSprites& sprites : m_sprites)
        sprites.restart();
    updateSpritePosition();
}

// `paddleId` only tells whether the kind differs; `initPlayerPaddle` reads the new kind from the
// settings.
void Player::setPaddleIndex(int paddleId) {
    if (paddleId == paddleIndex())
        return;
    initPlayerPaddle();
    m_feature.changePaddle(m_parameters);
    updateSpritePosition();
    if (m_outOfGame)
        setPlayerisOutOfGame(); // the new kind waits, unseen, for the restart
}

void Player::initPlayerPaddle() {
    m_parameters = m_levelSettings.getPaddleParams(m_playerID);

    // Null only on the first call. The two fixtures are made together, so one test does for both.
    if (m_circleFixture) {
        m_body->DestroyFixture(m_circleFixture);
        m_body->DestroyFixture(m_boxFixture);
    }
    // A radius of 0.5 m gives a reach of 0.65 by 0.5, so a box 1.3 m along the side and 1 m deep.
    const Vec2 reach = iceBlockReach * m_parameters.paddleRadius;
    m_circleFixture = createFixture(*m_body, circleShape(m_parameters.paddleRadius));
    m_boxFixture =
        createFixture(*m_body, boxInPaddleFrame(-reach, reach, m_playerID), paddleIceBlock);

    if (m_aiControlled)
        m_vision.emplace(*m_body, m_parameters, m_playerID);
    for (PaddleSprites& sprites : m_sprites)
        sprites.dress(m_parameters);
}

void Player::placeAtRest(Vec2 point) {
    m_body->SetTransform(toBox2d(point), 0);
    m_body->SetLinearVelocity(b2Vec2_zero);
    m_body->SetAngularVelocity(0);
    m_body->SetAwake(true); // asleep, it would keep the contacts of its old place
}

void Player::startAnimation() {
    for (PaddleSprites& sprites : m_sprites)
        sprites.blink();
}

void Player::removeStartIcon() {
    for (PaddleSprites& sprites : m_sprites)
        sprites.removeStartIcon();
}

void Player::startGame() {
    m_feature.startGame();
    for (PaddleSprites& sprites : m_sprites)
        sprites.leaveStartIconBehind();
}

void Player::setPaused(bool paused) {
    m_feature.setPaused(paused);
    for (PaddleSprites& sprites : m_sprites)
        sprites.setPaused(paused);
}

void Player::setPlayerisOutOfGame() {
    m_outOfGame = true;
    // The joint holds the body to its goal line, so it goes before the body is parked elsewhere.
    // The null left behind tells `restartGame` to make a new one, and lets this method run twice.
    if (m_joint)
        m_body->GetWorld()->DestroyJoint(std::exchange(m_joint, nullptr));
    // The circle stops pushing balls away, until `initPlayerPaddle` makes a new one.
    m_circleFixture->SetSensor(true);
    // Parked first: a magnet then finds its balls far from their slots, and throws none.
    placeAtRest(getPlayerOffgameCoordinateById(m_playerID));
    m_feature.setPlayerisOutOfGame();
    for (PaddleSprites& sprites : m_sprites)
        sprites.hide();
}

void Player::setPlayerWinner() {
    // Comes first, because `movePaddle` ignores a frozen paddle.
    unfrozePaddle();
    if (m_aiControlled)
        movePaddle(0);
}

void Player::playerUpdate(float dt) {
    if (m_outOfGame)
        return;
    m_feature.playerUpdate(dt);
    // The thaw comes one update after the time runs out: with 0.01 s left, a step of 0.016 s
    // leaves -0.006, and the next call ends the freeze.
    if (m_frozenTimeLeft > 0) {
        m_frozenTimeLeft -= dt;
    } else if (m_frozen) {
        SoundManager::GetInstance()->onBonusFrozenPlayersStops();
        unfrozePaddle();
    }
}

void Player::updateSpritePosition() {
    for (PaddleSprites& sprites : m_sprites)
        sprites.place(position());
    m_feature.updateSpritePosition();
}

void Player::movePlayerTo(float target) {
    if (target == noTarget) {
        movePaddle(0);
        return;
    }
    const float delta = target - seenFrom(position(), m_playerID).x;
    // The speed is positive towards the player's right, which need not be the axis's positive
    // direction. Turning it into the arena and projecting it on the axis gives it the right sign.
    movePaddle(alongAxis(getSideCoordinate({getSpeedFromDelta(delta), 0}, m_playerID)));
}

// With 0.1 m to go the speed is 2 m/s, so the paddle slows as it nears the target. Below
// `minSpeed` it stops rather than creep: a `minSpeed` of 0.5 leaves it at rest within 0.025 m.
float Player::getSpeedFromDelta(float delta) const {
    const float speed = std::abs(speedPerMetre * delta);
    if (speed < m_parameters.minSpeed)
        return 0;
    return std::copysign(std::min(speed, m_parameters.maxSpeed), delta);
}

float Player::alongAxis(Vec2 point) const {
    return glm::dot(point, getPlayerRestrictionMovementAxisById(m_playerID));
}

void Player::movePaddle(float speedAlongAxis) {
    if (!m_frozen)
        m_body->SetLinearVelocity(
            toBox2d(getPlayerRestrictionMovementAxisById(m_playerID) * speedAlongAxis));
}

void Player::contact() {
    for (PaddleSprites& sprites : m_sprites)
        sprites.flash();
}

void Player::updateZorder() {
    for (PaddleSprites& sprites : m_sprites)
        sprites.updateZorder();
}

void Player::bonusAddsFeatureEnergy(float percent) {
    if (!m_outOfGame)
        m_feature.addFeatureEnergyPercent(percent);
}

void Player::setFrozenFor(float seconds) {
    if (m_outOfGame || m_frozen)
        return;
    SoundManager::GetInstance()->onBonusFrozenPlayersStart();
    m_frozen = true;
    m_frozenTimeLeft = seconds;
    m_feature.setFeatureBlocked(true);
    for (PaddleSprites& sprites : m_sprites)
        sprites.freeze();
    // Balls now bounce off the whole ice block, not just the circle inside it.
    m_boxFixture->SetSensor(false);
}

void Player::unfrozePaddle() {
    // `setPlayerWinner` calls this whether or not the paddle is frozen, and a needless thaw would
    // run the ice's fade.
    if (!m_frozen)
        return;
    m_frozen = false;
    m_frozenTimeLeft = 0;
    m_boxFixture->SetSensor(true);
    m_feature.setFeatureBlocked(false);
    for (PaddleSprites& sprites : m_sprites)
        sprites.thaw();
}

} // namespace quib
