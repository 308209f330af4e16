#pragma once

#include "core/Sides.h"
#include "engine/Geometry.h"

namespace quib {

/// The length of a side, in metres. Corner 0 is the origin.
inline constexpr float arenaSize = 12.0f;
inline constexpr Vec2 arenaCentre{arenaSize / 2};

/// Corner 4 is corner 0 again, so that side i always ends at corner i + 1. So is any other number.
Vec2 getCornerCoordinatesById(int corner);
/// The direction from a corner to the centre, 1 or -1 on each axis.
Vec2 inwardDiagonal(int corner);
/// The middle of a side. (-1, -1) for a number that is no side.
Vec2 getPlayerStartingCoordinateById(int side);
/// Where a paddle that is out of the match is parked, 12 m out. (-1, -1) for no side.
Vec2 getPlayerOffgameCoordinateById(int side);
/// The axis that a side's paddle slides along. Zero for no side.
Vec2 getPlayerRestrictionMovementAxisById(int side);

/// An arena point as somebody at `viewerSide` sees it: x to the right, y away from the viewer.
Vec2 seenFrom(Vec2 point, int viewerSide);
/// Anticlockwise.
Vec2 turned(Vec2 vector, float degrees);
/// The vector brought to a length. One that has no direction gives zero.
Vec2 withLength(Vec2 vector, float length);

/// A point of the arena's floor in a view.
struct ArenaCoordinate {
    float screenX = 0; ///< Design pixels.
    float screenY = 0;
    float scale = 1; ///< 1 on the viewer's side, about 0.52 on the far one.
    float row = 0;   ///< 11 on the viewer's side, -1 on the far one.
    int zOrder = 0;  ///< 111 on the viewer's side, and never below 11.
};

/// The perspective in which the arena's pictures are drawn.
struct ArenaCoordinatesConvertion {
    /// For a point in metres, seen from `side`. Points outside the arena are fine.
    static ArenaCoordinate getArenaCoordintae(float x, float y, int side);
};

} // namespace quib
