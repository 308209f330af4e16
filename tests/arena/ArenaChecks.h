#pragma once

#include "support/ArenaStage.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace quib {

/// The bonus landing places that each cannon can reach.
inline constexpr PerSide<std::array<int, 4>> placesByCorner{
    {{3, 4, 6, 7}, {4, 5, 7, 8}, {1, 2, 4, 5}, {0, 1, 3, 4}}};

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline float speedOf(const Ball& ball) {
    return glm::length(ball.velocity());
}

/// How many pictures whose names begin so would be drawn.
inline int countShownByPrefix(Playtest& stage, std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        stage.scene(), [&](const SceneItem& item) { return item.name.starts_with(prefix); }));
}

/// Runs frames until the condition holds, and returns whether it came to that in time.
template <class Condition>
bool runUntil(Playtest& stage, Condition holds, int maxFrames = 120) {
    for (int frame = 0; frame < maxFrames && !holds(); ++frame)
        stage.frames(1);
    return holds();
}

/// Sends a ball over a goal line, clear of the paddle in its middle, and waits until it is gone.
inline void concede(ArenaStage& stage, int side, int lastToucher = noSide,
                    int previousToucher = noSide) {
    const float degrees = 90.0f * static_cast<float>(side);
    Ball& ball = stage.addBall(arenaCentre + turned({-3, -5.7f}, degrees), turned({0, -9}, degrees),
                               previousToucher);
    ball.touchedBy(lastToucher);
    runUntil(
        stage, [&] { return !ball.isInPlay(); }, 10);
}

/// Lays a bonus, and has a ball of `side` run into it. The ball is left near the centre.
inline Ball& runIntoBonus(ArenaStage& stage, bonusType kind, int side) {
    stage.addBonus(kind, arenaCentre);
    Ball& ball = stage.addBall(arenaCentre - Vec2(0.7f, 0), {9, 0}, side);
    stage.frames(1);
    return ball;
}

} // namespace quib
