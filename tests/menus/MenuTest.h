#pragma once

#include "core/GameState.h"
#include "engine/SceneStack.h"
#include "support/MenuWalk.h"

#include <gmock/gmock.h>

namespace quib {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

inline constexpr const char* click = "sfx_button_1.ogg";
inline constexpr const char* shortClick = "sfx_button_2.ogg";
inline constexpr const char* startClick = "sfx_button_start.ogg";
inline constexpr const char* retype = "sfx_text_appear.ogg";

inline constexpr const char* banner = "showADSonPosition 0";
inline constexpr const char* bannerAside = "showADSonPosition 1";

/// The whole game, on its first screen and with the events of its start-up taken.
class Menus : public Playtest {
public:
    explicit Menus(const EngineOptions& options = {}) : Playtest(options) {
        waitOutLogo(*this);
        events();
    }

    /// A finger goes down and up with no frame in between.
    void flick(Vec2 point) {
        down(0, point);
        up(0, point);
    }
    Vec2 placeOf(std::string_view nameOrText) { return find(nameOrText).value().centre(); }
    void pressKey(Key which) {
        key(which);
        settle(*this);
    }
};

inline GameState& gameState() {
    return *GameState::GetInstance();
}

inline Node& runningScene() {
    return *Engine::get().scenes().running();
}

/// As though that many matches had been played in this run.
inline void countGames(int games) {
    for (int game = 0; game < games; ++game)
        gameState().startNewGame();
}

/// As though the first levels had been won.
inline void storeWins(int levels, int livesLeft) {
    for (int level = 1; level <= levels; ++level) {
        gameState().setLevelLifesLefy(adventureWorld, level, livesLeft);
        gameState().setLevelOpen(adventureWorld, level + 1);
    }
}

/// How many pictures are drawn whose names hold `part`.
inline int countContaining(Playtest& game, std::string_view part) {
    int count = 0;
    for (const SceneItem& item : game.scene())
        count += item.name.find(part) != std::string::npos;
    return count;
}

} // namespace quib
