/*
 * Builds the table of the arena's picture names and spark colours once, and works out which
 * entries show a given side to a given viewer. The table is filled for each pair of side and
 * viewpoint, as if each side wore its own colour. Game types in which sides share a colour need no
 * pictures of their own: the lookup borrows those of the colour's side, seen from another
 * viewpoint.
 */
#include "core/ArenaSettings.h"

#include <tuple>

namespace quib {
namespace {

using SparkColors = PerSide<Spread<ParticleSettings::Rgba>>;

// Cyan, purple, orange, yellow. Yellow's alpha lies above 1, so that its sparks never fade.
const SparkColors sparkStartColors{{
    {{0, 0.8f, 1, 0.75f}, {0, 0.3f, 0, 0.15f}},
    {{0.7f, 0.1f, 1, 0.75f}, {0, 0.25f, 0, 0.15f}},
    {{1, 0.4f, 0, 0.75f}, {0, 0, 0, 0.15f}},
    {{0.9f, 0.7f, 0, 1.75f}, {0, 0, 0.7f, 0.15f}},
}};
// From start to end the first three lose alpha from 0.75 to 0.15, while yellow goes from 1.75 to
// 1.15 and so stays above 1.
const SparkColors sparkEndColors{{
    {{0, 0.8f, 1, 0.15f}, {0, 0.3f, 0, 0.15f}},
    {{0.7f, 0.1f, 1, 0.15f}, {0, 0.25f, 0, 0.15f}},
    {{1, 0.4f, 0, 0.15f}, {0, 0, 0, 0.15f}},
    {{0.9f, 0.7f, 0, 1.15f}, {0, 0, 0.5f, 0.15f}},
}};

/// The two pieces of a side that lies at `position` on the screen. Only one that runs into the
/// depth needs both: a near part ("a") and a far part ("b").
std::pair<FramePiece, FramePiece> framePieces(int position, const std::string& prefix,
                                              const std::string& suffix) {
    using enum sideColorFramesParent;
    if (position == leftSide || position == rightSide)
        return {{prefix + "a" + suffix, cannonBase}, {prefix + "b" + suffix, cubes}};
    // A side that lies across the screen fits in one piece. The second gets an empty picture, so
    // both entries of the pair still have a name.
    return {{prefix + suffix, position == bottomSide ? top : cubes},
            {"arena_frame_color_empty.png", cubes}};
}

void namePictures(ArenaParameters& arena, int side, int viewpoint) {
    const std::string number = std::to_string(side);
    const std::string suffix = "_vip_" + std::to_string(viewpoint) + ".png";
    arena.sideColorOverlays[side][viewpoint] = "arena_side_color_" + number + suffix;
    arena.wallFrames[side][viewpoint] = "side_wall_" + number + suffix;
    arena.flashFrames[side][viewpoint] = "side_glow_" + number + suffix;

    // Returns a pair of references, so assigning to the result writes both table entries of the
    // side: 2 and 3 for side 1.
    const auto piecesIn = [=](auto& table) {
        return std::tie(table[2 * side][viewpoint], table[2 * side + 1][viewpoint]);
    };
    // Where the side appears decides how it is cut into pieces. The coloured pictures are named by
    // side and viewpoint, the plain ones by this position alone.
    const int position = relativeSide(side, viewpoint);
    piecesIn(arena.coloredFramePieces) =
        framePieces(position, "arena_frame_color_" + number, suffix);
    piecesIn(arena.plainFramePieces) =
        framePieces(position, "arena_frame_" + std::to_string(position), ".png");
}

ArenaParameters makeArenaParameters() {
    ArenaParameters arena;
    arena.sparkStartColors = sparkStartColors;
    arena.sparkEndColors = sparkEndColors;
    for (int side = 0; side < sideCount; ++side) {
        for (int viewpoint = 0; viewpoint < sideCount; ++viewpoint)
            namePictures(arena, side, viewpoint);
    }
    return arena;
}

// The result is itself a side, the one whose colour is worn, so it can index the colour tables
// directly.
int colorOf(int side, gameType type) {
    if (type == gameType::teamsMatch)
        return side < topSide ? bottomSide : topSide;
    if (type == gameType::oneAgainstAll)
        return side == bottomSide ? bottomSide : topSide;
    return side;
}

} // namespace

const ArenaParameters& ArenaSettings::getArenaParameters() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ArenaParameters arena = makeArenaParameters();
    return arena;
}

EdgeResource ArenaSettings::getArenaEdgeResourceForTeams(int side, int viewerSide, gameType type) {
    const int color = colorOf(side, type);
    // The viewpoint turns by as much as the colour's side is away from this one. For side 3 in
    // colour 2 and viewer 0, (0 + 2 - 3 + 4) % 4 gives 3. Adding sideCount keeps the sum from
    // going negative. A side in its own colour gets the viewer's side unchanged.
    return {.colorIndex = color,
            .framePieceA = 2 * color,
            .framePieceB = 2 * color + 1,
            .variant = (viewerSide + color - side + sideCount) % sideCount};
}

} // namespace quib
