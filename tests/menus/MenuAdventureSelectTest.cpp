/*
 * Tests the row of level cards in the adventure's screen: what a card shows, how dragging and
 * tapping move the row, and which level START begins. centredCard reads the card in the middle
 * from the drawn scene, and dragBy moves the row by a number of cards within a single frame. One
 * test has a bot win a real match and then opens the same store again, while the others write
 * their progress with storeWins or straight into gameState().
 */
#include "MenuTest.h"
#include "support/PaddleBot.h"
#include "support/TemporaryFolder.h"

namespace quib {
namespace {

constexpr Vec2 centre{484, 311};
constexpr float cardSpacing = 232;

/// The texts of the centred card, which is drawn last, and then how many lives it shows.
std::vector<std::string> centredCard(Playtest& game) {
    // Each card background starts the collection afresh, so only what follows the last one, the
    // centred card, remains. The mask of the paddle ends the cards, and without that stop the
    // texts of the controls after it would be taken in too.
    std::vector<std::string> texts;
    int lives = 0;
    for (const SceneItem& item : game.scene()) {
        if (item.name == "levelItemBack.png") {
            texts.clear();
            lives = 0;
        } else if (item.name == "paddlesMask.png") {
            break;
        } else if (item.name == "gauge_adv_back_close.png") {
            texts.emplace_back("closed");
        } else if (!item.text.empty()) {
            texts.push_back(item.text);
        }
        lives += item.name.starts_with("gauge_adv_a_");
    }
    texts.push_back(std::to_string(lives) + " lives");
    return texts;
}

/// Within one frame. Positive is to the right, which brings earlier levels.
void dragBy(Playtest& game, float cards) {
    const Vec2 to = centre + Vec2(cards * cardSpacing, 0);
    // Down, both moves and up come without a frame between them, so the row has no time to follow
    // the finger step by step.
    game.down(0, centre);
    game.move(0, centre);
    game.move(0, to);
    game.up(0, to);
}

TEST(MenuAdventureSelect, aFirstWinOpensTheNextLevelAndOutlastsTheRun) {
    const TemporaryFolder folder;
    const EngineOptions options{.storePath = folder.path("store")};
    std::string coins;
    std::vector<std::string> firstCard;
    {
        Menus game(options);
        startAdventureLevel(game, 1);
        // The first level starts with a tutorial after the countdown, and the bot can play only
        // once beginPlay has got past it.
        passCountdown(game);
        ASSERT_EQ(game.match()->state, matchState::tutorial);
        beginPlay(game);
        PaddleBot bot(game, playerOne);
        waitUntil(
            game,
            [&] {
                bot.play();
                return game.match()->state == matchState::afterGame;
            },
            600);
        ASSERT_EQ(game.match()->winner, bottomSide);
        leaveMatch(game);

        ASSERT_GT(gameState().getBalance(), 0);
        coins = std::to_string(gameState().getBalance());
        EXPECT_TRUE(game.shows(coins));
        // After a first win the screen comes back on the level that was just opened, not on the
        // one played.
        EXPECT_THAT(centredCard(game), ElementsAre("LEVEL_2", "score:", "0", "0 lives"));
        centreLevel(game, 1);
        firstCard = centredCard(game);
        EXPECT_THAT(firstCard,
                    ElementsAre("LEVEL_1", "score:", testing::Ne("0"), testing::Ne("0 lives")));
        EXPECT_THAT(game.events().missing, IsEmpty());
    }
    // The first game has ended with its scope, so coins, progress and the card can only come from
    // the store.
    Menus game(options);
    EXPECT_TRUE(game.shows(coins));
    EXPECT_TRUE(game.shows("2%"));
    centreLevel(game, 1);
    EXPECT_EQ(centredCard(game), firstCard);
    startAdventureLevel(game, 2);
    EXPECT_EQ(game.match()->level, 2);
}

TEST(MenuAdventureSelect, cardsShowTheStoredProgress) {
    Menus game;
    // Levels 1 to 6 are won with 7 lives each. The lines below then give level 6 a long score,
    // mark level 7 as skipped and open level 8, which leaves 9 closed.
    storeWins(6, 7);
    gameState().setLevleScoreIsHightScore(adventureWorld, 6, 654321);
    gameState().setLevelSkip(adventureWorld, 7);
    gameState().setLevelOpen(adventureWorld, 8);

    openAdventure(game);
    EXPECT_THAT(centredCard(game), ElementsAre("LEVEL_8", "score:", "0", "0 lives"));
    centreLevel(game, 9);
    EXPECT_THAT(centredCard(game), ElementsAre("closed", "LEVEL_9", "0 lives"));
    centreLevel(game, 7);
    EXPECT_THAT(centredCard(game), ElementsAre("LEVEL_7", "SKIPPED", "0 lives"));
    centreLevel(game, 6);
    EXPECT_THAT(centredCard(game), ElementsAre("LEVEL_6", "score:", "654321", "7 lives"));
    // Six digits still have to fit inside the card.
    EXPECT_LT(game.find("654321")->box.end().x, game.find("levelItemBack.png")->box.end().x);
}

TEST(MenuAdventureSelect, aLockedLevelOnlyExplainsItself) {
    Menus game;
    centreLevel(game, 2);
    game.events();
    press(game, "LEVEL_2");
    EXPECT_TRUE(game.shows("LEVEL IS LOCKED"));
    press(game, "OK");

    const Events events = game.events();
    EXPECT_THAT(hostCalls(events), ElementsAre(bannerAside, banner));
    EXPECT_THAT(events.sounds, ElementsAre(shortClick, click, click));
    // Closing the explanation also takes the row back to the level that can be played.
    EXPECT_EQ(centredCard(game).front(), "LEVEL_1");
}

TEST(MenuAdventureSelect, wrapsFromTheFirstLevelOverAGapToTheAnnouncement) {
    Menus game;
    openAdventure(game);
    // One card to the right of level 1 is the gap, where the row cannot rest, so it returns. Two
    // cards reach the announcement.
    dragBy(game, 1);
    settle(game);
    EXPECT_EQ(centredCard(game).front(), "LEVEL_1");

    dragBy(game, 2);
    settle(game);
    game.flick(centre);
    game.flick(game.placeOf("START")); // the second report must not stack a second dialog
    settle(game);
    EXPECT_TRUE(game.shows("MORE COMING SOON"));
    press(game, "BACK");
    EXPECT_TRUE(game.shows("ADVENTURE"));
}

TEST(MenuAdventureSelect, theAnnouncementAnswersDuringATransition) {
    Menus game;
    game.tap("advButton.png");
    dragBy(game, 2);
    game.tap("START");
    EXPECT_TRUE(game.shows("MORE COMING SOON"));
}

TEST(MenuAdventureSelect, startDuringAScrollTakesTheLevelThatIsArriving) {
    Menus game;
    // With two wins the screen opens on level 3, so the tap sets off a scroll to level 2 and START
    // arrives before it is over.
    storeWins(2, 5);
    openAdventure(game);
    game.tap("LEVEL_2");
    game.events();
    game.tap("START");
    const Events events = game.events();
    EXPECT_THAT(hostCalls(events), ElementsAre("setCurrentScreen gs_adventureGames"));
    EXPECT_THAT(events.sounds, ElementsAre(startClick));
    waitForMatch(game);
    EXPECT_EQ(game.match()->level, 2);
}

TEST(MenuAdventureSelect, startsOneMatchOfTheFirstLevelAskedForThoughAnEarlierLockRunsOut) {
    Menus game;
    storeWins(2, 5);
    openAdventure(game);
    // The announcement makes screen changes overlap, so that each lock is lifted by the timer of
    // the one before, and the last timer is still running at START.
    press(game, "cntSmallInfo.png");
    game.key(Key::back);
    game.wait(0.2f);
    dragBy(game, 2);
    game.frames(2);
    dragBy(game, 2);
    game.tap("START");
    ASSERT_TRUE(game.shows("MORE COMING SOON"));
    waitUntil(game, [&] {
        game.key(Key::back);
        return game.shows("ADVENTURE");
    });
    const Vec2 start = game.placeOf("START");
    game.events();
    waitUntil(game, [&] {
        game.flick(start);
        // The first sound shows that START has been accepted. Reading the events also clears them,
        // so a sound in the next loop can only come from input that should have been ignored.
        return !game.events().sounds.empty();
    });

    const Scene* menu = &runningScene();
    waitUntil(game, [&] {
        if (&runningScene() != menu)
            return true;
        game.key(Key::back);
        // Dragging to the right would bring level 2, but the match has to stay on level 3, the one
        // START was pressed for.
        dragBy(game, 1);
        game.flick(start);
        EXPECT_THAT(game.events().sounds, IsEmpty());
        return false;
    });
    waitForMatch(game);
    EXPECT_EQ(game.match()->level, 3);
    beginPlay(game);
    leaveMatch(game);
    EXPECT_TRUE(game.shows("ADVENTURE"));
}

} // namespace
} // namespace quib
