#pragma once

#include "paddles/Player.h"
#include "support/ArenaStage.h"

#include <gmock/gmock.h>

namespace quib {

/// An arena in play with one paddle of a given kind, and walls on the other three sides.
///
/// Points and velocities are in that paddle's frame, counted from the middle of its side.
class PaddleStage : public ArenaStage {
public:
    enum Control { human, autopilot };

    explicit PaddleStage(int kind, int side = bottomSide, Control control = human,
                         const EngineOptions& engine = {});

    Player& paddle() { return world().paddle(m_side); }
    float energy() { return paddle().feature().getFeatureEnergyPercentLeft(); }
    bool isRunning() { return paddle().feature().isFeatureRunning(); }
    void click() { world().clickPlayerFeature(m_side); }
    /// As the pause menu does it.
    void changeKind(int kind);
    /// Holds a finger on `target`, in metres from the left end of the side.
    void steer(float target, int frameCount);

    Ball& ballAt(Vec2 point, Vec2 velocity = {});
    Vec2 toArena(Vec2 point) const;
    Vec2 positionOf(const Ball& ball) const { return fromArena(ball.position()); }
    Vec2 velocityOf(const Ball& ball) const;
    /// How far the paddle is to the right of the middle.
    float offset() { return fromArena(paddle().position()).x; }

    /// Since the last time.
    std::vector<std::string> sounds() { return events().sounds; }
    int count(std::string_view frameName);

private:
    Vec2 fromArena(Vec2 point) const;

    int m_side;
};

/// Overwrites a side's record, as a level with that opponent would have it at the next restart.
void setOpponent(LevelSettings& settings, int side, const shipParameters& record);

inline const auto allSides = testing::Range(bottomSide, sideCount);
inline const auto autopilotSides = testing::Range(rightSide, sideCount);

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ") against (" << expected.x << ", "
                     << expected.y << ")";
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

} // namespace quib
