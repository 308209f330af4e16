#pragma once

#include "arena/BallSpawn.h"
#include "engine/Node.h"
#include "match/BonusChooser.h"

namespace quib {

class PhysicsWorld;

/// Decides when, and from which cannon, the balls and the bonuses of a match are launched.
///
/// Pausing the node holds its beat and the balls that wait in the cannons.
class Launcher final : public Node {
public:
    Launcher(PhysicsWorld& world, const LevelSettings& settings);

    /// Drops the launches under way, and lays out the cubes of the match now set up.
    void initState();
    void start();
    /// Begins no further launch. Those under way still fire.
    void stop() { unschedule(); }
    /// Call it in every frame of play.
    void updateBonusSpawnLogic(float dt);

private:
    /// A launch that waits for its cannon to rise.
    struct BallSpawnTicket {
        ballSpawnOptions options;
        bonusParam bonus;
    };

    void spawnNewBall();
    /// Balls that still wait in a cannon take up none.
    int roomForBalls() const;
    void spawnOneMoreNewBall();
    /// Returns false if the cannon is busy.
    bool launchBall(int cannon);
    bool spawnBonusRegular();
    /// Aims the cannon, and returns the aim for its animation. It fires once it has risen.
    ballSpawnOptions loadCannon(int cannon, const bonusParam& bonus);
    void spawnBallNumber(const BallSpawnTicket& ticket);
    int chooseCannon() const;
    bool isAllCannonsActivated() const;
    /// Only while a cannon in use has yet to rise.
    int getNextNonactivatedCannonId() const;
    int drawOtherCannon() const;
    bool canPlusLifeBeSpawned() const;

    PhysicsWorld& m_world;
    const LevelSettings& m_settings;
    BallSpawn m_ballSpawn;
    BonusChooser m_bonusChooser;

    int m_cannonCount = 0; // those in use, from corner 0
    int m_lastCannon = 0;
    int m_beatsToSkip = 0;
    bool m_bonusMapPending = false;
    // In seconds.
    float m_bonusTimer = 0;
    float m_nextBonusDelay = 0;
};

} // namespace quib
