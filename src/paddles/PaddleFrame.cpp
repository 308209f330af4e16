/*
 * Turns vectors from a paddle's own frame into the arena's axes by quarter turns, and builds Box2D
 * boxes from corners given in that frame.
 */
#include "paddles/PaddleFrame.h"

#include "arena/GameEntity.h"

#include <glm/common.hpp>

namespace quib {

Vec2 getSideCoordinate(Vec2 vector, int side) {
    switch (side) {
    case rightSide:
        // The frame's (0, 1), into the arena, becomes (-1, 0) for the right side.
        return {-vector.y, vector.x};
    case topSide:
        return -vector;
    case leftSide:
        return {vector.y, -vector.x};
    default:
        return vector;
    }
}

b2PolygonShape boxInPaddleFrame(Vec2 corner, Vec2 oppositeCorner, int side) {
    const Vec2 from = getSideCoordinate(corner, side);
    const Vec2 to = getSideCoordinate(oppositeCorner, side);
    // After a turn `to` may lie below or left of `from`, hence the `abs`.
    const Vec2 halfExtents = glm::abs(to - from) / 2.0f;
    b2PolygonShape box;
    box.SetAsBox(halfExtents.x, halfExtents.y, toBox2d((from + to) / 2.0f), 0);
    return box;
}

} // namespace quib
