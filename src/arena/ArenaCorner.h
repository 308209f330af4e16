#pragma once

#include "arena/BallSpawn.h"
#include "arena/CannonAnimation.h"
#include "arena/GameEntity.h"
#include "arena/MatchViews.h"

namespace quib {

class Ball;
class ParticleSystem;

/// The block at a corner that ends the travel of the two paddles beside it.
class ArenaCornerBonusSensor final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::arenaCornerBonusSensor;

    ArenaCornerBonusSensor(b2World& world, Vec2 centre, float halfSize);
};

/// A corner of the arena: a round bumper, a paddle stop, and a cannon that only acts the launches.
class ArenaCorner final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::arenaCorner;
    static constexpr float bumperRadius = 2.1893492f;

    /// The centre of a corner's bumper, in metres.
    static Vec2 bumperCentre(int corner);

    ArenaCorner(const MatchViews& views, b2World& world, int corner);

    void restartGame();
    void cannonUpdate(float dt);
    /// Puts a landed ball that has got into the bumper back on its rim. Box2D follows only so many
    /// bounces in one step, and a ball that a paddle squeezes against the bumper makes more.
    void keepOut(Ball& ball) const;

    /// Rises if need be, and aims.
    void spawnBall(const ballSpawnOptions& options);
    /// The recoil.
    void onBallSpawnDone();
    /// Sinks, if it has risen.
    void onCannonDeactivation();
    /// Rises for a salute. The confetti is due `CannonAnimation::riseSeconds` later.
    void animateWinSalute();
    void readyToSpawnConfetti();

    bool isBusy() const { return m_looks.front().animation.isPlaying(); }
    /// From the first launch of a match on.
    bool isActivated() const { return m_raised; }

private:
    /// The cannon in one view.
    struct Look {
        const MatchView* view = nullptr;
        std::array<const SpriteFrame*, CannonAnimation::frameCount> frames{};
        std::vector<Sprite*> sprites; ///< The cannon, and at a near corner its shadow.
        Vec2 home{0.0f};
        ParticleSystem* confetti = nullptr;
        CannonAnimation animation;

        void showFrame() const { sprites.front()->setFrame(*frames[animation.frame()]); }
    };

    Look makeLook(const MatchView& view) const;
    int getCannonAngleFramesByViewportAndCannonInd(const MatchView& view, int angleStep) const;
    void recoil(Vec2 direction, float outwardSeconds);

    int m_corner;
    Vec2 m_centre;
    ArenaCornerBonusSensor m_paddleStop;
    std::vector<Look> m_looks;
    Vec2 m_aim{0.0f};
    bool m_raised = false;
};

} // namespace quib
