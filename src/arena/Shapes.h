#pragma once

#include "engine/Geometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace quib {

// Shapes around the centre of their body, in metres.

inline b2CircleShape circleShape(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return circle;
}

inline b2PolygonShape boxShape(Vec2 halfExtents) {
    b2PolygonShape box;
    box.SetAsBox(halfExtents.x, halfExtents.y);
    return box;
}

} // namespace quib
