/*
 * Checks two lookups of the arena's settings: the colour and variant of a side's edge as each
 * viewer sees it, and the picture and parent of single frame pieces. The tests read settings and
 * change nothing.
 */
#include "core/ArenaSettings.h"

#include <gtest/gtest.h>

namespace quib {
namespace {

TEST(ArenaSettings, TeamMatesBorrowAColourFromTheViewpointThatPutsItInTheirPlace) {
    // Indexed by side, each value is the colour that side wears: in {0, 0, 2, 2} side 1 wears side
    // 0's colour and side 3 wears side 2's.
    const std::pair<gameType, PerSide<int>> colorsByType[] = {
        {gameType::duel, {0, 1, 2, 3}},
        {gameType::teamsMatch, {0, 0, 2, 2}},
        {gameType::oneAgainstAll, {0, 2, 2, 2}},
    };
    for (const auto& [type, colors] : colorsByType) {
        for (int side = 0; side < sideCount; ++side) {
            for (int viewer = 0; viewer < sideCount; ++viewer) {
                const auto edge = ArenaSettings::getArenaEdgeResourceForTeams(side, viewer, type);
                EXPECT_EQ(edge.colorIndex, colors[side]);
                // The variant must make up for a borrowed colour: side 1 wearing colour 0 still
                // has to land where side 1 lies for this viewer.
                EXPECT_EQ(relativeSide(edge.colorIndex, edge.variant), relativeSide(side, viewer));
            }
        }
    }
}

TEST(ArenaSettings, FramePiecesFollowWhereTheirSideLiesOnTheScreen) {
    using enum sideColorFramesParent;
    const ArenaParameters& arena = ArenaSettings::getArenaParameters();
    const std::pair<FramePiece, FramePiece> cases[] = {
        {arena.coloredFramePieces[2][1], {"arena_frame_color_1_vip_1.png", top}},
        {arena.coloredFramePieces[2][3], {"arena_frame_color_1_vip_3.png", cubes}},
        {arena.coloredFramePieces[3][3], {"arena_frame_color_empty.png", cubes}},
        {arena.coloredFramePieces[6][0], {"arena_frame_color_3a_vip_0.png", cannonBase}},
        {arena.plainFramePieces[0][1], {"arena_frame_3a.png", cannonBase}},
        {arena.plainFramePieces[7][2], {"arena_frame_1b.png", cubes}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.name, expected.name);
        EXPECT_EQ(actual.parent, expected.parent) << expected.name;
    }
}

} // namespace
} // namespace quib
