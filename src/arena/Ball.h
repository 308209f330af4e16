#pragma once

#include "arena/BallBounce.h"
#include "arena/BallSpawn.h"
#include "arena/BallSprites.h"
#include "arena/ProximityCircle.h"

#include <functional>

class b2Joint;

namespace quib {

/// A bonus at the point where the ball that carried it came down.
struct bonusAsBall {
    Vec2 position{0.0f};
    bonusParam bonus;
};

/// What the balls of one world share.
struct BallContext {
    const MatchViews& views;
    b2World& world;
    const LevelSettings& settings;
    std::function<void(const bonusAsBall&)> landingCallback;
};

/// A ball: a circle that slides over the floor, and a height that decides what it can hit.
///
/// Balls are reused. Between two launches one waits outside the arena, unseen.
class Ball final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::ball;

    Ball(const BallContext& context, int id);

    /// Fires the ball from a cannon. It meets nothing until it lands. With a bonus of another type
    /// than `none` it leaves the game there, and the bonus takes its place.
    void cornerLaunchBall(const ballSpawnOptions& options, const bonusParam& bonus);
    /// Puts the ball on the field as a piece of one that `owner` touched last.
    void spreadBall(int owner, const ballSpawnOptions& options);
    void removeBallFromArena();
    /// Not from inside the physics step.
    void place(Vec2 point, Vec2 velocity);

    /// Advances the arcs and the size.
    void ballUpdate(float dt);
    /// The update of a sub-step that is drawn. It is here that the ball lands.
    void updateSpritePosition();
    /// The update of a sub-step that is not drawn.
    void updateTailPosition();
    /// Brings the ball within its current speed limits, along its heading.
    void modifyBallSpeed();

    int ballId() const { return m_id; }
    b2Body& body() const { return *m_body; }
    Vec2 position() const { return fromBox2d(m_body->GetPosition()); }
    Vec2 velocity() const { return fromBox2d(m_body->GetLinearVelocity()); }
    /// A unit vector, also for a ball at rest: that one heads for the centre.
    Vec2 heading() const;
    float radius() const { return m_fixture->GetShape()->m_radius; }
    float currentMinSpeed() const { return m_flight.currentMinSpeed; }
    float currentMaxSpeed() const { return m_flight.currentMaxSpeed; }
    bool isInPlay() const { return m_inPlay; }
    /// Out of a cannon, and not yet down.
    bool inLaunchArc() const { return m_flight.inLaunchArc; }
    /// For the first four updates after a split.
    bool freshFromSplit() const { return m_flight.freshUpdatesLeft > 0; }
    bool carriesBonus() const { return m_flight.carriedBonus.type != bonusType::none; }
    /// The height above the floor.
    float getPosY() const { return m_flight.height; }
    /// The ball's own height.
    float getHeight() const;
    float getNextMaxHeight() const { return m_bounce.getNextMaxHeight(); }

    // The sides that goals are credited to, or `noSide`.
    int lastToucher() const { return m_flight.lastToucher; }
    int previousToucher() const { return m_flight.previousToucher; }
    /// The last toucher becomes the previous one, also if it is the same side.
    void touchedBy(int side);
    /// Replaces the last toucher, and leaves the previous one.
    void claimFor(int side) { m_flight.lastToucher = side; }

    /// The ball was hit: it falls from its present height, and bounces no more.
    void contact() { m_bounce.populateCollision(); }
    void jumpTo(float peak);
    /// Raises the upper speed limit for as long as the ball is in play, and the speed to it.
    void speedUp();

    /// `noSide` for a free ball.
    int magnetHolder() const { return m_flight.magnetHolder; }
    b2Joint* magnetJoint() const { return m_flight.magnetJoint; }
    /// The ball takes the joint over, and has no least speed while it is held.
    void holdByMagnet(int side, b2Joint& joint);
    /// Destroys the joint, which nobody else may do. Harmless for a free ball.
    void releaseFromMagnet();

    // Marks from inside the physics step, which the world works through after it.
    void ballisOutOfGame() { m_flight.outOfGame = true; }
    bool isBallOutOfGame() const { return m_flight.outOfGame; }
    /// Asks for the ball to be split as this bonus says.
    void setAppliedBonusOptions(const bonusParam& splitter) { m_flight.appliedOptions = splitter; }
    bool splitPending() const { return m_flight.appliedOptions.type != bonusType::none; }
    /// Ends the request. Without one the type is `none`.
    bonusParam takeAppliedOptions() { return std::exchange(m_flight.appliedOptions, {}); }

private:
    /// Everything that starts anew with a launch.
    struct Flight {
        // In m/s. A magnet and a speed-up change only the current limits.
        float baseMinSpeed = 0;
        float baseMaxSpeed = 0;
        float currentMinSpeed = 0;
        float currentMaxSpeed = 0;
        bonusParam carriedBonus;
        bonusParam appliedOptions; ///< Of the splitter that it has hit.
        float size = 1;
        float height = 0;
        float bonusTimeFactor = 1; ///< On the clock of the arcs.
        int lastToucher = noSide;
        int previousToucher = noSide;
        int shownToucher = noSide;
        int magnetHolder = noSide;
        b2Joint* magnetJoint = nullptr;
        int freshUpdatesLeft = 0;
        bool inLaunchArc = false;
        bool beforeFirstApex = false;
        bool trailGrowing = false; ///< In all views at once.
        bool outOfGame = false;
    };

    void enterPlay(const ballSpawnOptions& options);
    void setBaseSpeeds(float min, float max);
    void setSpeed(float speed);
    void fitCircleToSize();
    void showToucher();
    void passFirstApex();
    void land();

    const BallContext& m_context;
    int m_id;
    b2Body* m_body;
    b2Fixture* m_fixture;
    BallSensor m_sensor;
    BallBounce m_bounce;
    std::vector<BallSprites> m_sprites; // by view
    Flight m_flight;
    bool m_inPlay = false;
};

} // namespace quib
