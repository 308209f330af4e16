#include "WholeGame.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/PaddlesSettings.h"
#include "support/TemporaryFolder.h"
#include "ui/UiLayout.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::IsEmpty;

GameState& state() {
    return *GameState::GetInstance();
}

int conceded(const MatchReport& match, std::initializer_list<int> sides) {
    int sum = 0;
    for (const int side : sides)
        sum += match.conceded[side];
    return sum;
}

constexpr int undecided = -2; // -1 is a free for all that the humans lost while others play on

/// The free-for-all winner: the last side standing. With every human out, the first of the
/// others that stands alone, or -1 while two or more still play.
int freeForAllWinner(const std::function<bool(int)>& isOut) {
    bool humansOut = isOut(bottomSide);
    for (int side = rightSide; side <= leftSide; ++side)
        humansOut = humansOut && (!state().isPaddleControlledByPlayer(side) || isOut(side));
    for (int side = humansOut ? rightSide : bottomSide; side < sideCount; ++side) {
        bool alone = true;
        for (int rival = 0; rival < sideCount; ++rival)
            alone = alone && (rival == side || isOut(rival));
        if (alone)
            return side;
    }
    return humansOut ? -1 : undecided;
}

/// The winner that the game type's rules give for these goals and cubes, or `undecided`. Teams
/// win by their number, and 2 in breakout cubes and survival is the player's loss.
int winnerByTheRules(const MatchReport& match) {
    const LevelSettings& settings = HelloWorld::current()->levelSettings();
    const auto isOut = [&](int side) {
        return match.conceded[side] >= settings.getPlayerLifes(side);
    };
    const auto teamWinner = [&](std::initializer_list<int> first,
                                std::initializer_list<int> second) {
        return conceded(match, first) >= settings.getTeamLifes(0)    ? 1
               : conceded(match, second) >= settings.getTeamLifes(1) ? 0
                                                                     : undecided;
    };
    switch (match.type) {
    case gameType::breakoutCubes:
        return isOut(bottomSide) ? topSide : match.cubes == 0 ? bottomSide : undecided;
    case gameType::survival:
        return isOut(bottomSide) ? topSide : bottomSide; // else only the clock ends it
    case gameType::duel:
        return isOut(bottomSide) ? topSide : isOut(topSide) ? bottomSide : undecided;
    case gameType::teamsMatch:
        return teamWinner({0, 1}, {2, 3});
    case gameType::oneAgainstAll:
        return teamWinner({0}, {1, 2, 3});
    case gameType::freeForAll:
        return freeForAllWinner(isOut);
    }
    return undecided;
}

/// From the after-game menu: buys the next paddle of the chooser, if the coins suffice.
void buyNextPaddle(Playtest& game) {
    constexpr Vec2 nextCard{844, 311};
    const int next = (state().getPlayerShip(playerOne) + 1) % paddleKindCount;
    const int coins = state().getBalance();
    const int price = PaddlesSettings::getShipParameters(next).price;
    if (state().isShipUnlocked(next) || coins < price)
        return;

    press(game, "menuPaddleFrame0.png");
    game.tap(UiLayout().point(nextCard));
    settle(game);
    press(game, "SELECT");
    press(game, "YES");
    EXPECT_EQ(state().getPlayerShip(playerOne), next);
    EXPECT_EQ(state().getBalance(), coins - price);
}

void pressAndLoad(Playtest& game, std::string_view button) {
    press(game, button);
    waitUntil(game, [] { return HelloWorld::current()->isStartAllowed(); });
}

/// What a match did to the progress: a won level pays and opens the next, a lost one leaves both.
void expectAwardOf(const MatchReport& result, int coinsBefore) {
    const bool won = result.winner == 0;
    EXPECT_EQ(state().getBalance() > coinsBefore, won);
    EXPECT_GE(state().getBalance(), coinsBefore);
    if (result.level < levelCount) {
        EXPECT_EQ(state().isLevelOpen(adventureWorld, result.level + 1), won);
    }
}

TEST(PlayThroughTest, TheAdventureIsWonFromAFreshStore) {
    constexpr int mostTries = 25;
    const TemporaryFolder folder;
    const EngineOptions options{.storePath = folder.path("save")};
    {
        Playtest game(options);
        waitOutLogo(game);
        startAdventureLevel(game, 1);
        int losses = 0;
        for (int level = 1, tries = 1; level <= levelCount; ++tries) {
            SCOPED_TRACE("level " + std::to_string(level));
            const int coins = state().getBalance();
            const MatchReport result = playMatch(game);
            ASSERT_EQ(result.level, level);
            ASSERT_EQ(result.winner, winnerByTheRules(result));
            expectAwardOf(result, coins);
            ASSERT_THAT(game.events().missing, IsEmpty());
            ASSERT_LT(tries, mostTries);

            buyNextPaddle(game);
            if (result.winner != 0) {
                ++losses;
                pressAndLoad(game, "PLAY AGAIN!");
                continue;
            }
            tries = 0;
            if (++level <= levelCount)
                pressAndLoad(game, "NEXT LEVEL");
        }
        EXPECT_GT(losses, 0) << "the bot never lost, so playing a level again went untried";
        press(game, "ALL DONE");
        EXPECT_TRUE(game.shows("GAME OVER"));
        EXPECT_NE(state().getPlayerShip(playerOne), basicPaddle);
    }
    Playtest nextDay(options);
    waitOutLogo(nextDay);
    EXPECT_TRUE(nextDay.shows("100%"));
    EXPECT_THAT(nextDay.events().missing, IsEmpty());
}

struct FreeGame {
    gameType type;
    int secondSide = noSide;
};

class FreeGameTest : public testing::TestWithParam<FreeGame> {};

// With the asset folder gone once the match has loaded, any later load would be reported missing;
// and a sheet that waited for its first drawing would add to the textures.
TEST_P(FreeGameTest, EndsByItsRulesAndLoadsNothingOnTheWay) {
    const TemporaryFolder assets;
    assets.linkAssets();
    Playtest game({.width = 1280, .height = 720, .assetFolder = assets.path()});
    waitOutLogo(game);
    startFreeGame(game, GetParam().type, GetParam().secondSide);
    EXPECT_EQ(state().isSplitScreen(), GetParam().secondSide != noSide);
    game.draw();
    std::filesystem::remove_all(assets.path());
    const std::size_t textureBytes = game.stats().textureBytes;

    const MatchReport result = playMatch(game);
    game.draw();
    EXPECT_EQ(game.stats().textureBytes, textureBytes);
    EXPECT_EQ(result.type, GetParam().type);
    EXPECT_EQ(result.winner, winnerByTheRules(result));
    leaveMatch(game);
    EXPECT_EQ(state().getBalance(), 0);
    EXPECT_THAT(game.events().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , FreeGameTest,
    testing::Values(FreeGame{gameType::breakoutCubes}, FreeGame{gameType::duel},
                    FreeGame{gameType::freeForAll}, FreeGame{gameType::teamsMatch},
                    FreeGame{gameType::oneAgainstAll}, FreeGame{gameType::survival},
                    FreeGame{gameType::duel, topSide}, FreeGame{gameType::freeForAll, leftSide},
                    FreeGame{gameType::teamsMatch, rightSide},
                    FreeGame{gameType::oneAgainstAll, topSide}));

} // namespace
} // namespace quib
