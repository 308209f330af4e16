/*
 * Drives the overlay of a running match and checks what its menus do to the match, the coins, the
 * saved store and the calls to the host. A test starts a match, brings up the overlay by pausing
 * or by ending the game, and then taps pictures or captions. press() waits out the transition
 * after a tap, while a bare stage->tap() leaves the test inside it, and several tests depend on
 * that difference. stage->events() hands over what has piled up and clears it, so a call whose
 * result is dropped marks where counting starts.
 */
#include "ui/ContextMenu.h"

#include "UiStage.h"
#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "core/LevelSettings.h"
#include "engine/BitmapLabel.h"
#include "engine/SceneStack.h"
#include "engine/Storage.h"
#include "match/HelloWorld.h"
#include "paddles/Player.h"
#include "support/MatchStage.h"
#include "support/TemporaryFolder.h"
#include "ui/BalanceDisplay.h"
#include "ui/PaddleShop.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// In the chooser, a tap here leads to the card of impulsePaddle. The middle card lies 360 further
// left, at (484, 311).
constexpr Vec2 nextCard{844, 311};

/// The overlay of a real match.
class ContextMenuTest : public testing::Test {
protected:
    static GameState& game() { return *GameState::GetInstance(); }
    static matchState state() { return MatchStage::state(); }
    static int level() { return MatchStage::layer().levelSettings().getCurrentLevel(); }
    static int paddleOn(int side) { return MatchStage::layer().world().paddle(side).paddleIndex(); }
    static bool showsBalance() { return findNode<BalanceDisplay>(Stage::root())->isShown(); }

    // Spends whatever is there first, so that the result is exact whatever the match began with:
    // from 500 to 299 the balance goes 500, 0, 299.
    static void setBalance(int coins) {
        game().spendBalance(game().getBalance());
        game().addToBalance(coins);
    }

    // Puts the save into the test's own folder, which is where stored() looks.
    void play(const MatchSetup& setup = {}) {
        stage.emplace(setup, EngineOptions{.storePath = folder.path("save")});
        start();
    }

    void start() {
        stage->start();
        stage->wait(1); // for the pause button
    }

    void lose() {
        stage->lose();
        stage->waitFor(matchState::afterGame);
    }

    /// These wait for the transition that follows.
    template <class Target>
    void press(Target target) {
        // Half a second outlasts the input lock of a transition, which InputLockTest finds lifted
        // after 0.45 s.
        stage->tap(target);
        stage->wait(0.5f);
    }
    void pressBack() {
        stage->key(Key::back);
        stage->wait(0.5f);
    }
    void pause() { press("pauseButton.png"); }

    /// What a process that was killed right now would find.
    Storage stored() const { return Storage(folder.path("save")); }

    // Declared before the stage and so destroyed after it, as the stage keeps its save in this
    // folder.
    TemporaryFolder folder;
    std::optional<MatchStage> stage;
};

TEST_F(ContextMenuTest, ThePauseMenuAnswersAtOnceAndResumes) {
    play();
    // No wait stands between the two taps: the pause menu takes input as soon as it is there, and
    // the state has changed by the time tap() returns.
    stage->tap("pauseButton.png");
    EXPECT_EQ(state(), matchState::paused);
    stage->tap("CONTINUE");
    EXPECT_EQ(state(), matchState::playing);
    EXPECT_FALSE(stage->shows("menuBack.png"));

    stage->wait(1);
    pause();
    pressBack();
    EXPECT_EQ(state(), matchState::playing);
    EXPECT_THAT(stage->events().missing, IsEmpty());
}

TEST_F(ContextMenuTest, ThePulsingStatePictureLiesOverTheFramesAndUnderTheCaption) {
    play();
    pause();
    stage->wait(1); // for the caption's letters
    std::vector<std::string> drawn;
    // Items come in drawing order, later ones on top. All others are dropped, so the test fixes
    // only the order and the number of these three.
    for (const SceneItem& item : stage->scene()) {
        if (item.name == "statePaused.png" || item.name == "caseFrames.png" ||
            item.text == "FREE GAMES")
            drawn.push_back(item.name + item.text);
    }
    EXPECT_THAT(drawn, ElementsAre("statePaused.png", "caseFrames.png", "caseFrames.png",
                                   "statePaused.png", "FREE GAMES"));
}

TEST_F(ContextMenuTest, RestartAsksFirst) {
    play({.level = 1});
    pause();
    // A bare tap, so the YES that follows falls into the dialog's transition and has to be lost.
    // press() then waits that out, and NO is accepted.
    stage->tap("RESTART");
    press("YES");
    EXPECT_TRUE(stage->shows("RESTART GAME?")) << "a tap during the transition is dropped";
    // The balance is hidden while the question is up and comes back with NO.
    EXPECT_FALSE(showsBalance());
    press("NO");
    EXPECT_TRUE(showsBalance());
    EXPECT_EQ(state(), matchState::paused);

    press("RESTART");
    press("YES");
    EXPECT_EQ(state(), matchState::beforeGame);
    // A restart leads back to beforeGame, so the match has to be started again. The level must
    // stay the same, and the menu must still pause and resume.
    start();
    EXPECT_EQ(level(), 1);
    pause();
    press("CONTINUE");
    EXPECT_EQ(state(), matchState::playing);
}

TEST_F(ContextMenuTest, ExitAsksFirstAndPopsOneScene) {
    play();
    // A second match goes on top of this scene, so that one popped scene can be told from two.
    const Scene* beneath = &Stage::root();
    Engine::get().scenes().push(HelloWorld::scene());
    stage->frames(1);
    start();
    pause();
    press("backButton.png");
    EXPECT_TRUE(stage->shows("EXIT GAME?"));
    // The back key answers the question with no, and the pause menu is there again.
    pressBack();
    EXPECT_TRUE(stage->shows("CONTINUE"));

    press("backButton.png");
    // The place is looked up once, as both taps follow with no frame asked for between them. If
    // each of them popped a scene, the first match would go as well and `beneath` would not be
    // running.
    const Vec2 yes = stage->find("YES").value().centre();
    for (const int finger : {1, 2}) {
        stage->down(finger, yes);
        stage->up(finger, yes);
    }
    stage->wait(0.5f);
    EXPECT_EQ(Engine::get().scenes().running(), beneath);
}

TEST_F(ContextMenuTest, APaddleIsRefusedOneCoinShortAndBoughtAtItsPrice) {
    play();
    // One coin below the price must be refused, and the exact price, set further down, must do.
    // Together they pin the limit to the coin.
    setBalance(paddlePrice(impulsePaddle) - 1);
    pause();
    press("menuPaddleFrame0.png");
    press(nextCard);
    press("SELECT");
    EXPECT_TRUE(stage->shows("NOT ENOUGH COINS"));
    press("BACK");
    EXPECT_FALSE(game().isShipUnlocked(impulsePaddle));

    setBalance(paddlePrice(impulsePaddle));
    press("SELECT");
    // Drops the earlier host calls, so that Times(1) counts from the purchase on.
    stage->events();
    stage->tap("YES");
    // The store is read right after the tap, before the transition has been waited out: a purchase
    // must be saved at once. The default of -1 tells a missing entry from a saved 0.
    EXPECT_EQ(stored().getInteger("key2", -1), 0);
    EXPECT_TRUE(stored().getBool("key13_1"));
    EXPECT_EQ(stored().getInteger("key3"), impulsePaddle);
    EXPECT_THAT(hostCalls(*stage), Contains("setCurrentChosenPaddleId paddle_chosen_1").Times(1));

    stage->wait(0.5f);
    EXPECT_NEAR(stage->find("g1_O_U_0.png").value().centre().x, 107, 50) << "on the button";
    // Resuming brings the new paddle into the match that is under way, without a restart.
    press("CONTINUE");
    EXPECT_EQ(state(), matchState::playing);
    EXPECT_EQ(paddleOn(bottomSide), impulsePaddle);
}

TEST_F(ContextMenuTest, PlayerTwosChoiceGoesToPlayerTwosSide) {
    play({.secondSide = leftSide});
    // Unlocked beforehand, so that no purchase comes between the tap on the card and the choice.
    game().unlockShip(impulsePaddle);
    pause();
    press("menuPaddleFrame1.png");
    press(nextCard);
    // A tap on the middle card chooses it, in place of SELECT, and CONTINUE can be pressed
    // straight after.
    press(Vec2(484, 311));
    press("CONTINUE");
    EXPECT_EQ(paddleOn(leftSide), impulsePaddle);
    EXPECT_EQ(paddleOn(bottomSide), basicPaddle);
}

TEST_F(ContextMenuTest, TheUpgradeMarkBlinksUntilTheChooserIsVisited) {
    play();
    setBalance(paddlePrice(invisiblePaddle));
    pause();
    EXPECT_TRUE(stage->shows("menuPaddleUpgrade.png"));
    // Looking in is enough to clear the mark, even if nothing is bought. Resuming and pausing
    // again must not bring it back, though the coins are still there.
    press("menuPaddleFrame0.png");
    press("CANCEL");
    EXPECT_FALSE(stage->shows("menuPaddleUpgrade.png"));
    press("CONTINUE");
    pause();
    EXPECT_FALSE(stage->shows("menuPaddleUpgrade.png"));
}

TEST_F(ContextMenuTest, ASkipIsRefusedOneCoinShortAndBoughtAtItsPrice) {
    play({.level = 2});
    lose();
    // Taken from the level's own settings, so the test holds for whatever price they give.
    const int price = MatchStage::layer().levelSettings().getLevelSkipPrice();
    setBalance(price - 1);
    press("SKIP LEVEL");
    EXPECT_TRUE(stage->shows("NOT ENOUGH COINS TO SKIP, GET MORE?"));
    press("BACK");

    setBalance(price);
    press("SKIP LEVEL");
    stage->tap("YES");
    // The payment and both level entries must be saved by now, without waiting for the transition
    // to level 3.
    EXPECT_EQ(stored().getInteger("key2", -1), 0);
    EXPECT_TRUE(stored().getBool("key6_1_2"));
    EXPECT_TRUE(stored().getBool("key8_1_3"));
    start();
    EXPECT_EQ(level(), 3);
}

TEST_F(ContextMenuTest, AfterAPaidSkipNothingIsTaken) {
    play({.level = 2});
    lose();
    const int price = MatchStage::layer().levelSettings().getLevelSkipPrice();
    // Coins for two skips, so that a second purchase would go through and show up in the balance:
    // of 2 * price, one skip must leave exactly price.
    setBalance(2 * price);
    press("SKIP LEVEL");
    stage->events();
    stage->tap("YES");
    // Keeps trying the back key and a tap until the overlay has left afterGame. Each round first
    // checks what the round before caused: a click would mean that the input was taken.
    while (state() == matchState::afterGame) {
        EXPECT_THAT(stage->events().sounds, testing::Not(Contains("sfx_button_1.ogg")));
        stage->key(Key::back);
        stage->tap({585, 113});
    }
    start();
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(game().getBalance(), price);
}

TEST_F(ContextMenuTest, AWonLevelLeadsOnAndTheBackKeyComesTooLate) {
    play({.level = 2});
    stage->win();
    stage->waitFor(matchState::afterGame);
    EXPECT_TRUE(stage->shows("stateWon.png") && stage->shows("gauge_0_a.png"));
    stage->tap("NEXT LEVEL");
    // The choice is made by now. The back key falls into the transition, must stay silent, and
    // must not keep the match from going on to level 3.
    stage->events();
    stage->key(Key::back);
    EXPECT_THAT(stage->events().sounds, IsEmpty());
    stage->wait(0.5f);
    start();
    EXPECT_EQ(level(), 3);
}

TEST_F(ContextMenuTest, ALostLevelNeedsNoSkipIfTheNextIsOpen) {
    play({.level = 2});
    // Opened before the loss, so that the menu already finds level 3 open when it comes up.
    game().setLevelOpen(adventureWorld, 3);
    lose();
    EXPECT_TRUE(stage->shows("stateLost.png"));
    EXPECT_TRUE(stage->shows("NEXT LEVEL"));
}

TEST_F(ContextMenuTest, AfterAFreeGameThereIsOnlyPlayAgainAndTheBackKeyExits) {
    play();
    lose();
    // As the only button it stands at 480 across, and there is no gauge with it.
    EXPECT_NEAR(stage->find("PLAY AGAIN!").value().centre().x, 480, 1);
    EXPECT_EQ(countShown(*stage, "selectButton.png"), 1);
    EXPECT_FALSE(stage->shows("gaugeBack.png"));
    press("PLAY AGAIN!");
    start();

    // After a free game the back key asks nothing: one press and the game has ended.
    lose();
    pressBack();
    EXPECT_TRUE(stage->hasEnded());
}

TEST_F(ContextMenuTest, TheLastLevelEndsInCongratulationsOrInNothingToGoOnTo) {
    play({.level = levelCount});
    pause();
    // The test speaks for the match, to get at results that are hard to come by.
    ContextMenu& overlay = *findNode<ContextMenu>(Stage::root());
    // The second argument says whether the game was won: false leaves a single button here, true
    // brings up the winner's picture below.
    overlay.onEnterAlt(contextMenuState::afterGame, false);
    EXPECT_EQ(countShown(*stage, "selectButton.png"), 1);

    game().setCurrentGameType(gameType::teamsMatch);
    // restartGame() comes between the two entries of the overlay, and the lives are set before the
    // entry whose gauges show them.
    overlay.restartGame();
    overlay.setPlayersLifesLeft(7, true);
    overlay.onEnterAlt(contextMenuState::afterGame, true);
    EXPECT_TRUE(stage->shows("stateWon.png"));
    EXPECT_TRUE(stage->shows("gauge_2_a.png") && stage->shows("gauge_3_d.png")) << "half a team's";
    press("ALL DONE");
    EXPECT_TRUE(stage->shows("GAME OVER"));
    press("BACK");
    EXPECT_FALSE(showsBalance());
}

/// The bitmap label with that text in a subtree, or null.
BitmapLabel* findLabel(Node& node, std::string_view text) {
    // The node itself is tried before its children, depth first, so of two equal texts the first
    // in tree order is found. The callers here dereference the result at once, so the text must
    // exist in the subtree.
    if (auto* label = dynamic_cast<BitmapLabel*>(&node); label && label->text() == text)
        return label;
    for (const Ref<Node>& child : node.children()) {
        if (BitmapLabel* found = findLabel(*child, text))
            return found;
    }
    return nullptr;
}

TEST_F(ContextMenuTest, TheCaptionIsSpreadOverItsWidthAndTypedLetterByLetter) {
    struct Case {
        gameMode mode;
        int level;
        std::string_view text;
        float width;
    };
    play();
    pause();
    stage->wait(1); // for the first caption's sound
    ContextMenu& overlay = *findNode<ContextMenu>(Stage::root());
    for (const Case& shown : {Case{gameMode::adventure, 7, "LEVEL 7", 200},
                              {gameMode::adventure, 12, "LEVEL 12", 230},
                              {gameMode::adventure, 1234, "LEVEL 1234", 290},
                              {gameMode::freeGames, 1, "FREE GAMES", 300}}) {
        SCOPED_TRACE(shown.text);
        game().setCurrentGameMode(shown.mode);
        game().setCurrentLevel(shown.level);
        overlay.restartGame();
        overlay.onEnterAlt(contextMenuState::pause, false);
        stage->events();

        const BitmapLabel& caption = *findLabel(overlay, shown.text);
        const int last = caption.letterCount() - 1;
        // A letter's position is relative to its label; toParent() takes it out of the label's own
        // space, where the expected places are given.
        const auto x = [&](int letter) {
            return caption.toParent()(caption.letter(letter).position()).x;
        };
        // The outer letters lie half the width to either side of 489: LEVEL 7 with its 200 runs
        // from 389 to 589.
        EXPECT_NEAR(x(0), 489 - shown.width / 2, 0.01f);
        EXPECT_NEAR(x(last), 489 + shown.width / 2, 0.01f);

        // The first letter is due at 0.55 s and each later one 0.0475 s after the one before.
        // LEVEL 12 has eight letters, so its last is due at 0.55 + 7 * 0.0475 = 0.8825 s.
        const float lastShown = 0.55f + 0.0475f * static_cast<float>(last);
        // Both moments are checked 0.03 s before and after. For the first letter that is 0.52 and
        // 0.58 s. With 0.58 s gone, waiting lastShown - 0.61 stops 0.03 s short of the last
        // letter, and 0.06 s more ends 0.03 s past it.
        stage->wait(0.52f);
        EXPECT_FALSE(caption.letter(0).isVisible());
        EXPECT_THAT(stage->events().sounds, IsEmpty());
        stage->wait(0.06f);
        EXPECT_TRUE(caption.letter(0).isVisible());
        EXPECT_THAT(stage->events().sounds, ElementsAre("sfx_text_appear.ogg"));
        stage->wait(lastShown - 0.61f);
        EXPECT_FALSE(caption.letter(last).isVisible());
        stage->wait(0.06f);
        EXPECT_TRUE(caption.letter(last).isVisible());
    }
}

TEST_F(ContextMenuTest, AfterAGameTheBalanceChangesOnceTheCaptionIsTyped) {
    play({.level = 12});
    pause();
    ContextMenu& overlay = *findNode<ContextMenu>(Stage::root());
    // Noted before the coins are added, as the display must go on showing the old number for a
    // while after the overlay has entered.
    const std::string before = std::to_string(game().getBalance());
    game().addToBalance(50);
    overlay.onEnterAlt(contextMenuState::afterGame, false);

    // "LEVEL 12" has eight letters.
    const BitmapLabel& oldBalance = *findLabel(*findNode<BalanceDisplay>(overlay), before);
    // The old number goes one letter step after the last letter, at 0.55 + 8 * 0.0475 = 0.93 s.
    // The two checks, at 0.91 and 0.96 s, lie on either side of that.
    stage->wait(0.91f);
    EXPECT_TRUE(oldBalance.letter(0).isVisible());
    stage->wait(0.05f);
    EXPECT_FALSE(oldBalance.letter(0).isVisible());
}

TEST_F(ContextMenuTest, ContactsOpenTheirLinksAndTheHelp) {
    play();
    pause();
    stage->events();
    const deployOptions& edition = game().edition();
    for (const auto& [button, call] :
         {std::pair{"cntSmallMail.png", "openMAIL " + std::string(edition.mail.address)},
          {"cntSmallRate.png", "openURL " + std::string(edition.rate.address)},
          {"cntSmallFb.png", "openURL " + std::string(edition.social.address)},
          {"cntSmallTw.png", "openURL " + std::string(edition.secondSocial.address)}}) {
        // Two taps must make one call. The wait in press() then lets the flash end, so that the
        // next button is not lost to it.
        stage->tap(button);
        press(button); // falls into the flash
        EXPECT_THAT(hostCalls(*stage), ElementsAre(call));
    }
    EXPECT_TRUE(game().isRatePageVisited());

    press("cntSmallInfo.png");
    EXPECT_TRUE(stage->shows("scrollGauge.png"));
    press("BACK");
    // Opening the help and leaving it make one call each, in this order.
    EXPECT_THAT(hostCalls(*stage), ElementsAre("showADSonPosition 1", "showADSonPosition 0"));
}

TEST_F(ContextMenuTest, TheSoundButtonClicksOnlyWhenItSwitchesOn) {
    play();
    pause();
    // The caption's typing sound has to be over, or it would turn up among the sounds checked
    // below.
    stage->wait(1);
    stage->events();
    stage->tap("soundOn.png");
    // Switching off is saved at once. The default of true makes the check fail if the entry is
    // missing.
    EXPECT_FALSE(stored().getBool("key15", true));
    EXPECT_THAT(stage->events().sounds, IsEmpty());
    stage->tap("soundOff.png");
    EXPECT_THAT(stage->events().sounds, ElementsAre("sfx_button_1.ogg"));
}

} // namespace
} // namespace quib
