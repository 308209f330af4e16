#include "WholeGame.h"

#include "core/GameState.h"
#include "support/PaddleBot.h"
#include "support/Stage.h"

#include <algorithm>

namespace quib {
namespace {

constexpr float longestMatch = 600; // seconds
constexpr int framesBetweenShots = 45;
/// The bots make up their minds twice a second, as a player who is no expert does. One that looked
/// in every frame would win every level at the first try, and a lost match would never be seen.
constexpr int framesBetweenLooks = 30;

} // namespace

MatchReport playMatch(Playtest& game) {
    std::vector bots{PaddleBot(game, playerOne)};
    if (GameState::GetInstance()->isSplitScreen())
        bots.emplace_back(game, playerTwo);

    beginPlay(game);
    int frame = 0;
    waitUntil(
        game,
        [&] {
            for (PaddleBot& bot : bots) {
                if (frame % framesBetweenLooks == 0)
                    bot.play();
                if (frame % framesBetweenShots == 0)
                    bot.useFeature();
            }
            ++frame;
            return game.match()->state != matchState::playing;
        },
        longestMatch);
    // A finger left down would make the next match deaf to the bots' next touch.
    std::ranges::for_each(bots, &PaddleBot::liftFinger);

    const MatchReport result = *game.match();
    waitUntil(
        game, [&] { return game.match()->state == matchState::afterGame; }, longestMatch);
    settle(game);
    return result;
}

std::string writeVeteransStore(const TemporaryFolder& folder, int paddle) {
    constexpr int coins = 210'000;
    const Stage stage({.storePath = folder.path("save")});
    GameState& state = *GameState::GetInstance();
    for (int level = 2; level <= levelCount; ++level)
        state.setLevelOpen(adventureWorld, level);
    state.addToBalance(coins);
    state.unlockShip(paddle);
    state.setPlayerShip(playerOne, paddle);
    return folder.path("save");
}

} // namespace quib
