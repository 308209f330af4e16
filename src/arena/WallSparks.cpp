/*
 * Shows a light and a burst of sparks where a ball hits one side, in one view. The constructor
 * makes a fixed set of slots, each with a sprite and a particle system, and the hits reuse them. A
 * call to restartGame belongs before the first hit, as it hides the slots and gives the sparks
 * their colours. Where the side appears to the viewer picks the row in both tables of looks.
 */
#include "arena/WallSparks.h"

#include "arena/SidePictures.h"
#include "arena/SpriteEffects.h"
#include "engine/ParticleSystem.h"

#include <glm/common.hpp>

namespace quib {

namespace {

struct LightLook {
    std::string_view frame;
    Vec2 anchor;
    bool flipped;
    Depth depth;
    // The stretch of the side that no cannon hides, in metres.
    float from;
    float to;
};

struct SparkLook {
    int zOrder;
    Spread<float> speed;
    Vec2 positionVariance;
    Spread<float> angle;
    float duration;
};

// Both by where the side appears.
constexpr LightLook lightLooks[] = {
    {"ballWallBot.png", {23.0f / 48, 5.0f / 32}, false, {Batch::top, 10}, 2.2f, 9.8f},
    {"ballWallSide.png", {27.0f / 74, 12.0f / 61}, false, {Batch::arena, 8}, 2.7f, 8.8f},
    {"ballWallTop.png", {23.0f / 48, 0}, false, {Batch::arena, 8}, 2.35f, 9.65f},
    {"ballWallSide.png", {47.0f / 74, 12.0f / 61}, true, {Batch::arena, 8}, 2.7f, 8.8f},
};
constexpr SparkLook sparkLooks[] = {
    {9, {130, 30}, {14, 0}, {270, 10}, 0.25f},
    {2, {125, 25}, {0, 14}, {0, 0}, 0.25f},
    {2, {40, 3}, {12, 0}, {90, 20}, 0.45f},
    {2, {125, 25}, {0, 14}, {180, 0}, 0.25f},
};

constexpr float lightInSeconds = 0.15f;
constexpr float lightOutSeconds = 0.5f;

constexpr float sparkSeconds = 1;
// That makes 100 sparks in a burst of 0.25 s and 180 in one of 0.45 s.
constexpr float sparksPerSecond = 400;
constexpr Spread<float> sparkLife{0.5f, 0.15f};
// Design pixels.
constexpr Spread<float> sparkStartSize{5, 2};
constexpr Spread<float> sparkEndSize{4, 1};
constexpr float sparkLift = 15;

ParticleSettings sparkSettings(const SparkLook& look, float scale) {
    ParticleSettings settings;
    settings.duration = look.duration;
    settings.emissionRate = sparksPerSecond;
    settings.positionVariance = look.positionVariance;
    settings.gravity = Vec2(0);
    settings.life = sparkLife;
    settings.angle = look.angle;
    settings.speed = look.speed;
    settings.startSize = sparkStartSize * scale;
    settings.endSize = sparkEndSize * scale;
    return settings;
}

} // namespace

// Keeps a pointer to the view, which must therefore outlive this object.
WallSparks::WallSparks(const MatchView& view, int side) : m_view(&view), m_side(side) {
    const LightLook& light = lightLooks[view.relative(side)];
    const SparkLook& sparks = sparkLooks[view.relative(side)];
    for (Slot& slot : m_slots) {
        slot.light = view.addSprite(light.depth, light.frame, light.anchor);
        slot.light->setFlipX(light.flipped);
        slot.sparks = view.layer().add<ParticleSystem>(sparks.zOrder, "particle_1.png",
                                                       sparkSettings(sparks, view.scale().x));
    }
}

void WallSparks::restartGame() {
    const ArenaParameters& arena = ArenaSettings::getArenaParameters();
    const int color = getColorCode(m_side);
    for (const Slot& slot : m_slots) {
        // This also cancels a hide still waiting from the last match, which could otherwise cut a
        // new effect short.
        stopAndHide(*slot.light);
        stopAndHide(*slot.sparks);
        slot.sparks->stop();
        // Set here and not in the constructor, because the colour of a side depends on the game
        // type.
        slot.sparks->settings.startColor = arena.sparkStartColors[color];
        slot.sparks->settings.endColor = arena.sparkEndColors[color];
    }
}

void WallSparks::ballHitArenaEdge(Vec2 point, int slot) {
    const LightLook& look = lightLooks[m_view->relative(m_side)];
    // The mix works on each coordinate: where the axis is 1 it takes the clamped hit, and where it
    // is 0 the side's corner, which puts the point on the line. With the first look, a hit at 1 m
    // along the side is moved to 2.2 m, clear of the cannon.
    const Vec2 onLine =
        glm::mix(getCornerCoordinatesById(m_side), glm::clamp(point, look.from, look.to),
                 getPlayerRestrictionMovementAxisById(m_side));
    const ArenaCoordinate floor = m_view->project(onLine);
    const Slot& taken = m_slots[slot];

    taken.light->setScale(m_view->scale() * floor.scale);
    taken.light->setPosition(m_view->place(floor));
    taken.light->setVisible(true);
    // Visible but fully transparent, so that the fade starts from nothing.
    taken.light->setOpacity(0);
    taken.light->runAction(
        {act::fadeIn(lightInSeconds), act::fadeOut(lightOutSeconds), act::hide()});

    taken.sparks->setScale(m_view->scale() * floor.scale);
    taken.sparks->setPosition(m_view->place(floor, sparkLift));
    taken.sparks->setVisible(true);
    // A slot is used again and again, so its system has to begin a new burst for each hit.
    taken.sparks->restart();
    taken.sparks->runAction({act::delay(sparkSeconds), act::hide()});
}

} // namespace quib
