#include "WholeGame.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "core/PaddlesSettings.h"
#include "support/TemporaryFolder.h"
#include "ui/UiLayout.h"

#include <filesystem>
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

/// Whether the winner is the one that the game type's rules give for these goals and cubes.
bool endedByItsRules(const MatchReport& match) {
    const LevelSettings& settings = HelloWorld::current()->levelSettings();
    const auto isOut = [&](int side) {
        return match.conceded[side] >= settings.getPlayerLifes(side);
    };
    const auto teamLost = [&](std::initializer_list<int> first, std::initializer_list<int> second) {
        return match.winner == 0 ? conceded(match, second) >= settings.getTeamLifes(1)
                                 : conceded(match, first) >= settings.getTeamLifes(0);
    };
    switch (match.type) {
    case gameType::breakoutCubes:
        return match.winner == 0 ? match.cubes == 0 : isOut(0);
    case gameType::survival:
        return (match.winner != 0) == isOut(0);
    case gameType::duel:
        return isOut(match.winner == 0 ? topSide : bottomSide);
    case gameType::teamsMatch:
        return teamLost({0, 1}, {2, 3});
    case gameType::oneAgainstAll:
        return teamLost({0}, {1, 2, 3});
    case gameType::freeForAll:
        return match.winner == 0 ? isOut(1) && isOut(2) && isOut(3) : isOut(0);
    }
    return false;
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

TEST(PlayThroughTest, TheAdventureIsWonFromAFreshStore) {
    constexpr int mostTries = 15;
    const TemporaryFolder folder;
    const EngineOptions options{.storePath = folder.path("save")};
    {
        Playtest game(options);
        waitOutLogo(game);
        startAdventureLevel(game, 1);
        for (int level = 1, tries = 1; level <= levelCount; ++tries) {
            SCOPED_TRACE("level " + std::to_string(level));
            const MatchReport result = playMatch(game);
            ASSERT_EQ(result.level, level);
            ASSERT_TRUE(endedByItsRules(result));
            ASSERT_THAT(game.events().missing, IsEmpty());
            ASSERT_LT(tries, mostTries);

            buyNextPaddle(game);
            if (result.winner != 0) {
                pressAndLoad(game, "PLAY AGAIN!");
                continue;
            }
            tries = 0;
            if (++level <= levelCount)
                pressAndLoad(game, "NEXT LEVEL");
        }
        press(game, "ALL DONE");
        EXPECT_TRUE(game.shows("GAME OVER"));
        EXPECT_NE(state().getPlayerShip(playerOne), basicPaddle);
    }
    Playtest nextDay(options);
    waitOutLogo(nextDay);
    EXPECT_TRUE(nextDay.shows("100%"));
}

struct FreeGame {
    gameType type;
    int secondSide = noSide;
};

class FreeGameTest : public testing::TestWithParam<FreeGame> {};

// With the asset folder gone once the match has loaded, any later load would be reported missing.
TEST_P(FreeGameTest, EndsByItsRulesAndLoadsNothingOnTheWay) {
    const TemporaryFolder assets;
    assets.linkAssets();
    Playtest game({.width = 1280, .height = 720, .assetFolder = assets.path()});
    waitOutLogo(game);
    startFreeGame(game, GetParam().type, GetParam().secondSide);
    game.draw();
    std::filesystem::remove_all(assets.path());

    const MatchReport result = playMatch(game);
    game.draw();
    EXPECT_EQ(result.type, GetParam().type);
    EXPECT_TRUE(endedByItsRules(result));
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
