#pragma once

#include "engine/Geometry.h"

#include <box2d/b2_polygon_shape.h>

namespace quib {

// A paddle's own frame has x along its side, to its player's right, and y into the arena.

/// Turns a vector of the frame of a side's paddle into the arena's axes.
Vec2 getSideCoordinate(Vec2 vector, int side);

/// The shape, for that paddle's body, of the box between two opposite corners in its frame.
b2PolygonShape boxInPaddleFrame(Vec2 corner, Vec2 oppositeCorner, int side);

} // namespace quib
