#pragma once

#include "support/MatchWalk.h"
#include "support/PaddleBot.h"

#include <functional>

namespace quib {

class GameState;

/// The choices that the menus would have made.
struct MatchSetup {
    gameType type = gameType::freeForAll; ///< Of a free game.
    int level = 0;                        ///< Of the adventure, or 0 for a free game.
    int secondSide = noSide;              ///< Player two's, which splits the screen.
    bool tutorial = false;                ///< Whether the player has yet to see it.
    /// Runs last before the match is made, for a balance, paddles or progress.
    std::function<void(GameState&)> prepare = {};
};

/// The game with a match as its first and only scene, so that leaving the match ends it.
///
/// Whatever waits for something throws `std::runtime_error` if that does not come.
class MatchStage : public Playtest {
public:
    explicit MatchStage(const MatchSetup& setup = {}, const EngineOptions& options = {},
                        long seed = defaultSeed);

    /// The match, once it has finished loading.
    static HelloWorld& layer();

    // The ways of MatchWalk.h, with the patience that a whole match needs.
    static matchState state() { return currentMatchState(); }
    float waitUntil(const std::function<bool()>& done, float limit = defaultLimit) {
        return quib::waitUntil(*this, done, limit);
    }
    float waitFor(matchState wanted) { return waitForState(*this, wanted, defaultLimit); }
    float load() { return waitForMatch(*this); }
    void start() { passCountdown(*this); }

    /// As `waitUntil`, with a bot playing for each human.
    float playUntil(const std::function<bool()>& done, float limit = defaultLimit);
    void play(float seconds);
    PaddleBot& bot(int player) { return m_bots[player]; }

    // Short cuts to a result. They put balls into the arena, which no player could.
    /// Sends a ball of `scorer` over a side's goal line, and returns once it has counted.
    void concede(int side, int scorer = noSide);
    /// Goals against a side, until it is out or the match is over.
    void knockOut(int side);
    /// From play to game over, by goals against player one's rivals. Without rivals the bot plays
    /// the match out, and may lose it.
    void win();
    /// From play to game over, by goals against player one, and then against player two.
    void lose();

private:
    static constexpr float defaultLimit = 600; // seconds

    std::vector<PaddleBot> m_bots;
};

} // namespace quib
