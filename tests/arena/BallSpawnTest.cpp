/*
 * Checks the launches that the corner cannons draw: aim, speed, muzzle and heights, and where a
 * launched bonus comes down. The first tests ask BallSpawn for options directly, many times over
 * because the draws vary, and undo the turn of the velocity to compare it with the corner's
 * diagonal. The last one runs whole launches through the world and follows the landing place from
 * landing until it is free again.
 */
#include "ArenaChecks.h"
#include "arena/Bonus.h"

#include <set>

namespace quib {
namespace {

TEST(BallSpawn, DrawsAimAndSpeedFromTheRangesOfTheGameType) {
    const struct {
        gameType type;
        int highestStep;
        SpeedRange speeds;
    } cases[] = {{gameType::freeForAll, 7, {24, 28}}, {gameType::breakoutCubes, -5, {17, 19}}};
    for (const auto& [type, highestStep, speeds] : cases) {
        ArenaStage stage({.type = type});
        std::set<int> steps;
        for (int i = 0; i < 400; ++i) {
            const int corner = i % sideCount;
            const auto options = BallSpawn(stage.settings()).getCornerSpawnOpt(corner, {});
            steps.insert(options.angleStep);
            // Turning keeps the length, so this gives back the speed on each axis before the turn:
            // {24, 24} has length 33.94, and 33.94 / 1.414 = 24.
            const float perAxis = glm::length(options.velocity) / std::sqrt(2.0f);
            EXPECT_NEAR(perAxis, (speeds.min + speeds.max) / 2,
                        (speeds.max - speeds.min) / 2 + 1e-4);
            // A positive step turns the aim counterclockwise at corners 0 and 3 and clockwise at 1
            // and 2, so neighbouring cannons mirror each other. A step is 3.2 degrees, and seven
            // of them make 22.4.
            const float sense = corner == 0 || corner == 3 ? 1 : -1;
            const Vec2 straight = turned(options.velocity, -3.2f * sense * options.angleStep);
            // Dividing by the diagonal component by component must give the same positive speed
            // twice. A shot aimed away from the arena would come out negative.
            EXPECT_THAT(straight / inwardDiagonal(corner), IsNear(perAxis, perAxis, 0.001));
            EXPECT_LT(glm::distance(options.position, getCornerCoordinatesById(corner)), 2);
        }
        // The set is sorted, so its two ends are the lowest and highest steps drawn.
        EXPECT_EQ(*steps.begin(), -7);
        EXPECT_EQ(*steps.rbegin(), highestStep);
    }
}

/// The speed on each axis, and the angle step, that a launch's velocity was turned by.
std::pair<float, int> perAxisSpeedAndStep(const ballSpawnOptions& options) {
    // This undoes the turn in the same way as the first test, and also fails the calling test if
    // the rest does not lie on the diagonal.
    const float perAxis = glm::length(options.velocity) / std::sqrt(2.0f);
    const float sense = options.cornerId == 0 || options.cornerId == 3 ? 1 : -1;
    const Vec2 straight = turned(options.velocity, -3.2f * sense * options.angleStep);
    EXPECT_THAT(straight / inwardDiagonal(options.cornerId), IsNear(perAxis, perAxis, 0.001));
    return {perAxis, options.angleStep};
}

TEST(BallSpawn, AimsABonusByItsPlaceFromOneMuzzle) {
    ArenaStage stage;
    struct Aim {
        int place;
        float perAxisSpeed;
        std::set<int> steps;
    };
    // A shot along the diagonal may stray by one step, while the two at the ends of the turn are
    // fixed. For corner 0, place 3 at (3, 6) needs step 7 and place 7 at (6, 3) needs step -7.
    // Place 6 at (3, 3) gets the slowest shot, and the middle the fastest.
    const std::set<int> straight{-1, 0, 1};
    // By corner: the middle, the places at either end of the cannon's turn, and the far corner.
    const PerSide<std::array<Aim, 4>> aims{{
        {{{4, 33, straight}, {3, 26, {7}}, {7, 26, {-7}}, {6, 16, straight}}},
        {{{4, 33, straight}, {5, 26, {7}}, {7, 26, {-7}}, {8, 16, straight}}},
        {{{4, 33, straight}, {1, 26, {7}}, {5, 26, {-7}}, {2, 16, straight}}},
        {{{4, 33, straight}, {1, 26, {7}}, {3, 26, {-7}}, {0, 16, straight}}},
    }};
    // Compared exactly, since the muzzle must not shift with the angle step.
    const PerSide<Vec2> muzzles{
        {{1.39f, 1.22f}, {10.73f, 1.22f}, {11.007f, 10.678f}, {1.18f, 10.678f}}};
    // Start and peak height: cannons 0 and 1 fire from 48 up to 98, cannons 2 and 3 from 72 up to
    // 112.
    const PerSide<std::pair<float, float>> heights{{{48, 98}, {48, 98}, {72, 112}, {72, 112}}};
    for (int corner = 0; corner < sideCount; ++corner) {
        for (const auto& [place, perAxisSpeed, steps] : aims[corner]) {
            bonusParam bonus = BonusSettings::getBonusParameters(bonusType::coins);
            bonus.locationId = place;
            std::set<int> drawn;
            for (int i = 0; i < 30; ++i) {
                const auto options = BallSpawn(stage.settings()).getCornerSpawnOpt(corner, bonus);
                const auto [speed, step] = perAxisSpeedAndStep(options);
                EXPECT_NEAR(speed, perAxisSpeed, 1e-3) << corner << ' ' << place;
                drawn.insert(step);
                EXPECT_EQ(options.position, muzzles[corner]);
                EXPECT_EQ(std::pair(options.startHeight, options.peakHeight), heights[corner]);
            }
            // Comparing whole sets means that each allowed step has to come up within the 30
            // draws, and no other.
            EXPECT_EQ(drawn, steps) << corner << ' ' << place;
        }
    }
}

// 28 is the upper end of the range from 24 to 28, so no draw may fall below it here.
TEST(BallSpawn, LaunchesEveryBallAtTheTopSpeedWhereTheLevelSaysSo) {
    ArenaStage stage({.level = 35});
    ASSERT_TRUE(stage.settings().isSpawnAtMaxSpeed());
    for (int i = 0; i < 20; ++i) {
        const auto options = BallSpawn(stage.settings()).getCornerSpawnOpt(i % sideCount, {});
        EXPECT_NEAR(perAxisSpeedAndStep(options).first, 28, 1e-3);
    }
}

TEST(BallSpawn, ABonusLandsTowardsItsPlaceAndHoldsItUntilItLeaves) {
    ArenaStage stage({.level = 1});
    for (int corner = 0; corner < sideCount; ++corner) {
        for (const int place : placesByCorner[corner]) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << ", place " << place);
            stage.restart();
            stage.launchBonus(bonusType::speedUp, corner, place);
            // The bonus is in the world only once its ball has come down, and by then that ball is
            // gone.
            ASSERT_TRUE(runUntil(stage, [&] { return !stage.world().bonuses().empty(); }));
            EXPECT_TRUE(stage.world().balls().empty());

            // The places are a grid of three by three, in rows from the top.
            const int row = place / 3;
            // Place 5 is in row 1 and column 2, so it is at (9, 6).
            const Vec2 expected(3 + 3 * (place % 3), 9 - 3 * row);
            EXPECT_THAT(stage.world().bonuses()[0]->position(),
                        IsNear(expected.x, expected.y, 1.5));

            // The place is held for about 8 s after landing, so the two checks stand just before
            // and just after that.
            stage.wait(7.9f);
            EXPECT_FALSE(stage.world().isBonusLocationIdAvailable(place));
            stage.wait(0.2f);
            EXPECT_TRUE(stage.world().isBonusLocationIdAvailable(place));
        }
    }
}

} // namespace
} // namespace quib
