#pragma once

#include "core/Sides.h"

#include <box2d/b2_world_callbacks.h>
#include <memory>

namespace quib {

class ArenaEvents;
class ArenaOutterEdge;
class ArenaView;
class Ball;
class Bonus;
class Box3d;
class GameEntity;
class Player;
class SoundManager;

/// The rules of what happens when two things in the arena meet.
///
/// It runs inside the physics step, so it only marks what has to be destroyed or split.
class PhContactListener final : public b2ContactListener {
public:
    /// A side keeps the restitution that its paddle has now, whatever it is changed to.
    PhContactListener(ArenaView& arenaView, const PerSide<std::unique_ptr<Player>>& paddles,
                      ArenaEvents& events);

    /// Until the restart, a lost ball costs nothing and cubes take no damage.
    void stopCountingBallsAsGoals() { m_goalsCounting = false; }
    void restartGame() { m_goalsCounting = true; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void ballReachesCatcher(Ball& ball, ArenaOutterEdge& catcher);
    void ballMeets(Ball& ball, GameEntity& other, b2Contact& contact);
    void ballMeetsBall(Ball& ball, Ball& other, b2Contact& contact);
    void ballMeetsPaddle(Ball& ball, int side, b2Contact& contact);
    void ballMeetsCube(Ball& ball, Box3d& cube, b2Contact& contact);
    void ballMeetsBonus(Ball& ball, Bonus& bonus, b2Contact& contact);
    /// False for `noSide` or any other number that is no side, and for a side that is out.
    bool isPlayerActive(int side) const;
    /// Passes on the event of an active side.
    void report(void (ArenaEvents::*event)(int), int side);

    ArenaView& m_arenaView;
    const PerSide<std::unique_ptr<Player>>& m_sidePaddles;
    ArenaEvents& m_events;
    SoundManager& m_soundManager;
    PerSide<float> m_paddleRestitution{};
    bool m_goalsCounting = true;
};

} // namespace quib
