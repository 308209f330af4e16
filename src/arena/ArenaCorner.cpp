/*
 * Builds a corner's fixtures and plays its cannon in each view of the match. A launch begins in
 * `spawnBall`, which stores the aim and starts the animations; `cannonUpdate` then has to be
 * called to advance them and swap the frames, and `onBallSpawnDone` kicks the cannon back along
 * the stored aim. A salute goes from `animateWinSalute` to `readyToSpawnConfetti` in the same way.
 * The raised flag, shared by all views, decides whether a launch starts from the sunken or the
 * risen cannon. The physics side is the same for everyone, while places, mirroring and angles
 * depend on the viewer.
 */
#include "arena/ArenaCorner.h"

#include "arena/Ball.h"
#include "arena/Shapes.h"
#include "engine/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <string>

namespace quib {

namespace {

constexpr float bumperShift = 0.3f; // metres outward, along x
constexpr float paddleStopHalfSize = ArenaCorner::bumperRadius + 0.22f;

constexpr float recoilDistance = 0.15f; // metres
constexpr float recoilSeconds = 0.08f;
constexpr float returnSeconds = 0.35f;
constexpr float saluteSeconds = 0.95f;

/// What differs between a near and a far cannon. Lengths are design pixels.
struct CannonKind {
    std::string_view framePrefix;
    Depth depth;
    bool hasShadow;
    int confettiZOrder;
    Vec2 positionVariance;
    float angleVariance;
    Spread<float> life;
    Vec2 gravity;
    Spread<float> speed;
    Spread<float> startSize;
    Spread<float> endSize;
};

constexpr CannonKind nearCannon{
    .framePrefix = "cannon_bot_anim",
    .depth = {Batch::nearCannons, 2},
    .hasShadow = true,
    .confettiZOrder = 7,
    .positionVariance = {5, 5},
    .angleVariance = 20,
    .life = {2.05f, 0.35f},
    .gravity = {0, -70},
    .speed = {220, 33},
    .startSize = {10, 4},
    .endSize = {30, 8},
};

constexpr CannonKind farCannon{
    .framePrefix = "cannon_anim",
    .depth = {Batch::farCannons, 1},
    .hasShadow = false,
    .confettiZOrder = 6,
    .positionVariance = {4, 2},
    .angleVariance = 30,
    .life = {1.55f, 0.25f},
    .gravity = {0, -45},
    .speed = {110, 22},
    .startSize = {10, 2.5f},
    .endSize = {30, 6},
};

// One row for each corner as the viewer sees it, not as the arena numbers it. Positions and
// muzzles are design pixels, still to be scaled to the view, and the angles are in degrees.
struct CannonPlace {
    const CannonKind& kind;
    Vec2 position;
    bool flipped;
    Vec2 muzzle;
    float confettiAngle;
};

/// From the near left corner on, anticlockwise.
constexpr CannonPlace cannonPlaces[] = {
    {nearCannon, {-113, -30}, false, {100, 188}, 45},
    {nearCannon, {772, -30}, true, {861, 188}, 135},
    {farCannon, {583, 350}, true, {714, 503}, 180},
    {farCannon, {83, 350}, false, {252, 503}, 0},
};

constexpr Depth shadowDepth{Batch::features, 0};
constexpr float confettiPerSecond = 300;
constexpr float confettiEndAlpha = 0.75f;
constexpr Spread<float> confettiSpin{0, 360};

std::string frameName(const CannonKind& kind, int frame) {
    // The pictures' numbers jump from 90 to 106.
    constexpr int lastBeforeGap = 90;
    // Frame 90 gives the number 0090 and frame 91 gives 0106.
    constexpr int gap = 15;
    constexpr std::size_t digits = 4;
    const std::string number = std::to_string(frame > lastBeforeGap ? frame + gap : frame);
    // Zeros fill the number up to four digits. It must not be longer than that, as the unsigned
    // difference would wrap.
    return std::string(kind.framePrefix).append(digits - number.size(), '0') + number + ".png";
}

ParticleSettings confettiSettings(const CannonPlace& place, Vec2 scale) {
    const CannonKind& kind = place.kind;
    ParticleSettings settings;
    settings.duration = saluteSeconds;
    // At 300 a second for 0.95 seconds, a burst comes to about 285 pieces.
    settings.emissionRate = confettiPerSecond;
    settings.positionVariance = kind.positionVariance * scale;
    settings.gravity = kind.gravity * scale;
    settings.life = kind.life;
    settings.angle = {place.confettiAngle, kind.angleVariance};
    // Speeds and sizes are single numbers, so they follow the horizontal scale; the vectors above
    // are scaled along both axes.
    settings.speed = kind.speed * scale.x;
    settings.startSize = kind.startSize * scale.x;
    settings.endSize = kind.endSize * scale.x;
    settings.endSpin = confettiSpin;
    // Copied first, so that only the opacity changes over a piece's life and its colour stays.
    settings.endColor = settings.startColor;
    settings.endColor.mean.a = confettiEndAlpha;
    return settings;
}

} // namespace

ArenaCornerBonusSensor::ArenaCornerBonusSensor(b2World& world, Vec2 centre, float halfSize)
    : GameEntity(entityType) {
    createFixture(*createBody(world, centre), boxShape(Vec2(halfSize)));
}

Vec2 ArenaCorner::bumperCentre(int corner) {
    // Only x is shifted. For corner 0 the inward diagonal is (1, 1), which puts the centre at
    // (-0.3, 0).
    return getCornerCoordinatesById(corner) - inwardDiagonal(corner) * Vec2(bumperShift, 0);
}

// The paddle stop is built from `m_centre`, so that member has to stay declared before it.
ArenaCorner::ArenaCorner(const MatchViews& views, b2World& world, int corner)
    : GameEntity(entityType), m_corner(corner), m_centre(bumperCentre(corner)),
      m_paddleStop(world, m_centre, paddleStopHalfSize) {
    createFixture(*createBody(world, m_centre), circleShape(bumperRadius));
    for (const MatchView& view : views)
        m_looks.push_back(makeLook(view));
}

void ArenaCorner::restartGame() {
    m_raised = false;
    for (Look& look : m_looks) {
        for (Sprite* sprite : look.sprites) {
            // A recoil still running would move the sprite again after it has been put back.
            sprite->stopAllActions();
            sprite->setPosition(look.home);
        }
        look.confetti->stop();
        look.animation.reset();
        // `cannonUpdate` passes over a cannon at rest, so the frame of the reset animation has to
        // be shown here.
        look.showFrame();
    }
}

void ArenaCorner::cannonUpdate(float dt) {
    for (Look& look : m_looks) {
        if (!look.animation.isPlaying())
            continue;
        look.animation.update(dt);
        look.showFrame();
    }
}

void ArenaCorner::keepOut(Ball& ball) const {
    const Vec2 offset = ball.position() - m_centre;
    // Compares squares, which saves a root. Only a ball whose centre is inside the rim is moved;
    // one that merely overlaps it is left to Box2D. Balls in their launch arc are let through.
    if (ball.inLaunchArc() || glm::dot(offset, offset) >= bumperRadius * bumperRadius)
        return;
    // If it still heads inward, the next step bounces it.
    ball.place(m_centre + withLength(offset, bumperRadius + ball.radius()), ball.velocity());
}

void ArenaCorner::spawnBall(const ballSpawnOptions& options) {
    // Kept at length 1 for the recoil, whose distance must not depend on the ball's speed.
    m_aim = withLength(options.velocity, 1);
    for (Look& look : m_looks) {
        const int angleStep =
            getCannonAngleFramesByViewportAndCannonInd(*look.view, options.angleStep);
        if (m_raised)
            look.animation.toBallSpawnFromActivatedState(angleStep);
        else
            look.animation.toBallSpawnFromDeactivatedState(angleStep);
    }
    // Set after the loop, because each view must still see whether the cannon was up before this
    // launch.
    m_raised = true;
}

void ArenaCorner::onBallSpawnDone() {
    // Uses the aim of the latest `spawnBall`. Before any launch the aim is zero and the cannon
    // stays in place.
    recoil(m_aim, recoilSeconds);
}

void ArenaCorner::onCannonDeactivation() {
    // A cannon that has not been raised since the restart has nothing to lower.
    if (!m_raised)
        return;
    for (Look& look : m_looks)
        look.animation.lower();
}

void ArenaCorner::animateWinSalute() {
    for (Look& look : m_looks)
        look.animation.rise();
}

void ArenaCorner::readyToSpawnConfetti() {
    for (const Look& look : m_looks)
        look.confetti->restart();
    // The push back lasts as long as the confetti, 0.95 seconds, and only then does the cannon
    // return.
    recoil(inwardDiagonal(m_corner), saluteSeconds);
}

ArenaCorner::Look ArenaCorner::makeLook(const MatchView& view) const {
    const CannonPlace& place = cannonPlaces[view.relative(m_corner)];
    Look look;
    // Only a pointer is kept, so the views must outlive the corner.
    look.view = &view;
    look.home = place.position * view.scale();
    for (int frame = 0; frame < CannonAnimation::frameCount; ++frame)
        look.frames[frame] = &spriteFrame(frameName(place.kind, frame));

    const auto addSprite = [&](Depth depth, std::string_view name) {
        Sprite* sprite = view.addSprite(depth, name, anchor::lowerLeft);
        sprite->setPosition(look.home);
        sprite->setFlipX(place.flipped);
        look.sprites.push_back(sprite);
    };
    // The cannon has to be added before its shadow: `showFrame` changes the first sprite of the
    // list.
    addSprite(place.kind.depth, frameName(place.kind, look.animation.frame()));
    if (place.kind.hasShadow)
        addSprite(shadowDepth, "cannon_bot_shadow.png");

    look.confetti = view.layer().add<ParticleSystem>(place.kind.confettiZOrder, "particle_3.png",
                                                     confettiSettings(place, view.scale()));
    look.confetti->setPosition(place.muzzle * view.scale());
    return look;
}

int ArenaCorner::getCannonAngleFramesByViewportAndCannonInd(const MatchView& view,
                                                            int angleStep) const {
    const bool oddCorner = m_corner % 2 == 1;
    const int viewer = view.viewerSide();
    // Left and right swap for some viewers, and the sign of the step with them. From the top side
    // every corner is mirrored, from the right side the odd ones, from the left side the even
    // ones. A step of 3 at corner 1 becomes -3 for the right side, but stays 3 at corner 2.
    const bool mirrored = viewer == topSide || viewer == (oddCorner ? rightSide : leftSide);
    return mirrored ? -angleStep : angleStep;
}

void ArenaCorner::recoil(Vec2 direction, float outwardSeconds) {
    for (const Look& look : m_looks) {
        const MatchView& view = *look.view;
        const ArenaCoordinate rest = view.project(m_centre);
        const ArenaCoordinate back = view.project(m_centre - direction * recoilDistance);
        // The recoil is a distance in the arena, so it is projected at both ends. Dividing by the
        // scale at rest takes out the shrinking with depth, which would make a far cannon's kick
        // look weaker.
        const Vec2 offset = (view.place(back) - view.place(rest)) / rest.scale;
        for (Sprite* sprite : look.sprites) {
            // Both moves have fixed targets, and the last one is home, so the sprite does not
            // drift however often it recoils.
            sprite->runAction({act::moveTo(outwardSeconds, look.home + offset),
                               act::moveTo(returnSeconds, look.home)});
        }
    }
}

} // namespace quib
