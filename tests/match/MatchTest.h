#pragma once

#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "support/MatchStage.h"
#include "support/Watching.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace quib {

/// Seconds. A chain of delays ends on a frame.
inline constexpr float aFrameOrTwo = 2.5f * frameInterval;
/// Seconds within which the overlay's transitions end.
inline constexpr float transition = 0.6f;

// Adventure levels, by what they are good for.
inline constexpr int plainLevel = 1; ///< A free for all against three lives each.
inline constexpr int bonusMapLevel = 2;
inline constexpr int cubesLevel = 3;
inline constexpr int oneByOneLevel = 4;
inline constexpr int survivalLevel = 5; ///< 35 s, with double launches.

/// On a single screen.
inline constexpr Vec2 featureButton{50, 50};

inline GameState& gameState() {
    return *GameState::GetInstance();
}

inline int ticksShown(Playtest& game, int slot) {
    return countShown(game, "scoreTick" + std::to_string(slot) + ".png");
}

/// From play to the loading screen.
inline void restartFromPause(MatchStage& game) {
    game.key(Key::menu);
    game.wait(transition);
    game.tap("RESTART");
    game.wait(transition);
    game.tap("positiveButton.png");
    game.waitFor(matchState::beforeGame);
}

} // namespace quib
