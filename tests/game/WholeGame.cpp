#include "WholeGame.h"

#include "core/GameState.h"
#include "support/PaddleBot.h"
#include "support/Stage.h"

namespace quib {
namespace {

constexpr float longestMatch = 600; // seconds
constexpr int framesBetweenShots = 45;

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
                bot.play();
                if (frame % framesBetweenShots == 0)
                    bot.useFeature();
            }
            ++frame;
            return game.match()->state != matchState::playing;
        },
        longestMatch);

    const MatchReport result = *game.match();
    waitUntil(
        game, [&] { return game.match()->state == matchState::afterGame; }, longestMatch);
    settle(game);
    return result;
}

std::string writeVeteransStore(const TemporaryFolder& folder) {
    constexpr int coins = 210'000;
    const Stage stage({.storePath = folder.path("save")});
    GameState& state = *GameState::GetInstance();
    for (int level = 2; level <= levelCount; ++level)
        state.setLevelOpen(adventureWorld, level);
    state.addToBalance(coins);
    return folder.path("save");
}

} // namespace quib
