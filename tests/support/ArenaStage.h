#pragma once

#include "arena/ArenaEvents.h"
#include "arena/Ball.h"
#include "arena/PhysicsWorld.h"
#include "core/LevelSettings.h"
#include "support/Stage.h"

namespace quib {

struct ArenaOptions {
    gameType type = gameType::freeForAll;
    int level = 0;            ///< An adventure level, which brings its own type; 0 for a free game.
    int secondSide = noSide;  ///< Player two's, for a split screen.
    int paddle = basicPaddle; ///< Player one's kind.
    int secondPaddle = basicPaddle; ///< Player two's.
    int firstSide = bottomSide;
    long seed = Playtest::defaultSeed;
    EngineOptions engine = {};
};

/// Counts, by side, what the arena has reported.
struct EventCounts final : ArenaEvents {
    PerSide<int> goals{};
    PerSide<int> bonusHits{};
    PerSide<int> bonusPicks{};
    PerSide<int> brokenCubes{};

    void onPlayerGoalScores(int side) override { ++goals[side]; }
    void onPlayerBonusHit(int side) override { ++bonusHits[side]; }
    void onPlayerBonusPicked(int side) override { ++bonusPicks[side]; }
    void onPlayerBoxDestroyed(int side) override { ++brokenCubes[side]; }
};

/// A real arena with its paddles, but no match rules: nothing is launched or laid unless asked for.
///
/// The world steps in every frame, so `frames` and `wait` play. Play has not started yet.
class ArenaStage : public Stage {
public:
    explicit ArenaStage(const ArenaOptions& options = {});

    PhysicsWorld& world() { return *m_world; }
    LevelSettings& settings() { return *m_settings; }
    const MatchViews& views() const { return *m_views; }
    const EventCounts& reported() const { return m_reported; }

    /// Starts play, and runs the frame in which the walls close.
    void start();
    /// Holds the world's step and its animations, as the pause menu does.
    void setPaused(bool paused);
    /// Leaves it to the caller to step the world.
    void stopStepping() { m_ticker->unschedule(); }
    /// Restarts settings and world for what `GameState` now names.
    void restart();

    /// A full-grown ball on the floor. It counts as freshly split for its first two frames.
    Ball& addBall(Vec2 point, Vec2 velocity, int toucher = noSide);
    void addCube(Vec2 point, int damageMultiplier);
    /// As from a bonus map.
    void addBonus(bonusType kind, Vec2 point);
    /// Fires a cannon at once, with a random aim.
    Ball& launchBall(int corner);
    /// The same for a bonus, whose landing place is reserved.
    Ball& launchBonus(bonusType kind, int corner, int place);

private:
    EventCounts m_reported;
    std::optional<LevelSettings> m_settings;
    std::optional<MatchViews> m_views;
    PhysicsWorld* m_world = nullptr;
    Node* m_ticker = nullptr;
};

} // namespace quib
