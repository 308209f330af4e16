/*
 * Catches balls near the paddle and pulls them into slots that move with it, each ball tied by a
 * Box2D mouse joint to a fixed anchor body. While the magnet runs, keepRunning first moves the
 * joints' targets and then looks for new balls. m_slots records which balls were caught, but a
 * ball's own magnetHolder decides whether it is still held, so heldBall has to be asked before a
 * joint is touched. In the end stopMagnet lets the balls go and empties the slots.
 */
#include "paddles/PlayerFeatureMagnet.h"

#include "arena/Ball.h"
#include "core/SoundManager.h"
#include "paddles/MyBallsQueryCallback.h"
#include "paddles/PaddleFrame.h"

#include <algorithm>
#include <box2d/b2_mouse_joint.h>
#include <glm/geometric.hpp>

namespace quib {

namespace {

/// In metres in the paddle's frame: the middle, and then pairs from the inside out.
constexpr std::array<Vec2, PlayerFeatureMagnet::slotCount> slotOffsets{
    {{0, 1.6f}, {0.75f, 1.5f}, {-0.75f, 1.5f}, {1.5f, 1.25f}, {-1.5f, 1.2f}}};

/// Within this many metres of its slot a ball feels the full pull, and is thrown at the release.
constexpr float gripDistance = 1;
constexpr float pullAcceleration = 500; // m/s²
constexpr float springFrequency = 30;   // Hz
constexpr float springDampingRatio = 0.9f;

constexpr int waveZOrder = 1;
constexpr int haloZOrder = 2;
constexpr float haloScale = 0.5f;
constexpr Vec2 sideViewStretch{1, 1.15f};

struct Wave {
    float scale;
    float delay; ///< Seconds. The outermost lights first, so the waves seem to run inwards.
};

constexpr Wave waves[] = {{0.5f, 0.475f}, {0.55f, 0.4f}, {0.6f, 0.325f}, {0.65f, 0.25f}};
constexpr float waveOpacity = 50;
constexpr float waveFadeTime = 0.35f;

void vaweStartGlow(Sprite& wave) {
    wave.runAction(
        act::repeatForever({act::fadeTo(waveFadeTime, waveOpacity), act::fadeOut(waveFadeTime)}));
}

b2Body* createAnchor(b2World& world) {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

b2Joint& createTether(b2Body& anchor, b2Body& ball) {
    b2MouseJointDef definition;
    definition.bodyA = &anchor;
    definition.bodyB = &ball;
    // A mouse joint grips the body at the point where the target lies on creation, so this holds
    // the ball by its origin. The target is moved to the slot later, by updateMagnetPosition.
    definition.target = ball.GetPosition();
    definition.maxForce = pullAcceleration * ball.GetMass();
    // The anchor is static and has no mass, so the spring is tuned to the ball's mass alone.
    b2LinearStiffness(definition.stiffness, definition.damping, springFrequency, springDampingRatio,
                      &anchor, &ball);
    return *anchor.GetWorld()->CreateJoint(&definition);
}

} // namespace

PlayerFeatureMagnet::PlayerFeatureMagnet(const FeatureContext& context,
                                         const shipParameters& parameters, float energy)
    : PaddleFeature(context, parameters, energy, Use::lasting),
      m_anchor(createAnchor(*body().GetWorld())) {
    for (const MatchView& view : views()) {
        m_looks.push_back({&view, addFloorSprite(view, haloZOrder, "mag")});
        for (Sprite*& wave : m_looks.back().waves)
            wave = addFloorSprite(view, waveZOrder, "vawe");
    }
}

PlayerFeatureMagnet::~PlayerFeatureMagnet() {
    // The anchor would take the joints with it, behind the balls' backs.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (Ball* ball = heldBall(slot))
            ball->releaseFromMagnet();
    }
    m_anchor->GetWorld()->DestroyBody(m_anchor);
}

void PlayerFeatureMagnet::updateSpritePosition() {
    if (!isFeatureRunning())
        return;
    for (const Look& look : m_looks) {
        const int rotation = look.view->relative(side());
        const ArenaCoordinate point = look.view->project(position());
        const Vec2 stretch = isLeftOrRight(rotation) ? sideViewStretch : Vec2(1);
        const Vec2 scale = look.view->scale() * stretch * perspective(rotation, point);
        const auto place = [&](Sprite& sprite, float size) {
            sprite.setPosition(look.view->place(point));
            sprite.setScale(scale * size);
        };
        place(*look.halo, haloScale);
        for (std::size_t i = 0; i < look.waves.size(); ++i)
            place(*look.waves[i], waves[i].scale);
    }
}

void PlayerFeatureMagnet::fire() {
    for (const Look& look : m_looks) {
        look.halo->setVisible(true);
        for (std::size_t i = 0; i < look.waves.size(); ++i) {
            Sprite* wave = look.waves[i];
            wave->setVisible(true);
            wave->setOpacity(0);
            wave->runAfter(waves[i].delay, [wave] { vaweStartGlow(*wave); });
        }
    }
    if (isPlayedByHuman())
        SoundManager::GetInstance()->onPlayerMagnetOn();
}

void PlayerFeatureMagnet::keepRunning() {
    updateMagnetPosition();
    checkBallsToMagnet();
}

void PlayerFeatureMagnet::stopMagnet(Ending ending) {
    if (ending == Ending::released)
        SoundManager::GetInstance()->onPlayerFireImpulse();
    for (int slot = 0; slot < slotCount; ++slot) {
        Ball* ball = heldBall(slot);
        if (!ball)
            continue;
        ball->releaseFromMagnet();
        // A ball still a metre or more from its slot is merely let go. A closer one counts as
        // touched, and is thrown only if the magnet was released.
        if (glm::distance(ball->position(), slotPoint(slot)) >= gripDistance)
            continue;
        ball->touchedBy(side());
        if (ending == Ending::released)
            applyBlastImpulse(*ball);
    }
    m_slots = {};
}

void PlayerFeatureMagnet::updateMagnetPosition() {
    for (int slot = 0; slot < slotCount; ++slot) {
        const Ball* ball = heldBall(slot);
        if (!ball)
            continue;
        const float distance = glm::distance(ball->position(), slotPoint(slot));
        // The pull is full within 1 m and weakens beyond it: at 2.5 m grip is 1 / 2.5 = 0.4, which
        // leaves 200 m/s². The max also prevents a division by zero for a ball exactly on its
        // slot.
        const float grip = gripDistance / std::max(distance, gripDistance);
        // The cast relies on tryToCatch, which gives a ball no joint but the one from
        // createTether.
        auto& tether = static_cast<b2MouseJoint&>(*ball->magnetJoint());
        tether.SetTarget(toBox2d(slotPoint(slot)));
        tether.SetMaxForce(grip * pullAcceleration * ball->body().GetMass());
    }
}

void PlayerFeatureMagnet::checkBallsToMagnet() {
    if (!hasFreeSlot())
        return;
    const float radius = parameters().featureRadius;
    forEachWithin<Ball>(*body().GetWorld(), {position(), Vec2(radius), radius},
                        [this](Ball& ball) { tryToCatch(ball); });
}

void PlayerFeatureMagnet::tryToCatch(Ball& ball) {
    // The free slot is checked again for each ball, as one query may find more balls than there
    // are slots left. A ball held by any magnet is turned away here, so one found in m_slots below
    // must have been lost.
    if (!hasFreeSlot() || ball.inLaunchArc() || ball.freshFromSplit() ||
        ball.magnetHolder() != noSide)
        return;
    // Lost and back in play, a ball is claimed but not held a second time.
    if (std::ranges::find(m_slots, &ball) != m_slots.end()) {
        ball.claimFor(side());
        return;
    }
    m_slots[chooseSlot(ball.position())] = &ball;
    ball.touchedBy(side());
    ball.contact();
    ball.holdByMagnet(side(), createTether(*m_anchor, ball.body()));
}

// Needs a free slot: with all taken, first would be 5, an odd number, and first + 1 would read
// past the end. Slots fill from the middle outwards, and when both of a pair are free the nearer
// is taken. With 0 to 2 full, a ball closer to slot 4 gets 4, and the next one gets 3.
int PlayerFeatureMagnet::chooseSlot(Vec2 ballPosition) const {
    const int first = static_cast<int>(std::ranges::find(m_slots, nullptr) - m_slots.begin());
    const bool opensPair = first % 2 == 1 && !m_slots[first + 1];
    if (!opensPair)
        return first;
    const auto distanceTo = [&](int slot) { return glm::distance(ballPosition, slotPoint(slot)); };
    return distanceTo(first) < distanceTo(first + 1) ? first : first + 1;
}

bool PlayerFeatureMagnet::hasFreeSlot() const {
    return std::ranges::find(m_slots, nullptr) != m_slots.end();
}

Vec2 PlayerFeatureMagnet::slotPoint(int slot) const {
    return position() + getSideCoordinate(slotOffsets[slot], side());
}

Ball* PlayerFeatureMagnet::heldBall(int slot) const {
    // The ball is read even after it was lost, so a Ball has to outlive its entry in m_slots.
    Ball* ball = m_slots[slot];
    return ball && ball->magnetHolder() == side() ? ball : nullptr;
}

} // namespace quib
