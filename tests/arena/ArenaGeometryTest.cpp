/*
 * Checks how arena positions become screen positions, and the fixed points that belong to each
 * side. Both tests walk a table of cases and call free or static functions on plain numbers, so
 * they need no stage and share no state. The trace in each loop names the case that failed.
 */
#include "arena/ArenaGeometry.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

// On the near edge one arena unit is 84.5 pixels wide, so x = 0 lands at 480 - 6 * 84.5 = -27. On
// the far edge the scale 0.5207 draws the same x in to 216.012. The side turns the view first: (6,
// 0) seen from side 1 is the middle of the left edge.
TEST(Projection, PutsPointsWhereThePicturesShowThem) {
    const struct {
        Vec2 point;
        int side;
        ArenaCoordinate expected;
    } cases[] = {
        {{6, 0}, 0, {480, 50, 1, 11, 111}},
        {{0, 0}, 0, {-27, 50, 1, 11, 111}},
        {{12, 0}, 0, {987, 50, 1, 11, 111}},
        {{6, 6}, 0, {480, 310.497f, 0.6930f, 5, 61}},
        {{0, 12}, 0, {216.012f, 456.693f, 0.5207f, -1, 11}},
        {{12, 12}, 0, {743.988f, 456.693f, 0.5207f, -1, 11}},
        {{6, 0}, 1, {128.655f, 310.497f, 0.6930f, 5, 61}},
        {{6, 0}, 2, {480, 456.693f, 0.5207f, -1, 11}},
        {{6, 0}, 3, {831.345f, 310.497f, 0.6930f, 5, 61}},
        {{6, 0}, noSide, {480, 50, 1, 11, 111}},
    };
    for (const auto& [point, side, expected] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << " from " << side);
        const auto actual = ArenaCoordinatesConvertion::getArenaCoordintae(point.x, point.y, side);
        EXPECT_NEAR(actual.screenX, expected.screenX, 0.001);
        EXPECT_NEAR(actual.screenY, expected.screenY, 0.001);
        EXPECT_NEAR(actual.scale, expected.scale, 0.0001);
        EXPECT_EQ(actual.row, expected.row);
        EXPECT_EQ(actual.zOrder, expected.zOrder);
    }
}

// The drawing order climbs one more step of ten in front of the near edge, from 111 to 121, but
// behind the far edge it stays at 11.
TEST(Projection, GoesOnBeyondTheArena) {
    const ArenaCoordinate near = ArenaCoordinatesConvertion::getArenaCoordintae(6, -1.3f, 0);
    EXPECT_NEAR(near.scale, 1.0843, 0.0001);
    EXPECT_EQ(near.zOrder, 121);
    EXPECT_EQ(ArenaCoordinatesConvertion::getArenaCoordintae(6, 13.3f, 0).zOrder, 11);
}

TEST(ArenaTables, GiveEachSideItsPlacesAndOtherNumbersTheDefaults) {
    const struct {
        int id;
        Vec2 corner, start, park, axis;
    } cases[] = {
        {0, {0, 0}, {6, 0}, {6, -12}, {1, 0}},   {1, {12, 0}, {12, 6}, {24, 6}, {0, 1}},
        {2, {12, 12}, {6, 12}, {6, 24}, {1, 0}}, {3, {0, 12}, {0, 6}, {-12, 6}, {0, 1}},
        {4, {0, 0}, {-1, -1}, {-1, -1}, {0, 0}}, {noSide, {0, 0}, {-1, -1}, {-1, -1}, {0, 0}},
    };
    // A parking place is the starting place moved 12 units outwards, as from (12, 6) to (24, 6).
    for (const auto& [id, corner, start, park, axis] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(getCornerCoordinatesById(id), corner);
        EXPECT_EQ(getPlayerStartingCoordinateById(id), start);
        EXPECT_EQ(getPlayerOffgameCoordinateById(id), park);
        EXPECT_EQ(getPlayerRestrictionMovementAxisById(id), axis);
    }
}

} // namespace
} // namespace quib
