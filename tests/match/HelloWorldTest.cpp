/*
 * Plays whole matches and checks how they move from one state to the next: loading, countdown, an
 * optional tutorial, play, pause, restart and exit. MatchStage drives the match with taps, keys
 * and waits, and its start() brings it past loading and countdown. Times are compared with a
 * tolerance of a few frames. Reading the host's calls or the events also uses them up, so a later
 * check sees what came since the one before.
 */
#include "match/MatchTest.h"
#include "playtest/Commands.h"

namespace quib {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Less than half a unit of distance in the arena, so a ball that jumped or moved on during a pause
// does not match.
MATCHER_P(IsOneStepOnFrom, ball, "") {
    const Vec2 step = arg.position - ball.position;
    return std::hypot(step.x, step.y) < 0.5f;
}

/// What is drawn, with the place and opacity of each thing, up to the head-up display.
std::vector<std::string> arenaPicture(Playtest& game) {
    std::vector<std::string> lines;
    for (const SceneItem& item : game.scene()) {
        // The scene is listed in drawing order, so this leaves out the display and whatever is
        // drawn over it. The pause menu may still be moving there while the arena has to stand
        // still.
        if (item.name.starts_with("scoreBack"))
            break;
        lines.push_back(item.name + ' ' + std::to_string(item.box.origin.x) + ' ' +
                        std::to_string(item.box.origin.y) + ' ' + std::to_string(item.opacity));
    }
    return lines;
}

TEST(Loading, TakesNoInputUntilItIsReadyAndThenCountsDown) {
    MatchStage game({.type = gameType::duel});
    EXPECT_TRUE(game.shows("staticLoading.png"));
    game.wait(1);
    EXPECT_FALSE(game.shows("staticLoading.png"));
    EXPECT_THAT(hostCalls(game), Contains("showADS ads"));
    // Loading is not over, so neither the tap nor the key may count. If one were kept for later,
    // the start page expected below would be passed over.
    game.tap({480, 320});
    game.key(Key::back);
    EXPECT_FALSE(game.shows("loadingStart.png"));

    EXPECT_NEAR(game.load(), 0.78f, aFrameOrTwo);
    EXPECT_TRUE(game.shows("loadingStart.png"));
    EXPECT_TRUE(game.shows(game.layer().levelSettings().getLevelInstructions()));
    // The same key that was ignored during loading now starts the countdown.
    game.key(Key::back);
    // The earlier showADS call was used up by the check above, so hiding is the one call left.
    EXPECT_THAT(hostCalls(game), ElementsAre("hideADS ads"));

    game.wait(0.8f);
    for (const char* digit : {"countd_3.png", "countd_2.png", "countd_1.png", "countd_0.png"}) {
        game.wait(0.6f);
        // The key must not pause a countdown. If it did, the next digit would not come up in time.
        game.key(Key::menu);
        EXPECT_TRUE(game.shows(digit)) << digit;
    }
    EXPECT_NEAR(game.waitFor(matchState::playing), 0.9f, aFrameOrTwo);
    EXPECT_FALSE(game.shows("countd_back.png"));
    EXPECT_THAT(game.events().sounds, Contains("sfx_countdown.ogg").Times(1));
}

TEST(Loading, ShowsItsFirstPictureUnloweredOnAVeryWideScreen) {
    // So wide that the menus lower their layout to make room for their header.
    MatchStage game({}, {.width = 2400, .height = 1080});
    const ScreenMetrics ui = gameState().uiMetrics();
    // Looked up before a single frame has been waited for, since it is the very first picture that
    // counts.
    const std::optional<SceneItem> picture = game.find("staticLoading.png");
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->centre().x, ui.place({480, 330}).x, 1);
    EXPECT_NEAR(picture->centre().y, ui.place({480, 330}).y, 1);
}

TEST(Loading, LeavesBothHalvesOfASplitScreenInSight) {
    MatchStage game({.secondSide = topSide}, {.width = 480, .height = 320});
    game.load();
    Image picture = game.picture();
    // The middle of each floor.
    EXPECT_GT(picture.row(160)[100].b, 20);
    EXPECT_GT(picture.row(160)[380].b, 20);
}

TEST(Tutorial, HoldsTheFirstAdventureMatchUntilATapAndNeverComesBack) {
    MatchStage game({.level = plainLevel, .tutorial = true});
    game.start();
    // start() returns here too, although the match is held and not yet in play.
    ASSERT_EQ(game.state(), matchState::tutorial);
    EXPECT_TRUE(gameState().isTutorialPageShown());

    // Remembered so that the hand's movement can be measured: after 1.4 s it stands 250 further
    // right.
    const float handX = game.find("tutoPaddleHand.png")->box.origin.x;
    game.wait(1.4f);
    EXPECT_FLOAT_EQ(game.find("tutoPaddleHand.png")->box.origin.x, handX + 250);
    game.tap("pauseButton.png"); // not yet a button: the tap closes the page
    EXPECT_EQ(game.state(), matchState::playing);
    EXPECT_FALSE(game.shows("tutoFullScreen.png"));

    // The same match is started anew, and this time it has to reach play without the page.
    restartFromPause(game);
    game.start();
    EXPECT_EQ(game.state(), matchState::playing);
}

TEST(Tutorial, IsKeptForTheAdventure) {
    // Without a level this is no adventure match, so asking for the tutorial has no effect.
    MatchStage game({.tutorial = true});
    game.start();
    EXPECT_EQ(game.state(), matchState::playing);
    EXPECT_FALSE(gameState().isTutorialPageShown());
}

TEST(Steering, EachHumanMovesTheirOwnPaddle) {
    MatchStage game({.secondSide = rightSide}, {.width = 1280, .height = 720});
    game.start();
    // A paddle moves along its own side, so the target is an x for the bottom and a y for the
    // right.
    game.bot(playerOne).steerTo(4);
    game.bot(playerTwo).steerTo(8);
    game.wait(1);
    EXPECT_NEAR(game.match()->paddles[bottomSide].position.x, 4, 0.2f);
    EXPECT_NEAR(game.match()->paddles[rightSide].position.y, 8, 0.2f);
}

TEST(Pause, StopsEverythingAndPlayGoesOnWhereItStopped) {
    MatchStage game({.level = survivalLevel, .prepare = [](GameState& state) {
                         state.setPlayerShip(playerOne, magnetPaddle);
                     }});
    game.start();
    float played = 0;
    for (int pause = 0; pause < 10; ++pause) {
        game.tap(featureButton); // so that the energy keeps changing
        game.play(2.7f);
        game.key(Key::menu);
        // A copy, because match() gives a pointer to a report that may change while the pause
        // lasts.
        const MatchReport atPause = *game.match();
        game.wait(10);
        EXPECT_TRUE(*game.match() == atPause);

        game.key(Key::back);
        game.waitFor(matchState::playing);
        // Only time in play is added up. The ten pauses of 10 s are left out, so the sum reaches
        // the level's 35 s only if its clock stood still in them.
        played += 2.7f + 3 * frameInterval; // the tap, and the frame that ended the pause
        // At full energy the comparison could not tell whether recharging had stopped. The next
        // check makes sure that there is a first ball to follow.
        ASSERT_LT(atPause.paddles[bottomSide].energy, 100);
        ASSERT_FALSE(atPause.balls.empty());
        EXPECT_THAT(game.match()->balls, Contains(IsOneStepOnFrom(atPause.balls.front())));
    }
    played += game.playUntil([&] { return game.state() == matchState::gameOver; });
    EXPECT_NEAR(played, 35, aFrameOrTwo);
}

TEST(Pause, FreezesTheCannonsAndTheBonuses) {
    MatchStage game({.level = bonusMapLevel});
    game.start();
    game.wait(3); // one ball flies, and a second cannon is rising
    game.tap("pauseButton.png");
    ASSERT_EQ(game.state(), matchState::paused);
    const std::vector<std::string> before = arenaPicture(game);
    // Within the 0.6 s of the menu's transition, so the arena is compared while the overlay may
    // still be moving.
    game.wait(0.3f);
    // Makes sure that a cannon is in the picture, as an arena without one would prove little.
    EXPECT_THAT(before, Contains(StartsWith("cannon_")));
    EXPECT_EQ(arenaPicture(game), before);
}

TEST(Pause, FollowsAReturnFromTheBackgroundOnlyDuringPlay) {
    MatchStage game;
    const auto leaveAndReturn = [&] {
        game.background();
        game.foreground();
        return game.state();
    };
    game.load();
    game.key(Key::back);
    // Leaving during the countdown does not pause it. In play it does, and a return to a paused
    // match leaves it paused.
    EXPECT_EQ(leaveAndReturn(), matchState::countdown);
    game.waitFor(matchState::playing);
    EXPECT_EQ(leaveAndReturn(), matchState::paused);
    EXPECT_EQ(leaveAndReturn(), matchState::paused);
}

TEST(Pause, ASecondKeyRightAfterTheFirstIsDropped) {
    MatchStage game;
    game.start();
    game.key(Key::back);
    // Back also ends a pause, so a second press that counted would put the match in play again by
    // the end of the wait.
    game.frames(5);
    game.key(Key::back);
    game.wait(1);
    EXPECT_EQ(game.state(), matchState::paused);
}

TEST(Restart, FromThePauseMenuRunsTheNewMatchInFull) {
    MatchStage game({.level = survivalLevel});
    game.start();
    game.concede(bottomSide);
    game.play(2.5f); // balls wait in the cannons
    // The restart has to clear the conceded goal, the time played and the launches that are under
    // way.
    restartFromPause(game);
    EXPECT_NEAR(game.load(), 0.825f, aFrameOrTwo);

    game.start();
    EXPECT_EQ(ticksShown(game, 0), 10);
    // This level first launches at 2 s, two balls at once. None may fly at 1.9 s, and both must at
    // 2.1 s. A launch left over from the old match would come too early.
    game.wait(1.9f);
    EXPECT_TRUE(game.match()->balls.empty());
    EXPECT_EQ(game.match()->conceded, PerSide<int>{});
    game.wait(0.2f);
    EXPECT_EQ(game.match()->balls.size(), 2u);
    // 2.1 s of the new match are over, so 32.9 s of its 35 s must remain. The 2.5 s of the old one
    // do not count.
    EXPECT_NEAR(game.playUntil([&] { return game.state() == matchState::gameOver; }), 35 - 2.1f,
                aFrameOrTwo);
    EXPECT_EQ(game.match()->winner, 0);
}

TEST(Restart, CountsDownAtFullOpacityAgain) {
    MatchStage game;
    game.start();
    restartFromPause(game);
    game.load();
    game.key(Key::back);
    game.wait(0.5f + 0.6f + 0.1f); // the badge has come up, and its glow has flashed in
    for (const char* piece : {"countd_back.png", "countd_inner.png", "countd_3.png"}) {
        ASSERT_TRUE(game.shows(piece)) << piece;
        // The pieces fade in the course of a countdown, and one that kept its faded opacity would
        // be below 255 here.
        EXPECT_EQ(game.find(piece)->opacity, 255) << piece;
    }
}

TEST(Restart, TheNextLevelBringsItsOwnTypeAndDisplay) {
    MatchStage game({.level = plainLevel});
    game.start();
    game.win();
    // Passes through the whole award, as the button for the next level comes after it.
    game.waitFor(matchState::afterGame);
    game.wait(1);
    game.tap("NEXT LEVEL");
    game.waitFor(matchState::beforeGame);
    game.start();
    game.wait(1);

    EXPECT_EQ(game.match()->level, 2);
    EXPECT_EQ(game.match()->type, gameType::duel);
    // -1 stands for no winner yet, so the win of the level before is forgotten.
    EXPECT_EQ(game.match()->winner, -1);
    EXPECT_EQ(ticksShown(game, 0), 10);
    EXPECT_EQ(ticksShown(game, 2), 4);
    // The first level's score display and its award title must be gone, along with the coins,
    // which start from 0 again.
    EXPECT_FALSE(game.shows("scoreBack1.png"));
    EXPECT_FALSE(game.shows("lives left: 10"));
    EXPECT_TRUE(game.shows("0"));
}

TEST(Restart, LeavesNothingBehindAndTheEleventhBringsAnAdvertisement) {
    MatchStage game({.level = cubesLevel});
    game.start();
    std::vector<Playtest::Stats> stats;
    for (int restart = 1; restart <= 11; ++restart) {
        game.wait(1);
        restartFromPause(game);
        // The whole-number division gives 0 for the restarts 1 to 10 and 1 for the eleventh. The
        // calls are used up in each round, so the count is that of a single restart.
        EXPECT_THAT(hostCalls(game), Contains("showFullScreenADS ads").Times(restart / 11));
        game.start();
        stats.push_back(game.stats());
    }
    // Compares the first restart with the eleventh, so anything that a restart leaves behind would
    // have added up ten times.
    EXPECT_TRUE(stats.front() == stats.back());
}

TEST(Exit, FreesTheWholeMatch) {
    MatchStage game({.secondSide = topSide, .prepare = [](GameState& state) {
                         // Counts five matches in advance, so that leaving after this one brings
                         // the full-screen advertisement.
                         for (int match = 0; match < 5; ++match)
                             state.startNewGame();
                     }});
    game.start();
    game.play(10);
    game.lose();
    game.waitFor(matchState::afterGame);
    game.wait(1);
    game.key(Key::back);
    game.wait(1);

    EXPECT_TRUE(game.hasEnded());
    EXPECT_THAT(hostCalls(game), Contains("showFullScreenADS ads"));
    // Counted while the stage itself still exists, so the exit has to free the nodes and actions
    // and cannot leave that to the destructor.
    EXPECT_EQ(Node::aliveCount(), 0);
    EXPECT_EQ(Action::aliveCount(), 0);
}

TEST(PlaytestTool, DescribesAndMeasuresTheMatch) {
    MatchStage game({.level = bonusMapLevel});
    // Before the match has begun there is nothing to describe, and the answer is null.
    EXPECT_EQ(answer(game, "match"), R"({"match":null})");
    game.start();
    // Just after the first launch at 2 s, so that the list of balls has an entry that has not
    // landed.
    game.wait(2.1f);

    const std::string match = answer(game, "match");
    EXPECT_THAT(match,
                StartsWith(R"({"match":{"state":3,"type":1,"level":2,"winner":-1,)"
                           R"("conceded":[0,0,0,0],"cubes":0,"paddles":[{"kind":0,"x":6.0,)"));
    EXPECT_THAT(match,
                HasSubstr(R"("landed":false,"toucher":-1,"holder":-1}],"bonuses":[{"kind")"));
    EXPECT_GT(game.stats().fixtures, game.stats().joints);
    EXPECT_EQ(game.stats().joints, 2); // the duel's paddles
    // Asks for a time above zero in any notation: 0.04 and 12.5 match, and 0.000 does not.
    EXPECT_THAT(answer(game, "time 3"), ContainsRegex(R"("physics_us":0*\.?0*[1-9])"));
}

} // namespace
} // namespace quib
