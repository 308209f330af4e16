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
            const float perAxis = glm::length(options.velocity) / std::sqrt(2.0f);
            EXPECT_NEAR(perAxis, (speeds.min + speeds.max) / 2,
                        (speeds.max - speeds.min) / 2 + 1e-4);
            const float sense = corner == 0 || corner == 3 ? 1 : -1;
            const Vec2 straight = turned(options.velocity, -3.2f * sense * options.angleStep);
            EXPECT_THAT(straight / inwardDiagonal(corner), IsNear(perAxis, perAxis, 0.001));
            EXPECT_LT(glm::distance(options.position, getCornerCoordinatesById(corner)), 2);
        }
        EXPECT_EQ(*steps.begin(), -7);
        EXPECT_EQ(*steps.rbegin(), highestStep);
    }
}

TEST(BallSpawn, ABonusLandsTowardsItsPlaceAndHoldsItUntilItLeaves) {
    ArenaStage stage({.level = 1});
    for (int corner = 0; corner < sideCount; ++corner) {
        for (const int place : placesByCorner[corner]) {
            SCOPED_TRACE(testing::Message() << "corner " << corner << ", place " << place);
            stage.restart();
            stage.launchBonus(bonusType::speedUp, corner, place);
            ASSERT_TRUE(runUntil(stage, [&] { return !stage.world().bonuses().empty(); }));
            EXPECT_TRUE(stage.world().balls().empty());

            // The places are a grid of three by three, in rows from the top.
            const int row = place / 3;
            const Vec2 expected(3 + 3 * (place % 3), 9 - 3 * row);
            EXPECT_THAT(stage.world().bonuses()[0]->position(),
                        IsNear(expected.x, expected.y, 1.5));

            stage.wait(7.9f);
            EXPECT_FALSE(stage.world().isBonusLocationIdAvailable(place));
            stage.wait(0.2f);
            EXPECT_TRUE(stage.world().isBonusLocationIdAvailable(place));
        }
    }
}

} // namespace
} // namespace quib
