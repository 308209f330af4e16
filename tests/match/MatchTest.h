#pragma once

#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "support/MatchStage.h"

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

inline GameState& gameState() {
    return *GameState::GetInstance();
}

/// How often a frame or a text is drawn.
inline int countShown(Playtest& game, const std::string& nameOrText) {
    return static_cast<int>(std::ranges::count_if(game.scene(), [&](const SceneItem& item) {
        return item.name == nameOrText || item.text == nameOrText;
    }));
}

inline int ticksShown(Playtest& game, int slot) {
    return countShown(game, "scoreTick" + std::to_string(slot) + ".png");
}

/// Since the events were last taken.
inline std::vector<std::string> hostCalls(Playtest& game) {
    std::vector<std::string> calls;
    for (const RecordedCall& call : game.events().host)
        calls.push_back(call.describe());
    return calls;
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
