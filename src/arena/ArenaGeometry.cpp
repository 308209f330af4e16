/*
 * Knows where the corners and sides of the square arena lie, and turns arena metres into places on
 * the screen. A point is first turned so that the viewer's side is the near one, then put through
 * one perspective made for that side. All four viewers can therefore share the same constants. The
 * functions keep no state.
 */
#include "arena/ArenaGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace quib {

namespace {

// Anticlockwise, so that side n runs from corner n to the next one.
constexpr PerSide<Vec2> corners{{{0, 0}, {arenaSize, 0}, {arenaSize, arenaSize}, {0, arenaSize}}};
// Unit vectors pointing out of the arena, by side.
constexpr PerSide<Vec2> outwards{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
/// The place of a paddle of no side.
constexpr Vec2 nowhere{-1, -1};

// The perspective, in design pixels.
constexpr Vec2 nearLeftCorner{-27, 50};
constexpr float nearWidth = 1014;
constexpr double pixelsPerMetreAcross = 84.5;
constexpr float pixelsPerMetreDeep = 33.75f;
/// Depth is stretched by a factor that falls linearly, through this one to 1 at `farDepth`.
constexpr float middleStretch = 1.2843137f;
constexpr float middleDepth = 204;
constexpr float farDepth = 408;
/// How far a side line rises for each pixel that it closes in.
constexpr double sideSlope = 405.0 / 242.0;

// Rows fall by one for each metre away from the viewer.
constexpr float nearRow = 11;
constexpr float nearZOrder = 111;
constexpr float zOrdersPerMetre = 8.333333f;
constexpr int farZOrder = 11;

} // namespace

Vec2 getCornerCoordinatesById(int corner) {
    // Any number that is not a side gives corner 0, which lets callers ask for the corner after
    // the last.
    return isSide(corner) ? corners[corner] : corners[0];
}

Vec2 inwardDiagonal(int corner) {
    // Unlike its neighbours this has no check, so the corner must be one of the four.
    return (arenaCentre - corners[corner]) / arenaCentre;
}

Vec2 getPlayerStartingCoordinateById(int side) {
    // The middle of the side's line: from the centre, half the arena outwards.
    return isSide(side) ? arenaCentre + outwards[side] * arenaCentre : nowhere;
}

Vec2 getPlayerOffgameCoordinateById(int side) {
    // One whole arena length beyond the line.
    return isSide(side) ? getPlayerStartingCoordinateById(side) + outwards[side] * arenaSize
                        : nowhere;
}

Vec2 getPlayerRestrictionMovementAxisById(int side) {
    // The outward direction with its axes swapped: (0, 1) for the top side gives (1, 0), so its
    // paddle moves along x.
    return isSide(side) ? Vec2(std::abs(outwards[side].y), std::abs(outwards[side].x)) : Vec2(0);
}

Vec2 seenFrom(Vec2 point, int viewerSide) {
    // Each case takes the viewer's near left corner to the origin. For the right side that is
    // (arenaSize, 0), which becomes (0, 0). An unknown side sees the arena unturned.
    switch (viewerSide) {
    case rightSide:
        return {point.y, arenaSize - point.x};
    case topSide:
        return arenaSize - point;
    case leftSide:
        return {arenaSize - point.y, point.x};
    default:
        return point;
    }
}

Vec2 turned(Vec2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // Positive angles turn anticlockwise, with y pointing up.
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 withLength(Vec2 vector, float length) {
    const float present = glm::length(vector);
    // A vector too short to have a direction gives zero instead of a division by almost nothing.
    return present < std::numeric_limits<float>::epsilon() ? Vec2(0) : vector * (length / present);
}

ArenaCoordinate ArenaCoordinatesConvertion::getArenaCoordintae(float x, float y, int side) {
    const Vec2 seen = seenFrom({x, y}, side);
    const float depth = seen.y * pixelsPerMetreDeep;
    // The straight line through both fixed depths: about 1.57 at depth 0, 1.284 at 204 and 1 at
    // 408.
    const float stretch = (farDepth * middleStretch - middleDepth - middleStretch * depth + depth) /
                          (farDepth - middleDepth);
    const float rise = depth * stretch;
    // Both side lines close in by the same amount. At depth 204 the rise is 262, each closes in by
    // about 156.6, and the width is about 701, a scale of 0.69.
    const auto width = static_cast<float>(nearWidth - 2 * (rise / sideSlope));
    const float scale = width / nearWidth;
    // Half of the lost width on the left keeps the narrower row centred.
    const float left = (nearWidth - width) / 2;
    // Nearer things are drawn over farther ones: the order is 111 at the near line, 69 five metres
    // in, and never less than 11 however far out the point lies.
    return {
        .screenX =
            static_cast<float>(left + seen.x * scale * pixelsPerMetreAcross + nearLeftCorner.x),
        .screenY = rise + nearLeftCorner.y,
        .scale = scale,
        .row = nearRow - seen.y,
        .zOrder = std::max(static_cast<int>(nearZOrder - seen.y * zOrdersPerMetre), farZOrder),
    };
}

} // namespace quib
