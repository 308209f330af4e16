#pragma once

#include "arena/GameEntity.h"
#include "arena/MatchViews.h"

namespace quib {

/// The goal line of a side. Balls cross it, unless a bonus protects it or it has become a wall.
class ArenaEdge final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::arenaEdge;

    ArenaEdge(const MatchViews& views, b2World& world, int side);

    int side() const { return m_side; }
    /// As a wall, or by a protection.
    bool isClosed() const { return !m_fixture->IsSensor(); }
    /// The side's paddle slides on it.
    b2Body& getEdgeBody() const { return *m_fixture->GetBody(); }

    /// Open, unprotected and dark, in the colour of the current game type.
    void restartGame();
    /// Lights the side faintly.
    void startShowTheSideId();
    void onPause() { setPaused(true); }
    void onResume() { setPaused(false); }
    /// A ball has struck the closed line.
    void edgeContact();

    /// A second bonus sets the time anew. A wall takes no protection.
    void setBonusProtectionFor(float seconds);
    bool isProtected() const { return m_protectionLeft > 0; }
    /// Counts the protection down.
    void edgeUpdate(float dt);
    /// Harmless without one.
    void cancelEdgeProtection();

    /// Asks for the line to become a wall, as soon as play has started.
    void setPrepareToBeActive() { m_wallRequested = true; }
    void start() { m_started = true; }
    bool isWallShouldBeTurnedOn() const { return m_started && m_wallRequested && !m_wallOn; }
    /// Not from inside the physics step.
    void turnWallActive();
    void openWallAfterGameOver();

private:
    /// The line in one view.
    struct Look {
        const MatchView* view = nullptr;
        Sprite* wall = nullptr;
        Sprite* flash = nullptr;
        Sprite* protection = nullptr;
        Ref<Action> blink;
        Ref<Action> wallPulse;
    };

    void activateBonusProtection();
    void deactivateBonusProtection();
    Look makeLook(const MatchView& view) const;
    void setPaused(bool paused);

    int m_side;
    b2Fixture* m_fixture;
    std::vector<Look> m_looks;
    Ref<Action> m_flash;
    float m_protectionLeft = 0; // seconds
    bool m_wallRequested = false;
    bool m_started = false;
    bool m_wallOn = false;
};

} // namespace quib
