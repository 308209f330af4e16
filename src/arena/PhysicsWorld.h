#pragma once

#include "arena/BallSpawn.h"
#include "arena/MatchViews.h"
#include "core/GameTypes.h"
#include "core/SpawnTickets.h"

#include <bitset>
#include <memory>

class b2World;

namespace quib {

class ArenaCorner;
class ArenaEdge;
class ArenaEvents;
class ArenaOutterEdge;
class ArenaView;
class Ball;
class BallsPool;
class Bonus;
class Box3d;
class GameEntity;
class PhContactListener;
class Player;
struct bonusAsBall;

/// The balls that each side has conceded.
using playersScore = PerSide<int>;

/// The arena of one match and everything in it.
///
/// It draws nothing itself: it is a node so that its timed actions run.
class PhysicsWorld final : public Node {
public:
    static constexpr int bonusLocationCount = 9;

    /// Copies `views`, and adds itself to the first one's layer. Its destructor uses neither
    /// `settings` nor `events`, so they may go first.
    PhysicsWorld(const MatchViews& views, const LevelSettings& settings, ArenaEvents& events);
    ~PhysicsWorld() override;

    // The course of a match.
    /// Makes ready for a match of the current game type. Nothing stays pending or paused.
    void restartGame();
    /// Shows a side in its colour, during the countdown.
    void startShowTheSideId(int side);
    void removePlayersIcons();
    /// Play begins: the paddles start, and the sides that take no part become walls.
    void start();
    /// Advances by one frame, in fixed sub-steps.
    void Step(float dt);
    void onPause() { setEntitiesPaused(true); }
    void onResume() { setEntitiesPaused(false); }
    /// Parks the side's paddle and closes its goal line. Harmless to repeat.
    void setPlayerIDoutOfGame(int side);
    void stopCountingBallsAsGoals();
    /// Goals and cube hits stop counting, and two seconds later the arena is cleared.
    void gameOverPhysx();
    /// Raises a cannon for a salute.
    void fireCannonConfetti(int corner);

    // Launches. The cannon is started first, and gets its ball 1.5 s later.
    bool isCannonBusy(int corner) const;
    bool isCannonActivated(int corner) const;
    bool isBonusLocationIdAvailable(int location) const { return !m_bonusLocationTaken[location]; }
    /// Starts the cannon of the options' corner.
    void cannonSpawnBall(const ballSpawnOptions& options);
    /// The same for a bonus, whose landing place it reserves.
    void setBonusOnField(const bonusParam& bonus, const ballSpawnOptions& options);
    /// Fires the ball. It carries `bonus` unless that has the type `none`.
    Ball& spawnBall(const ballSpawnOptions& options, const bonusParam& bonus);
    /// Puts a ball straight on the field, as a split does. `owner` may be `noSide`.
    Ball& spreadBall(int owner, const ballSpawnOptions& options);
    void spawnBoxes(const std::vector<boxSpawnTicket>& tickets);
    void spawnBonusesMap(const std::vector<bonusStawnTicket>& tickets);

    // Paddles. One that is out of the match takes no moves and no clicks.
    /// Only for a side that a human plays. See `Player::movePlayerTo`.
    void movePlayerTo(int side, float position);
    void clickPlayerFeature(int side);
    void setPlayerSidePaddle(int side, int paddleIndex);

    // The state of play.
    playersScore getPlayersScores() const;
    /// Those over the arena's square or just at its border, as of the last sub-step.
    int getNumOfActiveBalls() const;
    int getNumOfActiveBoxes() const;
    Player& paddle(int side) { return *m_sidePaddles[side]; }
    const Player& paddle(int side) const { return *m_sidePaddles[side]; }
    /// Those in play, by id.
    const std::vector<Ball*>& balls() const;
    /// Those in play.
    std::vector<const Bonus*> bonuses() const;
    std::vector<const Box3d*> cubes() const;
    const b2World& dynamicsWorld() const { return *m_dynamicsWorld; }
    /// The time spent inside Box2D's step since the world was made.
    double physicsSeconds() const { return m_physicsSeconds; }

private:
    /// What a walk over the bodies does besides collecting the marks of the last Box2D step.
    enum class Walk {
        updateLogicAtLeast, ///< Before a sub-step that is not drawn: advances the balls.
        renderFullStep,     ///< Before a frame's last sub-step: also sprites and autopilots.
        renderPartStep,     ///< After it: nothing more.
    };

    void createArenaPlayers(const LevelSettings& settings);
    void setUpParticipation();
    bool takesPart(int side) const;
    void setEntitiesPaused(bool paused);
    void gameOver();

    // PhysicsWorldStep.cpp
    void subStep(Walk walk);
    void walkBodies(Walk walk);
    void visitEntity(GameEntity& entity, Walk walk);
    void visitBall(Ball& ball, Walk walk);
    void clearObjectArrays();

    // PhysicsWorldBonuses.cpp
    void ballSpawnedAsBonusLanded(const bonusAsBall& landing);
    int getNumOfSplitBallsByBonus(bonusType kind) const;
    void endBonus(Bonus& bonus);
    void applyTakenBonusToPlayerID(const bonusParam& bonus, int side);
    void frozeTheEnemiesOfPaddleId(int side);
    void bonusDestroyBoxes();
    void split(Ball& ball);
    void splitBallOppositeIntoNumAndJumpTo(Ball& ball, const bonusParam& splitter);
    void splitBallSameDirectionIntoNumAndJumpTo(Ball& ball, const bonusParam& splitter);
    void splitAllBallSameDirectionIntoNumAndJumpTo(const bonusParam& splitter);

    MatchViews m_views;
    gameType m_currentGameType;
    // Members go in reverse order: the paddles before the balls that their magnets hold, and all
    // before the Box2D world.
    std::unique_ptr<b2World> m_dynamicsWorld;
    std::unique_ptr<ArenaView> m_arenaView;
    PerSide<std::unique_ptr<ArenaOutterEdge>> m_catchers;
    PerSide<std::unique_ptr<ArenaEdge>> m_goalLines;
    PerSide<std::unique_ptr<ArenaCorner>> m_cornerCannons;
    std::unique_ptr<BallsPool> m_ballsPool;
    PerSide<std::unique_ptr<Player>> m_sidePaddles;
    std::vector<std::unique_ptr<Box3d>> m_fieldCubes;
    std::vector<std::unique_ptr<Bonus>> m_fieldBonuses;
    std::unique_ptr<PhContactListener> m_contactListener;

    // Filled by a walk over the bodies and emptied at its end.
    std::vector<Ball*> m_ballsToRemove;
    std::vector<Box3d*> m_cubesToDestroy;
    std::vector<Bonus*> m_bonusesToDestroy;
    std::vector<Ball*> m_pendingSplits;

    std::bitset<bonusLocationCount> m_bonusLocationTaken;
    float m_stepAccumulator = 0; // seconds not yet simulated
    double m_physicsSeconds = 0;
};

} // namespace quib
