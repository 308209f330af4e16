#pragma once

#include "arena/GameEntity.h"
#include "core/PaddlesSettings.h"
#include "paddles/PaddleSprites.h"
#include "paddles/PlayerFeature.h"
#include "paddles/PlayerLocationSensor.h"

#include <box2d/b2_prismatic_joint.h>
#include <optional>
#include <vector>

namespace quib {

class LevelSettings;
class MatchViews;

/// The paddle of one side: a body that slides along its goal line, for a human or the autopilot.
///
/// Only `contact`, `updateZorder` and the queries may be called from inside the physics step.
class Player final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::player;
    /// The target of `movePlayerTo` while no finger steers.
    static constexpr float noTarget = -100;

    /// The paddle slides on `edgeBody`, its goal line. It must go before the Box2D world, the balls
    /// and `views` do, and while the world has a live contact listener or none.
    Player(const MatchViews& views, b2World& world, b2Body& edgeBody, int side,
           const LevelSettings& levelSettings);

    int getPlayerID() const { return m_playerID; }
    int paddleIndex() const { return m_parameters.id; }
    Vec2 position() const { return fromBox2d(m_body->GetPosition()); }
    b2Body& body() const { return *m_body; }
    bool isAIcontrolled() const { return m_aiControlled; }
    bool isPlayerOutOfGame() const { return m_outOfGame; }
    bool isFrozen() const { return m_frozen; }
    float getPlyaerRestitution() const { return m_parameters.restitution; }
    const PlayerFeature& feature() const { return m_feature; }

    // The course of a match.
    /// Back to the middle of its side, as the kind and with the tuning that the settings now name.
    void restartGame();
    /// Fills the energy gauge, as the countdown begins.
    void onStartAnimation() { m_feature.onStartAnimation(); }
    /// Blinks, as the countdown shows this side.
    void startAnimation();
    void removeStartIcon();
    void startGame();
    void onPause() { setPaused(true); }
    void onResume() { setPaused(false); }
    /// Changes the kind where the paddle stands. The settings must already name the new one.
    void setPaddleIndex(int paddleId);
    /// Parks the paddle outside the arena until the next restart.
    void setPlayerisOutOfGame();
    /// The same, for a side that takes no part.
    void setPlayerNotPlaying() { setPlayerisOutOfGame(); }
    void setPlayerWinner();

    // Once a frame.
    void playerUpdate(float dt);
    void updateSpritePosition();
    /// Heads for `target`: metres along the side, from the left as its own player sees it.
    void movePlayerTo(float target);
    void moveAutoPilot();

    // Contacts.
    /// A ball hit the paddle or its shields.
    void contact();
    /// A ball is near, so the drawing order matters.
    void updateZorder();

    // The feature and the bonuses.
    void clickPlayerFeature() { m_feature.clickPlayerFeature(); }
    void bonusAddsFeatureEnergy(float percent);
    /// A second freeze does not lengthen the first.
    void setFrozenFor(float seconds);

private:
    void initPlayerPaddle();
    void placeAtRest(Vec2 point);
    void setPaused(bool paused);
    void unfrozePaddle();
    float getSpeedFromDelta(float delta) const;
    /// A point's coordinate on the axis that the paddle slides along.
    float alongAxis(Vec2 point) const;
    void movePaddle(float speedAlongAxis);
    /// 1 or -1 along the axis, or 0 for a point that the paddle already covers.
    float directionTo(Vec2 point) const;
    void useFeatureAtRandom(const ballsInVision& report);

    const LevelSettings& m_levelSettings;
    int m_playerID; // its side
    Vec2 m_startPosition;
    bool m_aiControlled;
    shipParameters m_parameters;

    b2Body* m_body;
    b2Fixture* m_circleFixture = nullptr;
    b2Fixture* m_boxFixture = nullptr; // the ice block: solid only while frozen
    b2PrismaticJointDef m_jointDef;
    b2Joint* m_joint = nullptr; // null while out of the game

    PlayerFeature m_feature;
    std::optional<PlayerLocationSensor> m_vision; // the autopilot's
    std::vector<PaddleSprites> m_sprites;         // by view

    bool m_outOfGame = false;
    bool m_frozen = false;
    float m_frozenTimeLeft = 0;
};

} // namespace quib
