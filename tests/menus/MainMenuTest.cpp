/*
 * Walks through the menus by touch and key and checks the screens, the sounds, the stored state
 * and the calls to the host. A test usually acts, lets the screen change finish and then reads
 * events(), which returns only what came since the last read, so a read whose result is dropped
 * starts a fresh count. press() sees a screen change through, while tap() leaves the game in the
 * middle of it, which the tests of transitions need. State such as coins, games played or visited
 * pages is set directly on gameState() where playing for it would take too long.
 */
#include "MenuTest.h"
#include "core/PaddlesSettings.h"
#include "engine/Audio.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

namespace quib {
namespace {

constexpr const char* rateLink = "openURL https://store.example.org/games/quibtosk";

/// The adventure's screen, the chooser, and SELECT on the second paddle, which costs 20000.
void askForSecondPaddle(Menus& game, int balance) {
    gameState().addToBalance(balance);
    openAdventure(game);
    press(game, "menuPaddleFrame0.png");
    press(game, "IMPULSE PADDLE");
    // Callers count their events from SELECT onwards, without the way to it.
    game.events();
    press(game, "SELECT");
}

bool showsPaddle(Playtest& game, int paddle) {
    const shipParameters ship = PaddlesSettings::getShipParameters(paddle);
    return game.shows(ship.frameName(PaddleFrameSet::bodyFront, PaddleViewKind::own));
}

/// The cover is a second copy of the background.
bool isAboveCover(Playtest& game, std::string_view name) {
    // The scene is listed from back to front, so an item lies above the cover when both copies of
    // the background have come before it. With no transition running there is one copy at most,
    // and the answer is false.
    int backgrounds = 0;
    for (const SceneItem& item : game.scene()) {
        if (item.name == name)
            return backgrounds == 2;
        backgrounds += item.name == "menuBack.png";
    }
    throw std::runtime_error(std::string(name) + " is not shown");
}

TEST(MainMenu, eachScreenHasItsControlsAndBannerAndBackRetracesTheWay) {
    struct Screen {
        const char* button;
        const char* mark;
        // Only the last host call of a step is compared with this, as a step may make several.
        const char* bannerCall;
        bool controls, paddle, coins;
    };
    // From the outermost screen inwards. The first row has no button because the menu opens there,
    // so the way in skips it and the way back ends on it.
    constexpr Screen way[] = {
        {"", "advButton.png", banner, true, false, true},
        {"fgButton.png", "FREE GAME", banner, true, true, true},
        {"menuPaddleFrame0.png", "CHOOSE PADDLE", bannerAside, false, false, true},
        {"IMPULSE PADDLE", "NOT ENOUGH COINS", bannerAside, false, false, false},
    };
    Menus game;
    const auto expectOn = [&](const Screen& screen) {
        SCOPED_TRACE(screen.mark);
        // Exactly one mark may show, so this also fails if the screen just left stays visible.
        for (const Screen& other : way)
            EXPECT_EQ(game.shows(other.mark), &other == &screen) << other.mark;
        for (const char* control :
             {"backButton.png", "soundOn.png", "musicBase.png", "cntSmallInfo.png"})
            EXPECT_EQ(game.shows(control), screen.controls) << control;
        EXPECT_EQ(game.shows("menuPaddleFrame0.png"), screen.paddle);
        EXPECT_EQ(game.shows("coinsBack.png"), screen.coins);
        EXPECT_EQ(hostCalls(game).back(), screen.bannerCall);
    };

    for (const Screen& screen : std::span(way).subspan(1)) {
        press(game, screen.button);
        if (!game.shows(screen.mark)) // a card's first tap only brings it to the centre
            press(game, screen.button);
        expectOn(screen);
    }
    for (int depth = 2; depth >= 0; --depth) {
        game.pressKey(Key::back);
        expectOn(way[depth]);
    }
}

TEST(MainMenu, whatTwoScreensShareStaysAboveTheCoverOfTheTransition) {
    Menus game;
    game.tap("advButton.png");
    EXPECT_TRUE(isAboveCover(game, "backButton.png"));
    EXPECT_TRUE(isAboveCover(game, "coinsBack.png"));
    EXPECT_FALSE(isAboveCover(game, "menuPaddleFrame0.png"));
    EXPECT_FALSE(isAboveCover(game, "levelItemBack.png"));

    settle(game);
    game.tap("cntSmallMail.png");
    EXPECT_FALSE(isAboveCover(game, "backButton.png"));
}

TEST(MainMenu, dropsInputForTheLengthOfATransition) {
    Menus game;
    game.tap("advButton.png");
    game.events();
    for (const char* button :
         {"START", "backButton.png", "soundOn.png", "cntSmallInfo.png", "menuPaddleFrame0.png"})
        game.tap(button);
    // The back key is still dropped 0.2 seconds into the change, but 0.05 seconds later the same
    // key has to work.
    game.wait(0.2f);
    game.key(Key::back);
    game.wait(0.05f);
    EXPECT_THAT(game.events().sounds, IsEmpty());

    game.key(Key::back);
    EXPECT_TRUE(game.shows("advButton.png"));
}

TEST(MainMenu, menuKeyOpensTheAboutPagesFromTheFirstScreenOnly) {
    Menus game;
    game.pressKey(Key::menu);
    EXPECT_TRUE(game.shows("BACK"));
    press(game, "BACK");
    openAdventure(game);

    // The menu key does nothing here, yet it holds off the back key that follows at once. Had
    // either been obeyed, the adventure's screen would be gone.
    game.key(Key::menu);
    game.key(Key::back); // too soon after the other key
    settle(game);
    EXPECT_TRUE(game.shows("ADVENTURE"));
}

TEST(MainMenu, contactsAreReportedBeforeTheyOpen) {
    struct Case {
        const char* button;
        const char* interaction;
        const char* call;
        const char* sound;
    };
    // The last row leads to another screen of the menu, not out of the game. It has to stay last,
    // because the loop never returns from there to the contact buttons.
    constexpr Case cases[] = {
        {"cntSmallMail.png", "ui_mailPressed", "openMAIL mailto:quibtosk@example.org", shortClick},
        {"cntSmallRate.png", "ui_ratePressed", rateLink, shortClick},
        {"cntSmallFb.png", "ui_facebookPressed", "openURL https://social.example.org/zarnu",
         shortClick},
        {"cntSmallTw.png", "ui_twitterPressed", "openURL https://posts.example.org/zarnu",
         shortClick},
        {"cntSmallInfo.png", "ui_aboutPressed", bannerAside, click},
    };
    Menus game;
    for (const Case& contact : cases) {
        press(game, contact.button);
        const Events events = game.events();
        // The order matters: the report has to reach the host before the call that opens
        // something.
        EXPECT_THAT(hostCalls(events),
                    ElementsAre(std::string("setCurrentUiInteraction ") + contact.interaction,
                                contact.call));
        EXPECT_THAT(events.sounds, ElementsAre(contact.sound));
    }
}

TEST(MainMenu, soundAndMusicSwitchesActAtOnceAndOutlastTheRun) {
    const TemporaryFolder folder;
    const EngineOptions options{.storePath = folder.path("store")};
    {
        Menus game(options);
        press(game, "soundOn.png");
        press(game, "musicBase.png");
        const Events events = game.events();
        EXPECT_THAT(hostCalls(events), ElementsAre("setCurrentUiInteraction ui_soundOffPressed",
                                                   "setCurrentUiInteraction ui_musicOffPressed"));
        // The switch acts before its own click would sound, so turning the sound off is silent,
        // and turning it on further down is heard.
        EXPECT_THAT(events.sounds, IsEmpty());
        EXPECT_FALSE(Engine::get().audio().isMusicPlaying());
    }
    Playtest game(options);
    waitOutLogo(game);
    EXPECT_THAT(game.events().sounds, IsEmpty());
    EXPECT_FALSE(Engine::get().audio().isMusicPlaying());

    press(game, "soundOff.png");
    const Events events = game.events();
    EXPECT_THAT(hostCalls(events), ElementsAre("setCurrentUiInteraction ui_soundOnPressed"));
    EXPECT_THAT(events.sounds, ElementsAre(click));
    press(game, "musicBase.png");
    EXPECT_TRUE(Engine::get().audio().isMusicPlaying());
}

TEST(MainMenu, buysAPaddleWithExactlyItsPriceAndTakesItIntoTheMatch) {
    Menus game;
    askForSecondPaddle(game, 20000);
    ASSERT_TRUE(game.shows("UNLOCK PADDLE?"));
    press(game, "YES");

    const Events events = game.events();
    // The first two calls belong to the question and the rest to the answer: the banner comes back
    // only after the new paddle has been reported.
    EXPECT_THAT(hostCalls(events), ElementsAre(bannerAside, bannerAside,
                                               "setCurrentChosenPaddleId paddle_chosen_1", banner));
    EXPECT_THAT(events.sounds, ElementsAre(shortClick, click, "sfx_button_purchase.ogg", retype));
    EXPECT_EQ(gameState().getBalance(), 0);
    EXPECT_TRUE(game.shows("ADVENTURE"));
    EXPECT_TRUE(showsPaddle(game, 1));
    startMatch(game);
    EXPECT_EQ(game.match()->paddles[bottomSide].kind, 1);
}

TEST(MainMenu, aPurchaseThatIsDeclinedOrUnaffordableReturnsToTheChooser) {
    // One coin decides: 20000 brings the question with YES and NO, 19999 the refusal, which has
    // only BACK.
    for (const auto& [balance, answer] : {std::pair(20000, "NO"), std::pair(19999, "BACK")}) {
        Menus game;
        askForSecondPaddle(game, balance);
        press(game, answer);
        EXPECT_TRUE(game.shows("CHOOSE PADDLE"));
        EXPECT_EQ(gameState().getBalance(), balance);
        EXPECT_FALSE(gameState().isShipUnlocked(1));
    }
}

TEST(MainMenu, onlyALonePlayersVisitToTheChooserEndsTheHintOfAnAffordablePaddle) {
    Menus game;
    // Enough for the second paddle, which is what raises the hint.
    gameState().addToBalance(20000);
    setUpFreeGame(game, gameType::duel, topSide);
    for (const char* button : {"menuPaddleFrame0.png", "menuPaddleFrame1.png"}) {
        press(game, button);
        press(game, "CANCEL");
    }
    EXPECT_FALSE(game.shows("menuPaddleUpgrade.png")); // the hint is for the match's menu alone

    // The second player's button outlasts the split screen by a frame.
    game.flick(game.placeOf("mMenuFreeGamesCntrPlayer2.png"));
    game.flick(game.placeOf("menuPaddleFrame1.png"));
    settle(game);
    press(game, "CANCEL");
    // The chooser has been opened three times by now, twice with the screen split and once through
    // the leftover button, and none of these counts as a lone player's visit.
    EXPECT_TRUE(gameState().shouldPaddlesMenuBeVisited());

    press(game, "menuPaddleFrame0.png");
    EXPECT_FALSE(gameState().shouldPaddlesMenuBeVisited());
}

TEST(MainMenu, showsWhatAMatchChangedAtOnceOnTheReturn) {
    Menus game;
    startFreeGame(game, gameType::duel);
    beginPlay(game);
    game.key(Key::back);
    settle(game);
    press(game, "soundOn.png");
    press(game, "backButton.png");
    // Changed behind the menu's back while the match is still running, so the menu can show the
    // new coins and paddle only if it reads them again on the return.
    gameState().addToBalance(1234);
    gameState().setPlayerShip(playerOne, 2);
    countGames(3); // only the adventure's screen asks for a rating
    game.events();
    // tap() and a single frame instead of press(), because the values have to be right from the
    // start and not only once the change of screen has settled.
    game.tap("YES");
    game.frames(1);

    EXPECT_THAT(hostCalls(game),
                ElementsAre("showADS ads", "setCurrentScreen gs_mainScreen", banner));
    for (const char* shown : {"DUEL", "1234", "soundOff.png"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    EXPECT_TRUE(showsPaddle(game, 2));
}

TEST(MainMenu, asksForARatingOnceAfterTheThirdAdventureMatch) {
    Menus game;
    for (int match = 1; match <= 4; ++match) {
        startAdventureLevel(game, 1);
        beginPlay(game);
        leaveMatch(game);
        // The fourth match proves that the question is not repeated after LATER.
        ASSERT_EQ(game.shows("RATE QUIB TOSK"), match == 3) << match;
        if (match == 3)
            press(game, "LATER");
        ASSERT_TRUE(game.shows("ADVENTURE"));
    }
}

TEST(MainMenu, ratingOnTheWayOutOpensThePageAndStays) {
    Menus game;
    countGames(3);
    press(game, "backButton.png");
    press(game, "RATE");
    // The dialog closes and the banner returns before the page opens, so the player comes back to
    // a menu in order.
    EXPECT_THAT(hostCalls(game), ElementsAre(bannerAside, banner, rateLink));
    EXPECT_TRUE(gameState().isRatePageVisited());

    // With the page visited, leaving no longer asks for a rating but goes straight to the question
    // about the exit.
    press(game, "backButton.png");
    EXPECT_TRUE(game.shows("EXIT QUIB TOSK?"));
    press(game, "NO");
    EXPECT_TRUE(game.shows("advButton.png"));
}

TEST(MainMenu, puttingOffTheRatingOnTheWayOutQuits) {
    Menus game;
    countGames(3);
    press(game, "backButton.png");
    game.events();
    game.tap("LATER");
    EXPECT_TRUE(game.hasEnded());
    // Putting off the rating quits without an advertisement, unlike YES in the test below.
    EXPECT_THAT(hostCalls(game), IsEmpty());
}

TEST(MainMenu, quitsHalfASecondAfterItsAdvertisementWhateverIsPressed) {
    Menus game;
    // Without this the request for a rating would take the place of the exit question, and there
    // would be no YES to press.
    gameState().setRatePageVisited();
    countGames(6);
    press(game, "backButton.png");
    // Looked up now, because the button may be gone once YES has been pressed, and the touches
    // have to go on at its place.
    const Vec2 no = game.placeOf("NO");
    game.events();
    game.tap("YES");
    // Back and NO are pressed again and again during the delay. Neither may call off the exit,
    // lengthen it or make a sound.
    const float delay = waitUntil(game, [&] {
        game.key(Key::back);
        game.flick(no);
        return game.hasEnded();
    });

    const Events events = game.events();
    EXPECT_NEAR(delay, 0.5f, 2 * frameInterval);
    EXPECT_THAT(hostCalls(events), ElementsAre("hideADS ads", "showFullScreenADS ads"));
    EXPECT_THAT(events.sounds, ElementsAre(click));
}

TEST(MainMenu, leavingEndsTheProcessCleanly) {
    // Runs the real program as a process of its own, since its exit status and error output cannot
    // be seen from inside a test. The frames let the logo pass, back brings up the exit question,
    // and the touch answers it at a fixed position.
    const ShellResult result =
        runShell("quibtosk-playtest", "frames 480\nkey back\nframes 30\n"
                                      "down 0 585 113\nup 0 585 113\nframes 2\nstats\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output.back(), testing::HasSubstr("ended"));
    EXPECT_THAT(result.errors, IsEmpty());
}

TEST(MainMenu, aStretchedScreenKeepsTheCardsClearOfTheirNeighbours) {
    Menus game({.width = 1200, .height = 540});
    const auto boxOf = [&game](std::string_view name) { return game.find(name).value().box; };
    const Rect coins = boxOf("coinsBack.png");
    // The visible plate starts a quarter of the way up its canvas. For a canvas 100 high at y 500
    // the button has to end below 525.
    EXPECT_LT(boxOf("fgButton.png").end().y, coins.origin.y + coins.size.y / 4)
        << "the plate fills the inner half of its canvas";

    openAdventure(game);
    for (const SceneItem& item : game.scene()) {
        if (item.name == "levelItemBack.png") {
            // Y grows upwards, so the lower edge of a card has to lie above the upper edge of the
            // START button.
            EXPECT_GT(item.box.origin.y, boxOf("positiveButton.png").end().y);
        }
    }
}

} // namespace
} // namespace quib
