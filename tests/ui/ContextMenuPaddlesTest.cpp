/*
 * Checks the paddle chooser alone on a stage, and then inside the real main and pause menus. On
 * the stage, `openFor` reopens one chooser for a player and the callback records each choice as a
 * pair of player and paddle. In the menus, the tests stop at exact moments of the flash animation
 * and look for a highlight in the list of drawn items.
 */
#include "ui/ContextMenuPaddles.h"

#include "UiStage.h"
#include "core/GameState.h"
#include "core/PaddlesSettings.h"
#include "support/MatchStage.h"
#include "support/MenuWalk.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ContextMenuPaddlesTest : public testing::Test {
protected:
    void openFor(int player) {
        // Lets a test open the chooser again after changing the game's state. The first call finds
        // it not yet open, so closing must be harmless then.
        chooser->close();
        chooser->forPlayerId(player);
        chooser->open(Stage::root(), 0);
    }

    float titleX(int paddle) {
        // Throws `std::bad_optional_access` if the paddle's title is not drawn.
        return stage.find(PaddlesSettings::getShipParameters(paddle).title).value().centre().x;
    }

    // Comes before the `Ref`, so the chooser goes before the engine does.
    UiStage stage;
    std::vector<std::pair<int, int>> choices;
    Ref<ContextMenuPaddles> chooser = make<ContextMenuPaddles>(
        Stage::root(), [this](int player, int paddle) { choices.emplace_back(player, paddle); },
        [] {});
};

TEST_F(ContextMenuPaddlesTest, SlidesToThePlayersPaddleAndReportsThatMeanwhile) {
    openFor(playerOne);
    // The chooser opens on another paddle and slides to the player's own. SELECT is tapped before
    // the slide, yet reports the player's paddle and not the one in the centre.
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
    // Whole texts are compared, so "20000 " does not match here; a free paddle must show no price
    // at all.
    EXPECT_FALSE(stage.shows("0 "));

    GameState::GetInstance()->unlockShip(impulsePaddle);
    // Opened again so that the chooser takes in the unlocked paddle.
    openFor(playerOne);
    stage.wait(0.5f);
    EXPECT_FALSE(stage.shows("20000 "));
}

TEST_F(ContextMenuPaddlesTest, NamesThePlayerOnlyInSplitScreen) {
    openFor(playerOne);
    EXPECT_FALSE(stage.shows("Player 1"));
    const float titleY = stage.find("CHOOSE PADDLE").value().centre().y;

    // With the player's name shown, the title moves up by 20 to make room.
    GameState::GetInstance()->setSplitScreen(true);
    openFor(playerTwo);
    EXPECT_TRUE(stage.shows("Player 2"));
    EXPECT_NEAR(stage.find("CHOOSE PADDLE").value().centre().y, titleY + 20, 0.01f);
}

bool isPaddleColour(std::string_view name) {
    using enum PaddleFrameSet;
    for (int paddle = 0; paddle < paddleKindCount; ++paddle) {
        const shipParameters ship = PaddlesSettings::getShipParameters(paddle);
        // A highlight has a front and a back picture; either one counts.
        for (const PaddleFrameSet set : {highlightFront, highlightBack})
            if (name == ship.frameName(set, PaddleViewKind::own))
                return true;
    }
    return false;
}

/// A highlight lies on a paddle's colours with the same frame and box: nothing else doubles them.
bool showsAHighlight(Playtest& game) {
    const std::vector<SceneItem> items = game.scene();
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Searches only the items drawn before this one, so an item is never matched with itself.
        const bool doubled = std::any_of(items.begin(), item, [&](const SceneItem& below) {
            return below.name == item->name && below.box == item->box;
        });
        // Other pictures could share a name and a box, so only the paddle colours count as a
        // highlight.
        if (doubled && isPaddleColour(item->name))
            return true;
    }
    return false;
}

/// From a menu with the paddle button, it leaves the chooser at the height of a flash and opens it
/// again.
void leaveDuringAFlashAndReopen(Playtest& game) {
    // `tap` does not wait, unlike `press`, so the waits below set the exact moment in the
    // animation.
    game.tap("menuPaddleFrame0.png");
    game.wait(0.45f); // the entrance is over and the player's paddle has begun to flash
    game.tap(PaddlesSettings::getShipParameters(impulsePaddle).title);
    game.wait(0.5f);
    // Guards the test itself: if no highlight were visible on leaving, finding none later would
    // prove nothing.
    EXPECT_TRUE(showsAHighlight(game)) << "the flash is at its height";
    press(game, "CANCEL");

    game.tap("menuPaddleFrame0.png");
    game.wait(0.2f); // the paddle slides in, and flashes only once it is there
}

TEST(ContextMenuPaddlesInMenus, LeavingDuringAFlashLeavesNoHighlightForTheNextOpening) {
    {
        SCOPED_TRACE("main menu");
        // Ends with its block, before the second game starts.
        Playtest game;
        waitOutLogo(game);
        openAdventure(game);
        leaveDuringAFlashAndReopen(game);
        EXPECT_FALSE(showsAHighlight(game));
    }
    {
        SCOPED_TRACE("pause menu");
        MatchStage game;
        game.start();
        // The pause button must be on screen before it can be pressed.
        game.waitUntil([&] { return game.shows("pauseButton.png"); });
        press(game, "pauseButton.png");
        leaveDuringAFlashAndReopen(game);
        EXPECT_FALSE(showsAHighlight(game));
    }
}

} // namespace
} // namespace quib
