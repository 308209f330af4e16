/*
 * Checks who may take a bonus, what each effect does, and how balls split. A bonus is either met
 * by a ball through runIntoBonus or launched from a cannon. Splits can also be put straight on a
 * ball with setAppliedBonusOptions, which only leaves a request that the next world step carries
 * out. Step(0) does so without time passing, so the pieces can be measured before they move.
 * Results are read from the world, the paddles and the counts in reported().
 */
#include "arena/Bonus.h"

#include "ArenaChecks.h"
#include "paddles/Player.h"

#include <box2d/b2_world.h>
#include <glm/ext/vector_int2.hpp>
#include <glm/trigonometric.hpp>
#include <set>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// In whole degrees from 0 to 359, by ball id.
std::vector<int> headings(ArenaStage& stage) {
    std::vector<int> degrees;
    for (const Ball* ball : stage.world().balls()) {
        const float angle = glm::degrees(std::atan2(ball->velocity().y, ball->velocity().x));
        // Adding 360 before the remainder brings negative angles into range: -7 becomes 353, and 0
        // stays 0.
        degrees.push_back(static_cast<int>(std::lround(angle) + 360) % 360);
    }
    return degrees;
}

// Sets the count by hand, where a launched splitter would draw its own.
bonusParam splitter(bonusType kind, int count) {
    bonusParam bonus = BonusSettings::getBonusParameters(kind);
    bonus.splitCount = count;
    return bonus;
}

TEST(Bonus, IsTakenOnlyByABallThatSomeSideHasTouched) {
    ArenaStage stage({.type = gameType::teamsMatch});
    // The untouched ball rolls right through the bonus, past x = 7, and leaves it lying.
    const Ball& nobodys = runIntoBonus(stage, bonusType::coins, noSide);
    stage.frames(15);
    EXPECT_GT(nobodys.position().x, 7);
    EXPECT_EQ(stage.world().bonuses().size(), 1);

    // Both balls reach the bonus in the same frame, yet only one pick may be counted. The picture
    // carries number 2, the colour of side 3's team.
    stage.addBall({6, 5.3f}, {0, 9}, leftSide);
    stage.addBall({6, 6.7f}, {0, -9}, leftSide);
    stage.frames(1);
    EXPECT_THAT(stage.reported().bonusPicks, ElementsAre(0, 0, 0, 1));
    EXPECT_TRUE(stage.shows("takeBonusBack_2.png"));
    stage.wait(0.9f);
    EXPECT_EQ(countShownByPrefix(stage, "takeBonus"), 0);
}

TEST(Bonus, HoversAndStandsStillInAPause) {
    ArenaStage stage;
    stage.addBonus(bonusType::coins, arenaCentre);
    const auto height = [&] { return stage.find("takeBonusBack.png").value().box.origin.y; };
    const float floor = height();
    // The lift is 15 pixels, times the scale 0.693 at the middle of the arena.
    const float top = 15 * 0.693f;
    // The bonus is at the top after 1 s and comes down as it rose, so the shares at 0.75 s and
    // 1.25 s are equal.
    for (const float share : {0.196f, 0.5f, 0.804f, 1.0f, 0.804f}) {
        stage.wait(0.25f);
        EXPECT_NEAR(height() - floor, share * top, 0.02);
    }
    stage.setPaused(true);
    stage.wait(0.5f);
    EXPECT_NEAR(height() - floor, 0.804f * top, 0.02);
}

TEST(Bonus, FromAMapFreesNoLandingPlace) {
    ArenaStage stage;
    // Place 0 is held by the launched bonus. The one laid on the map has no landing place, so
    // taking it must not be mistaken for freeing place 0.
    stage.launchBonus(bonusType::coins, 3, 0);
    runIntoBonus(stage, bonusType::coins, bottomSide);
    ASSERT_EQ(stage.reported().bonusPicks[bottomSide], 1);
    EXPECT_FALSE(stage.world().isBonusLocationIdAvailable(0));
}

// The scores count lost balls. The first extra life brings the top side from 1 back to 0, and
// further ones must not push a score below 0, though they still count as picks.
TEST(BonusEffects, AnExtraLifeGivesBackOnlyWhatWasLost) {
    ArenaStage stage;
    concede(stage, topSide);
    for (const int side : {topSide, topSide, bottomSide})
        runIntoBonus(stage, bonusType::extraLife, side);
    EXPECT_THAT(stage.reported().bonusPicks, ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(stage.world().getPlayersScores(), ElementsAre(0, 0, 0, 0));
}

TEST(BonusEffects, ATakerBonusActsOnlyForASideStillInTheMatch) {
    ArenaStage stage({.paddle = impulsePaddle});
    // Side 1 has lost a ball and then left, before play began, so its goal line is still open.
    concede(stage, rightSide);
    stage.world().setPlayerIDoutOfGame(rightSide);
    for (const bonusType kind : {bonusType::extraLife, bonusType::wallProtection})
        runIntoBonus(stage, kind, rightSide);
    stage.frames(1);
    // Both bonuses are used up even though they had no effect on the side that is out.
    EXPECT_TRUE(stage.world().bonuses().empty());
    EXPECT_EQ(stage.world().getPlayersScores()[rightSide], 1);
    EXPECT_EQ(countShownByPrefix(stage, "edge1protection"), 0);

    stage.start();
    const Player& paddle = stage.world().paddle(bottomSide);
    // Using the feature first drains some energy, so that the 50 points gained can show. The
    // tolerance allows for the frame that runIntoBonus runs.
    stage.world().clickPlayerFeature(bottomSide);
    stage.wait(0.5f);
    const float before = paddle.feature().getFeatureEnergyPercentLeft();
    runIntoBonus(stage, bonusType::featureEnergy, bottomSide);
    EXPECT_NEAR(paddle.feature().getFeatureEnergyPercentLeft() - before, 50, 0.5);
}

// A protection lasts about 10 s. Without renewal it would end 6 s after the second pick, and with
// the times added it would outlast the final check. It must still stand 9.7 s after the second
// pick and be gone 0.3 s later, with a single picture all the while.
TEST(BonusEffects, AProtectionReturnsBallsAsItsSideAndIsRenewedNotAdded) {
    ArenaStage stage;
    stage.start();
    runIntoBonus(stage, bonusType::wallProtection, bottomSide);
    stage.wait(4);
    runIntoBonus(stage, bonusType::wallProtection, bottomSide);
    stage.wait(9.7f);
    const Ball& ball = stage.addBall({3, 0.4f}, {0, -9}, topSide);
    stage.frames(4);
    EXPECT_GT(ball.velocity().y, 0);
    // The wall touches the ball for its owner, so the top side's ball now belongs to the bottom
    // side.
    EXPECT_EQ(ball.lastToucher(), bottomSide);
    EXPECT_EQ(countShownByPrefix(stage, "edge0protection"), 1);

    stage.wait(0.3f);
    EXPECT_EQ(countShownByPrefix(stage, "edge0protection"), 0);
    // With the protection gone the goal line is open again, and the lost ball counts.
    concede(stage, bottomSide);
    EXPECT_EQ(stage.world().getPlayersScores()[bottomSide], 1);
}

// Empty braces mean that nobody is frozen. In one against all, side 0 freezes the other three,
// while any of those would freeze only side 0, as the case of side 1 shows.
TEST(BonusEffects, AFreezeHitsTheTakersEnemies) {
    const struct {
        gameType type;
        int taker;
        PerSide<bool> frozen;
    } cases[] = {
        {gameType::duel, 2, {true, false, false, false}},
        {gameType::freeForAll, 1, {true, false, true, true}},
        {gameType::teamsMatch, 3, {true, true, false, false}},
        {gameType::oneAgainstAll, 0, {false, true, true, true}},
        {gameType::oneAgainstAll, 1, {true, false, false, false}},
        {gameType::survival, 0, {}},
        {gameType::duel, 1, {}}, // a side that is out gets nothing
    };
    for (const auto& [type, taker, frozen] : cases) {
        ArenaStage stage({.type = type});
        runIntoBonus(stage, bonusType::frozenEnemies, taker);
        for (int side = 0; side < sideCount; ++side)
            EXPECT_EQ(stage.world().paddle(side).isFrozen(), frozen[side]) << taker << side;
    }
}

TEST(BonusEffects, ABlastBreaksTheLastEightCubesOneAfterAnotherAndPaysNothing) {
    ArenaStage stage;
    std::vector<boxSpawnTicket> row;
    for (int i = 0; i < 10; ++i)
        row.push_back({3 + 0.6f * static_cast<float>(i), 9});
    stage.world().spawnBoxes(row);
    runIntoBonus(stage, bonusType::cubeBlast, bottomSide);
    stage.wait(0.95f);
    // Ten cubes less the eight of the blast leave two standing. The picture count is higher,
    // because seven of the broken cubes are still on show at this moment.
    EXPECT_EQ(stage.world().getNumOfActiveBoxes(), 2);
    EXPECT_TRUE(stage.shows("box3d_n3_d0.png"));
    EXPECT_EQ(countShownByPrefix(stage, "box3d"), 2 + 7);
    EXPECT_EQ(stage.reported().brokenCubes[bottomSide], 0);
}

TEST(BonusEffects, FieldBonusesActOnTheBallAndStay) {
    // Runs a ball of the right side into the bonus and hands the ball to the check. Whatever the
    // effect, the bonus must still be there afterwards and the hit must be counted.
    const auto meet = [](bonusType kind, auto check) {
        ArenaStage stage;
        Ball& ball = runIntoBonus(stage, kind, rightSide);
        stage.frames(2);
        check(ball, stage.settings().getBallMaxSpeed());
        EXPECT_EQ(stage.world().bonuses().size(), 1);
        EXPECT_GT(stage.reported().bonusHits[rightSide], 0);
    };
    // The ball came in at 9 along x, so the boost sets a new speed of 1.5 times the limit and
    // keeps the direction.
    meet(bonusType::speedUp, [](const Ball& ball, float maxSpeed) {
        EXPECT_THAT(ball.velocity(), IsNear(1.5f * maxSpeed, 0, 0.001));
    });
    meet(bonusType::jumper,
         [](const Ball& ball, float) { EXPECT_FLOAT_EQ(ball.getNextMaxHeight(), 70); });
    for (const bonusType kind : {bonusType::bumper, bonusType::inert11})
        meet(kind, [](const Ball& ball, float) { EXPECT_LT(ball.velocity().x, 0); });
}

// The angle between ring pieces is a whole number of degrees, 360 / 7 = 51, so the last is at 6 *
// 51 = 306. Fan pieces are 14 degrees and 0.48 units apart around the old heading: four of them
// fly at 7 and 21 degrees to either side, and the first starts half a gap, 0.24, from the middle.
// With an odd count the last piece flies straight on.
TEST(Splits, ARingGoesAllRoundAndAFanAhead) {
    const struct {
        bonusParam bonus;
        std::vector<int> degrees;
        Vec2 firstOffset;
    } cases[] = {
        {splitter(bonusType::ringSplit, 7), {0, 51, 102, 153, 204, 255, 306}, {0.6f, 0}},
        {splitter(bonusType::fanSplit, 4), {7, 353, 21, 339}, {0, 0.24f}},
        {splitter(bonusType::fanSplit, 3), {14, 346, 0}, {0, 0.48f}},
        {splitter(bonusType::fanSplit, 1), {0}, {0, 0}},
    };
    for (const auto& [bonus, degrees, firstOffset] : cases) {
        ArenaStage stage;
        stage.addBall(arenaCentre, {9, 0}, leftSide).setAppliedBonusOptions(bonus);
        stage.world().Step(0);
        EXPECT_EQ(headings(stage), degrees);
        const Ball& first = *stage.world().balls().front();
        EXPECT_THAT(first.position() - arenaCentre, IsNear(firstOffset.x, firstOffset.y, 0.001));
        // The side that last touched the old ball is handed to the pieces as their previous
        // toucher.
        EXPECT_EQ(first.previousToucher(), leftSide);
    }
}

// Survival and breakout get a fixed count, 3 for a ring and 2 for a fan. The other types draw from
// 5 to 11 or from 2 to 5, and the fifty launches must bring up each value. A split of all balls
// makes 2 in any case shown.
TEST(Splits, ALaunchedSplitterDrawsItsCountUnlessOneSidePlaysAlone) {
    const struct {
        gameType type;
        bonusType kind;
        std::set<int> counts;
    } cases[] = {
        {gameType::survival, bonusType::ringSplit, {3}},
        {gameType::breakoutCubes, bonusType::fanSplit, {2}},
        {gameType::duel, bonusType::ringSplit, {5, 6, 7, 8, 9, 10, 11}},
        {gameType::teamsMatch, bonusType::fanSplit, {2, 3, 4, 5}},
        {gameType::duel, bonusType::allBallsSplit, {2}},
    };
    for (const auto& [type, kind, counts] : cases) {
        ArenaStage stage({.type = type});
        std::set<int> drawn;
        for (int launch = 0; launch < 50; ++launch) {
            stage.restart();
            stage.launchBonus(kind, 0, 6);
            ASSERT_TRUE(runUntil(stage, [&] { return !stage.world().bonuses().empty(); }));
            drawn.insert(stage.world().bonuses().front()->getAppliedOptions().splitCount);
        }
        EXPECT_EQ(drawn, counts);
    }
}

// A ball at rest has no heading to spread the pieces around, so they could end up still or on top
// of each other.
TEST(Splits, ThePiecesOfABallAtRestMoveOffAndApart) {
    for (const bonusType kind : {bonusType::ringSplit, bonusType::fanSplit}) {
        ArenaStage stage;
        stage.addBall({6, 4}, {0, 0}).setAppliedBonusOptions(splitter(kind, 3));
        stage.frames(15);
        const std::vector<Ball*>& pieces = stage.world().balls();
        ASSERT_EQ(pieces.size(), 3);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The remainder pairs the last piece with the first, so three pieces are compared in
            // all three pairs.
            const Ball& next = *pieces[(i + 1) % pieces.size()];
            EXPECT_GE(speedOf(*pieces[i]), stage.settings().getBallMinSpeed() - 0.001f);
            EXPECT_GT(glm::distance(pieces[i]->position(), next.position()), next.radius());
        }
    }
}

// The frames before the launch make the two laid balls old enough to split. The ball that meets
// the bonus is too new and flies on at 0, and the launched one is in the air at a drawn angle. The
// others leave 7 degrees to either side of 0 and of 180. No side has touched the taker, which this
// bonus does not ask for.
TEST(Splits, AllBallsSplitOnceButForThoseInTheAirOrJustSplit) {
    ArenaStage stage;
    stage.addBall({4, 9}, {9, 0});
    stage.addBall({8, 3}, {-9, 0});
    stage.frames(2);
    stage.launchBall(0);
    runIntoBonus(stage, bonusType::allBallsSplit, noSide);
    EXPECT_THAT(headings(stage), UnorderedElementsAre(testing::_, 0, 7, 353, 173, 187));
    EXPECT_TRUE(stage.world().bonuses().empty());
}

// Only the split in two may count: 20 balls become 40 and 2 become 4, while a ring carried out as
// well would add more.
TEST(Splits, ARequestIsDroppedWhenAnotherSplitHasTakenItsBall) {
    // The newest ball's request comes first, and its split of all balls takes the oldest off the
    // arena. With the pool empty, that ball comes straight back as a piece; else it stays parked.
    const struct {
        int balls;
        std::size_t afterwards;
    } cases[] = {{20, 40}, {2, 4}};
    for (const auto& [balls, afterwards] : cases) {
        ArenaStage stage;
        for (int i = 0; i < balls; ++i)
            stage.addBall(glm::ivec2(3 + i % 5, 4 + i / 5), {9, 0});
        stage.frames(2);
        stage.world().balls().front()->setAppliedBonusOptions(splitter(bonusType::ringSplit, 10));
        stage.world().balls().back()->setAppliedBonusOptions(splitter(bonusType::allBallsSplit, 2));
        stage.world().Step(0);
        EXPECT_EQ(stage.world().balls().size(), afterwards) << balls;
        // A ring made from the parking place at (20, 1) would lie about 15 units from the centre.
        for (const Ball* ball : stage.world().balls())
            EXPECT_LT(glm::distance(ball->position(), arenaCentre), 6.5f) << balls;
    }
}

/// Has player one's magnet catch a ball and bring it to rest.
Ball& holdBall(ArenaStage& stage) {
    stage.start();
    stage.wait(2);
    Ball& ball = stage.addBall({6, 3}, {0, -9});
    stage.world().clickPlayerFeature(bottomSide);
    stage.wait(1);
    // The magnet may leave the ball with a little motion, so it is stopped outright for the tests
    // that need one truly at rest.
    ball.body().SetLinearVelocity(b2Vec2_zero);
    return ball;
}

TEST(BonusEffects, ABallThatAFrozenMagnetDropsDoesNotStayLying) {
    ArenaStage stage({.paddle = magnetPaddle});
    const Ball& held = holdBall(stage);
    ASSERT_EQ(held.magnetHolder(), bottomSide);
    stage.world().paddle(bottomSide).setFrozenFor(5);
    stage.frames(1);
    // The push goes straight up from the paddle into the arena, at the lowest speed allowed.
    EXPECT_THAT(held.velocity(), IsNear(0, stage.settings().getBallMinSpeed(), 0.01));
}

TEST(Splits, AHeldBallLosesItsJointAndOneAtRestSplitsInPlace) {
    ArenaStage stage({.paddle = magnetPaddle});
    Ball& held = holdBall(stage);
    const int joints = stage.world().dynamicsWorld().GetJointCount();

    // Copied before the split, which takes the held ball off the arena.
    const Vec2 place = held.position();
    held.setAppliedBonusOptions(splitter(bonusType::ringSplit, 3));
    stage.world().Step(0);
    // The Box2D joint ties the ball to the magnet and has to go with it, or it would go on pulling
    // a ball that is back in the pool.
    EXPECT_EQ(stage.world().dynamicsWorld().GetJointCount(), joints - 1);
    ASSERT_EQ(stage.world().balls().size(), 3);
    for (const Ball* piece : stage.world().balls())
        EXPECT_EQ(piece->position(), place);
    // With no motion to follow, the ring is laid out from straight up, 90 degrees, in steps of
    // 120. Its pieces share one spot, unlike those of a moving ball, which start 0.6 units out.
    EXPECT_THAT(headings(stage), ElementsAre(90, 210, 330));
}

} // namespace
} // namespace quib
