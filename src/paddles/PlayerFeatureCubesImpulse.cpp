/*
 * Fires a beam straight ahead of the paddle. One box, turned to the paddle's side, serves both the
 * impulse on the balls and the query that hits the cubes. After that the rings of each view are
 * sent along the same length, purely for show.
 */
#include "paddles/PlayerFeatureCubesImpulse.h"

#include "arena/Box3d.h"
#include "core/SoundManager.h"
#include "paddles/MyBallsQueryCallback.h"
#include "paddles/PaddleFrame.h"

#include <glm/common.hpp>

namespace quib {

namespace {

// In metres. The rings fly the whole length, though the feature's radius ends the effect sooner.
constexpr float beamHalfWidth = 1.5f;
constexpr float beamLength = 7;

constexpr float hitStrength = 1;

/// By where the paddle appears, before the perspective.
constexpr PerSide<float> ringScales{0.5f, 2.0f / 3.0f, 0.75f, 2.0f / 3.0f};

// In seconds.
constexpr float ringInterval = 0.045f;
constexpr float opaqueTime = 0.15f;
constexpr float fadeTime = 0.2f;
constexpr float flightTime = opaqueTime + fadeTime;

} // namespace

void PlayerFeatureCubesImpulse::fire() {
    // Turning the box for a side paddle swaps its measures, {1.5, 7} becoming {7, 1.5}. The abs
    // drops any minus signs from the turn, since half extents are lengths.
    const Vec2 halfExtents = glm::abs(getSideCoordinate({beamHalfWidth, beamLength}, side()));
    impulseFire(halfExtents);
    hitCubes(halfExtents);
    for (const Rings& beam : rings())
        sendAhead(beam);
    SoundManager::GetInstance()->onPlayerFireCubesDestroyer();
}

// Unlike a ball's hits, these make no sound and earn nothing.
void PlayerFeatureCubesImpulse::hitCubes(Vec2 halfExtents) const {
    const FeatureReach reach{position(), halfExtents, parameters().featureRadius};
    forEachWithin<Box3d>(*body().GetWorld(), reach, [](Box3d& cube) {
        cube.hit(hitStrength);
        if (cube.isDestroyed())
            cube.setBoxOutOfGame();
    });
}

void PlayerFeatureCubesImpulse::sendAhead(const Rings& beam) const {
    const MatchView& view = *beam.view;
    const ArenaCoordinate from = view.project(position());
    const ArenaCoordinate to =
        view.project(position() + getSideCoordinate({0, beamLength}, side()));
    const Vec2 scale = view.scale() * ringScales[view.relative(side())];

    float delay = 0;
    for (Sprite* ring : beam.sprites) {
        // The same sprites serve each shot, so leftovers of a flight still under way would fight
        // the new actions.
        ring->stopAllActions();
        ring->setVisible(false);
        ring->setOpacity(opaque);
        ring->setScale(scale * from.scale);
        ring->setPosition(view.place(from));
        ring->runAction({act::delay(delay), act::scaleTo(flightTime, scale * to.scale)});
        ring->runAction(
            {act::delay(delay), act::show(), act::moveTo(flightTime, view.place(to)), act::hide()});
        // Runs beside the flight and ends with it: the second ring starts at 0.045 s, fades from
        // 0.195 s and is gone at 0.395 s, when its move also ends.
        ring->runAction({act::delay(delay + opaqueTime), act::fadeOut(fadeTime)});
        delay += ringInterval;
    }
}

} // namespace quib
