/*
 * Keeps a feature's energy and its loaded and running flags, and looks after the sprites that
 * derived classes add. `turnFeatureOn` pays the cost and calls `fire`; a one-shot use starts
 * reloading at once, a lasting one when `stop` ends it. Once a frame `playerUpdate` lets the gauge
 * recover, or drains it while a use is running and ends that use when nothing is left.
 */
#include "paddles/PaddleFeature.h"

#include "arena/Ball.h"
#include "arena/SpriteEffects.h"
#include "core/GameState.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace quib {

namespace {

constexpr float sideViewScale = 4.0f / 3.0f;
/// Metres beyond which a throw gets no weaker.
constexpr float throwFalloffEnd = 2;

struct FloorLook {
    std::string_view prefix;
    Vec2 anchor;
};

// By where the paddle appears. From the left it is the right one's picture, mirrored.
constexpr PerSide<FloorLook> floorLooks{{
    {"p0", {0.5169492f, 0.5086957f}},
    {"p1", {0.50625f, 0.484058f}},
    {"p2", {0.525f, 0.5090909f}},
    {"p1", {0.49375f, 0.484058f}},
}};

} // namespace

PaddleFeature::PaddleFeature(const FeatureContext& context, const shipParameters& parameters,
                             float energy, Use use)
    : m_context(context), m_parameters(parameters), m_use(use),
      m_energy(std::min(energy, parameters.featureStartEnergy)) {}

PaddleFeature::~PaddleFeature() {
    // The pending reload calls back into this object, so it must not outlive it.
    m_context.timers.stopAction(m_reload);
    for (const Ref<Sprite>& sprite : m_sprites)
        sprite->removeFromParent();
}

// The energy must exceed the threshold: with a threshold of 30, a gauge at exactly 30 is not
// enough. `m_loaded` stays false through a lasting use and the reload after it, so a running
// feature cannot be launched again.
bool PaddleFeature::couldBeLaunched() const {
    return m_loaded && m_energy > readyThreshold();
}

void PaddleFeature::turnFeatureOn() {
    addFeatureEnergyPercent(-m_parameters.featureCost);
    m_loaded = false;
    m_running = m_use == Use::lasting;
    if (!m_running)
        reload();
    fire();
    // The autopilot acts after this frame's sprites were placed.
    updateSpritePosition();
}

void PaddleFeature::stop(Ending ending) {
    if (!m_running)
        return;
    // Cleared before the calls below, so that a call to `stop` from within them returns at the
    // guard.
    m_running = false;
    stopMagnet(ending);
    hideSprites();
    m_context.stopFeatureCallback();
    reload();
}

void PaddleFeature::reload() {
    m_reload = m_context.timers.runAfter(m_parameters.featureReload, [this] { gunLoadedAgain(); });
}

void PaddleFeature::addFeatureEnergyPercent(float percent) {
    // Energy beyond either end is lost: 90 plus 25 gives 100, and 10 minus 25 gives 0.
    m_energy = std::clamp(m_energy + percent, 0.0f, fullEnergy);
}

void PaddleFeature::playerUpdate(float energyTime) {
    if (!m_running) {
        addFeatureEnergyPercent(m_parameters.featureRegen * energyTime);
        return;
    }
    addFeatureEnergyPercent(-m_parameters.featureDrain * energyTime);
    // The frame that empties the gauge ends the use and does no more of its work.
    if (m_energy > 0)
        keepRunning();
    else
        turnFeatureOff();
}

void PaddleFeature::hideSprites() {
    for (const Ref<Sprite>& sprite : m_sprites)
        stopAndHide(*sprite);
}

void PaddleFeature::setPaused(bool paused) {
    for (const Ref<Sprite>& sprite : m_sprites)
        sprite->setPaused(paused);
}

Vec2 PaddleFeature::position() const {
    return fromBox2d(body().GetPosition());
}

bool PaddleFeature::isPlayedByHuman() const {
    return GameState::GetInstance()->isPaddleControlledByPlayer(side());
}

Sprite* PaddleFeature::addSprite(const MatchView& view, Depth depth, std::string_view frameName,
                                 Vec2 anchor) {
    Sprite* sprite = view.addSprite(depth, frameName, anchor);
    sprite->setVisible(false);
    m_sprites.emplace_back(sprite);
    return sprite;
}

Sprite* PaddleFeature::addFloorSprite(const MatchView& view, int zOrder, std::string_view picture) {
    const int rotation = view.relative(side());
    const FloorLook& look = floorLooks[rotation];
    const std::string frameName = std::string(look.prefix).append(picture).append(".png");
    Sprite* sprite = addSprite(view, {Batch::features, zOrder}, frameName, look.anchor);
    // For "imp", the right and the left both use "p1imp.png". The left flips it, and its anchor is
    // mirrored to match: 1 - 0.50625 = 0.49375.
    sprite->setFlipX(rotation == leftSide);
    return sprite;
}

float PaddleFeature::perspective(int rotation, const ArenaCoordinate& point) {
    return isLeftOrRight(rotation) ? point.scale * sideViewScale : 1;
}

// The impulse falls with the square of the distance, up to `throwFalloffEnd`. With a power of 8 it
// is 32 at 0.5 m, 8 at 1 m, and 2 at 2 m or farther.
bool PaddleFeature::applyBlastImpulse(Ball& ball) const {
    const Vec2 away = ball.position() - position();
    const float distance = std::min(glm::length(away), throwFalloffEnd);
    // At the paddle's very centre there is no direction to throw in, and the division below would
    // be by zero.
    if (distance == 0)
        return false;
    const float strength = m_parameters.featurePower / (distance * distance);
    ball.body().ApplyLinearImpulseToCenter(toBox2d(withLength(away, strength)), true);
    return true;
}

} // namespace quib
