/*
 * Checks the physics world as a whole: which fixtures may meet, how frame time turns into
 * sub-steps, when sides close, and what game over and restart clear away. The helpers turn the
 * state of a stage into values that can be compared, such as the sides that return a ball, a
 * sorted picture of the scene or the number of physics objects. Tests for leftovers take these
 * values first, fill the arena, let it clear and compare again.
 */
#include "ArenaChecks.h"
#include "arena/Box3d.h"
#include "core/GameState.h"
#include "paddles/Player.h"

#include <box2d/b2_world.h>
#include <set>
#include <span>

namespace quib {
namespace {

using testing::ElementsAre;

/// Which goal lines return a ball.
PerSide<bool> closedSides(ArenaStage& stage) {
    PerSide<bool> closed{};
    for (int side = 0; side < sideCount; ++side) {
        // Counted anew for each side, because balls returned by closed sides stay in play. An open
        // line lets its ball out, which brings the number back to this one. The probe is not free
        // of effects: goals made this way can be scored.
        const std::size_t before = stage.world().balls().size();
        concede(stage, side);
        closed[side] = stage.world().balls().size() > before;
    }
    return closed;
}

std::vector<std::tuple<std::string, int, float, float>> picture(ArenaStage& stage) {
    std::vector<std::tuple<std::string, int, float, float>> items;
    for (const SceneItem& item : stage.scene())
        items.emplace_back(item.name, item.opacity, item.box.origin.x, item.box.origin.y);
    // Sorted, so that two pictures compare equal whatever order their items were drawn in.
    std::ranges::sort(items);
    return items;
}

/// Bodies, fixtures and joints. The stage's own stats count them only in a match scene.
std::tuple<int, int, int> physicsCount(ArenaStage& stage) {
    // Box2D lists disabled bodies too, so one that was switched off but not destroyed still
    // counts.
    const b2World& world = stage.world().dynamicsWorld();
    int fixtures = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* part = body->GetFixtureList(); part; part = part->GetNext())
            ++fixtures;
    }
    return {world.GetBodyCount(), fixtures, world.GetJointCount()};
}

// By Box2D's default rule two fixtures can meet if each mask holds the other's category. Rows 0
// and 1 can: 0x0002 is in 0x0402 and 0x0001 is in 0x04FF. Two fixtures of row 0 cannot, as 0x0001
// is not in 0x0402. The table is indexed by entity kind, so its rows must follow the enum.
TEST(PhysicsWorld, GivesEveryFixtureTheFilterOfItsKind) {
    struct Filter {
        uint16 category, mask;
        bool operator==(const Filter&) const = default;
    };
    // By entity kind.
    constexpr Filter filters[] = {
        {0x0001, 0x0402}, {0x0002, 0x04FF}, {0x0200, 0x6204}, {0x0004, 0x0302}, {0x0004, 0x0102},
        {0x0010, 0x0002}, {0x0020, 0x0002}, {0x0040, 0x0002}, {0x0080, 0x0002}, {0x0100, 0x0004},
        {0x0002, 0x0003}, {0x4000, 0x0200}, {0x0002, 0x0003}, {0x2000, 0x0200},
    };
    ArenaStage stage({.paddle = shieldPaddle});
    stage.addCube({3, 9}, 1);
    stage.addBonus(bonusType::coins, {9, 9});
    stage.addBall(arenaCentre, {0, 9});
    std::set<gameEntityTypes> seen;
    // Box2D gives user data only to who may change it.
    auto& world = const_cast<b2World&>(stage.world().dynamicsWorld());
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const gameEntityTypes kind = entityOf(*fixture)->getEntityType();
            SCOPED_TRACE(static_cast<int>(kind));
            const b2Filter& filter = fixture->GetFilterData();
            // A shared group other than 0 would override the masks.
            EXPECT_EQ(filter.groupIndex, 0);
            EXPECT_EQ((Filter{filter.categoryBits, filter.maskBits}),
                      filters[static_cast<int>(kind)]);
            seen.insert(kind);
        }
    }
    // Fails if some kind was not built above, which would leave its row unchecked.
    EXPECT_EQ(seen.size(), std::size(filters));
}

TEST(Step, RunsWholeSubStepsAndAtMostFive) {
    ArenaStage stage;
    const Ball& ball = stage.addBall({3, 6}, {9, 0});
    // Time left over carries on: 0.01 + 0.01 s makes one sub-step of about 0.0167, and the
    // remaining 0.0033 plus 0.05 makes three. Half a second holds far more than five, but the
    // surplus is dropped, so the last frame, of 0 s, runs none.
    const std::pair<float, int> frames[] = {{0.01f, 0}, {0.01f, 1}, {0.05f, 3}, {0.5f, 5}, {0, 0}};
    for (const auto& [dt, subSteps] : frames) {
        const float before = ball.position().x;
        stage.world().Step(dt);
        EXPECT_NEAR(ball.position().x - before, subSteps * 9 / 60.0, 1e-4) << dt;
    }
}

TEST(Step, TakesNoSubStepThatHasNotFullyPassed) {
    // A sub-step is a little longer than 1/60 s, so half a second holds only 29 of them: the
    // 30th is still due when another 0.01 s has passed.
    ArenaStage stage;
    const Ball& ball = stage.addBall({3, 6}, {9, 0});
    stage.world().Step(0.5f);
    const float before = ball.position().x;
    // Five of the 29 have run and the other whole ones are dropped, but the part just short of a
    // sub-step is kept, and 0.01 s completes it. Had 30 been counted, nothing would be left over
    // and the ball would stand still here.
    stage.world().Step(0.01f);
    EXPECT_NEAR(ball.position().x - before, 9 / 60.0, 1e-4);
}

/// Plays frames of the given lengths, over and over, until the ball has landed. Returns the time
/// played by then. No frame may be longer than five sub-steps, whose time is dropped.
float timeToLand(std::span<const float> frameSeconds) {
    ArenaStage stage;
    stage.stopStepping();
    const Ball& ball = stage.launchBall(0);
    float played = 0;
    // The lengths repeat, so the list must not be empty. The 5 s limit ends the loop for a ball
    // that never lands, and the check after it then fails.
    for (std::size_t frame = 0; ball.inLaunchArc() && played < 5; ++frame) {
        const float dt = frameSeconds[frame % frameSeconds.size()];
        stage.world().Step(dt);
        played += dt;
    }
    EXPECT_FALSE(ball.inLaunchArc());
    return played;
}

TEST(Step, LandsALaunchAfterTheSameTimeWhateverTheFrames) {
    const std::vector<float> wholeFrames{frameInterval};
    const float steady = timeToLand(wholeFrames);
    // The longest frame, 0.07 s, holds just over four sub-steps, so no framing loses time to the
    // limit of five.
    const std::vector<std::vector<float>> framings{
        {0.025f, frameInterval, frameInterval, frameInterval, frameInterval, frameInterval},
        {0.01f},
        {0.02f, 0.013f},
        {0.07f, 0.004f},
    };
    for (const std::vector<float>& framing : framings) {
        // The landing is seen in the last sub-step of a frame, so it may show one frame late.
        const float longest = *std::ranges::max_element(framing);
        EXPECT_NEAR(timeToLand(framing), steady, longest + frameInterval) << framing.front();
    }
}

TEST(Step, TakesOffTheArenaInTheSameFrameWhatItsLastSubStepPutOut) {
    ArenaStage stage;
    stage.stopStepping();
    const Ball& ball = stage.addBall({3, 0.3f}, {0, -9});
    for (int frame = 0; frame < 10 && ball.isInPlay(); ++frame) {
        stage.world().Step(frameInterval);
        EXPECT_FALSE(ball.isInPlay() && ball.isBallOutOfGame()) << frame;
    }
    EXPECT_FALSE(ball.isInPlay());
    EXPECT_EQ(stage.world().getPlayersScores()[bottomSide], 1);
}

TEST(Step, AStallDoesNotHurryTheJumpsAfterIt) {
    ArenaStage stage;
    // The stall holds more sub-steps than one Step runs. Were the surplus kept, it would be spent
    // on the launch below and land the ball too early.
    stage.world().Step(15 * frameInterval);
    const Ball& ball = stage.launchBall(0);
    stage.wait(0.4f);
    EXPECT_TRUE(ball.inLaunchArc());
    stage.wait(0.05f);
    EXPECT_FALSE(ball.inLaunchArc());
}

TEST(Walls, CloseTheSidesThatTakeNoPartOncePlayHasStarted) {
    const std::pair<gameType, PerSide<bool>> cases[] = {
        {gameType::breakoutCubes, {false, true, true, true}},
        {gameType::survival, {false, true, true, true}},
        {gameType::duel, {false, true, false, true}},
        {gameType::teamsMatch, {}},
    };
    ArenaStage stage;
    for (const auto& [type, closed] : cases) {
        GameState::GetInstance()->setCurrentGameType(type);
        // The restart takes up the new type, so the type is set first. Until start every line is
        // still open.
        stage.restart();
        EXPECT_EQ(closedSides(stage), PerSide<bool>{});
        stage.start();
        EXPECT_EQ(closedSides(stage), closed);
        for (int side = 0; side < sideCount; ++side)
            EXPECT_EQ(stage.world().paddle(side).isPlayerOutOfGame(), closed[side]);
    }
}

TEST(Walls, ReplaceTheProtectionOfASideThatGoesOutAndFlashWhenHit) {
    ArenaStage stage;
    stage.start();
    runIntoBonus(stage, bonusType::wallProtection, bottomSide);
    stage.world().setPlayerIDoutOfGame(bottomSide);
    stage.wait(11);
    EXPECT_EQ(countShownByPrefix(stage, "edge0protection"), 0);
    EXPECT_EQ(stage.find("side_wall_0_vip_0.png").value().opacity, 150);

    // The side is out, so this ball is returned and not scored, and the hit brightens its wall
    // from the resting 150.
    concede(stage, bottomSide);
    EXPECT_EQ(stage.world().getPlayersScores()[bottomSide], 0);
    EXPECT_GT(stage.find("side_wall_0_vip_0.png").value().opacity, 180);
    EXPECT_TRUE(stage.shows("side_glow_0_vip_0.png"));
}

TEST(GameOver, ClearsTheArenaAfterTwoSeconds) {
    ArenaStage stage({.type = gameType::breakoutCubes});
    stage.world().spawnBoxes({{3, 9}, {3, 8}});
    stage.addBonus(bonusType::coins, {9, 9});
    stage.start();
    stage.world().cannonSpawnBall({.cornerId = 0});
    stage.world().setPlayerIDoutOfGame(bottomSide);
    stage.world().gameOverPhysx();
    stage.wait(1.9f);
    // Three sides are closed by the game type, and the bottom one was put out above.
    EXPECT_EQ(countShownByPrefix(stage, "side_wall"), 4);
    EXPECT_EQ(countShownByPrefix(stage, "cannon_bot_anim0000"), 1);

    stage.wait(1.5f);
    EXPECT_EQ(countShownByPrefix(stage, "side_wall") + countShownByPrefix(stage, "takeBonus"), 0);
    EXPECT_EQ(countShownByPrefix(stage, "cannon_bot_anim0000"), 2);
    // One cube has flown to the middle, in front of the other.
    EXPECT_EQ(countShownByPrefix(stage, "box3d"), 2);
    EXPECT_NEAR(stage.find("box3d_n3_d0.png").value().centre().x, 480, 15);
    EXPECT_EQ(closedSides(stage), PerSide<bool>{});
}

TEST(Restart, TakesTheColoursOfTheNewGameType) {
    ArenaStage stage;
    GameState::GetInstance()->setCurrentGameType(gameType::teamsMatch);
    stage.restart();
    stage.world().startShowTheSideId(rightSide);
    for (const char* frame : {"arena_side_color_0_vip_3.png", "side_wall_0_vip_3.png",
                              "arena_frame_color_0a_vip_3.png", "arena_frame_3a.png"})
        EXPECT_TRUE(stage.shows(frame)) << frame;
    EXPECT_FALSE(stage.shows("arena_frame_1a.png"));
}

TEST(Restart, LeavesNothingOfTheOldMatch) {
    ArenaStage stage({.level = 1});
    stage.frames(1);
    const auto fresh = picture(stage);
    const Playtest::Stats freshStats = stage.stats();
    const auto freshPhysics = physicsCount(stage);

    // From here on the match is filled with things that could survive a restart: a bonus place in
    // use, a game over under way, a side's protection, a broken cube, a ball with changed options,
    // and a pause.
    stage.world().spawnBoxes({{3, 9}, {9, 9}});
    stage.addBonus(bonusType::bumper, {8, 4});
    stage.world().startShowTheSideId(bottomSide);
    stage.start();
    const Ball& carrier = stage.launchBonus(bonusType::coins, 0, 6);
    runIntoBonus(stage, bonusType::wallProtection, bottomSide);
    concede(stage, topSide);
    ASSERT_TRUE(runUntil(stage, [&] { return !carrier.isInPlay(); }));
    const_cast<Box3d*>(stage.world().cubes()[0])->setBoxOutOfGame();
    stage.addBall({4, 4}, {0, 9})
        .setAppliedBonusOptions(BonusSettings::getBonusParameters(bonusType::ringSplit));
    stage.world().gameOverPhysx();
    stage.world().fireCannonConfetti(1);
    stage.setPaused(true);

    stage.restart();
    stage.frames(1);
    EXPECT_EQ(picture(stage), fresh);
    EXPECT_EQ(stage.stats(), freshStats);
    EXPECT_EQ(physicsCount(stage), freshPhysics);
    EXPECT_EQ(stage.world().getNumOfActiveBalls(), 0);
    // The old carrier was launched for place 6, which has to be free again.
    EXPECT_TRUE(stage.world().isBonusLocationIdAvailable(6));

    // Neither the old game over nor the old pause acts on the new match.
    stage.addBonus(bonusType::coins, {9, 9});
    concede(stage, bottomSide);
    stage.wait(0.2f);
    EXPECT_TRUE(stage.shows("side_glow_0_vip_0.png"));
    // With the 0.2 s before, this outlasts the two seconds after which the old game over would
    // have cleared the bonus.
    stage.wait(3);
    EXPECT_EQ(stage.world().bonuses().size(), 1);
    EXPECT_THAT(stage.world().getPlayersScores(), ElementsAre(1, 0, 0, 0));
}

TEST(PhysicsWorld, KeepsNothingOfWhatHasLeftPlay) {
    ArenaStage stage({.secondSide = topSide});
    stage.frames(1);
    const Playtest::Stats before = stage.stats();
    const auto physicsBefore = physicsCount(stage);
    // The cube and the speedUp bonus come after the counts were taken, so they too must be gone by
    // the end for the counts to match.
    stage.addCube({3, 9}, 1);
    stage.addBonus(bonusType::speedUp, {9, 9});
    stage.world().stopCountingBallsAsGoals();
    for (const bonusType kind : {bonusType::cubeBlast, bonusType::fanSplit})
        runIntoBonus(stage, kind, bottomSide);
    stage.wait(10);
    EXPECT_EQ(stage.stats(), before);
    EXPECT_EQ(physicsCount(stage), physicsBefore);
}

} // namespace
} // namespace quib
