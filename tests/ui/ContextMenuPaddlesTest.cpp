#include "ui/ContextMenuPaddles.h"

#include "UiStage.h"
#include "core/GameState.h"
#include "core/PaddlesSettings.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ContextMenuPaddlesTest : public testing::Test {
protected:
    void openFor(int player) {
        chooser->close();
        chooser->forPlayerId(player);
        chooser->open(Stage::root(), 0);
    }

    float titleX(int paddle) {
        return stage.find(PaddlesSettings::getShipParameters(paddle).title).value().centre().x;
    }

    UiStage stage;
    std::vector<std::pair<int, int>> choices;
    Ref<ContextMenuPaddles> chooser = make<ContextMenuPaddles>(
        Stage::root(), [this](int player, int paddle) { choices.emplace_back(player, paddle); },
        [] {});
};

TEST_F(ContextMenuPaddlesTest, SlidesToThePlayersPaddleAndReportsThatMeanwhile) {
    openFor(playerOne);
    EXPECT_NEAR(titleX(cubesDestroyerPaddle), 484, 1);
    stage.tap("SELECT");
    EXPECT_THAT(choices, ElementsAre(Pair(playerOne, basicPaddle)));
    stage.wait(0.4f);
    EXPECT_NEAR(titleX(basicPaddle), 484, 1);
}

TEST_F(ContextMenuPaddlesTest, ShowsAPriceOnlyWhileAPaddleIsLocked) {
    openFor(playerOne);
    stage.wait(0.5f);
    EXPECT_TRUE(stage.shows("20000 "));
    EXPECT_FALSE(stage.shows("0 "));

    GameState::GetInstance()->unlockShip(impulsePaddle);
    openFor(playerOne);
    stage.wait(0.5f);
    EXPECT_FALSE(stage.shows("20000 "));
}

TEST_F(ContextMenuPaddlesTest, NamesThePlayerOnlyInSplitScreen) {
    openFor(playerOne);
    EXPECT_FALSE(stage.shows("Player 1"));
    const float titleY = stage.find("CHOOSE PADDLE").value().centre().y;

    GameState::GetInstance()->setSplitScreen(true);
    openFor(playerTwo);
    EXPECT_TRUE(stage.shows("Player 2"));
    EXPECT_NEAR(stage.find("CHOOSE PADDLE").value().centre().y, titleY + 20, 0.01f);
}

} // namespace
} // namespace quib
