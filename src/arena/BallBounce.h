#pragma once

#include <array>

namespace quib {

/// A ball's height over time: five arcs, each shorter and lower than the one before.
///
/// The physics world is flat. Heights are design pixels before perspective, and times seconds.
class BallBounce {
public:
    /// Starts the first jump of a ball that is new in play.
    void newBallSpawn(float start, float peak);
    /// Starts a jump at the height `start` of its rising half.
    void populateBounce(float start, float peak);
    /// After a hit: replaces what is left of the jump by a fall from the present height.
    void populateCollision();
    /// Returns the clock, in seconds along the arcs.
    float ballUpdate(float dt) { return m_clock += dt; }

    /// Also notices the apex and the floor touches that the clock has passed, and sounds those.
    float getCurrentBallBounceHeightByAccumulatedTime();
    /// The peak of the present arc, or 0 on the floor.
    float getNextMaxHeight() const;
    bool hasLanded() const { return m_landed; }
    bool isPastFirstApex() const { return m_pastFirstApex; }

private:
    static constexpr int arcCount = 5;

    /// A parabola through the floor at both ends. The heights' last bits decide where a jump
    /// starts, so it is worked out from the apex, as the cannons' tables were made.
    struct Arc {
        Arc() = default;
        Arc(float top, float seconds);

        float peak = 0;
        float apexTime = 0; ///< Seconds from the arc's start to its peak.
        float curvature = 0;
        float duration = 0;

        float heightAt(float seconds) const;
    };

    /// Where the clock stands. The arc is `arcCount` after the last one.
    struct Moment {
        int arc = 0;
        float seconds = 0; ///< Since the arc began.
    };

    Moment now() const;

    std::array<Arc, arcCount> m_arcs;
    float m_clock = 0;
    int m_soundedArc = 0; // the floor touch that began it has been heard
    bool m_isBouncing = false;
    bool m_landed = false;
    bool m_pastFirstApex = false;
};

} // namespace quib
