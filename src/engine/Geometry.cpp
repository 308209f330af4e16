/*
 * Does the arithmetic of rectangles and affine maps, mostly on whole vectors at once.
 */
#include "engine/Geometry.h"

#include <glm/common.hpp>

namespace quib {

bool Rect::contains(Vec2 point) const {
    return point.x >= origin.x && point.x <= end().x && point.y >= origin.y && point.y <= end().y;
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    // Without an overlap the size turns negative, which `isEmpty` reports: 0 to 2 against 5 to 6
    // gives 5 and -3.
    return {low, glm::min(end(), other.end()) - low};
}

Rect Rect::including(const Rect& other) const {
    const Vec2 low = glm::min(origin, other.origin);
    return {low, glm::max(end(), other.end()) - low};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they turn without the shift that the inner origin gets.
    const auto turn = [this](Vec2 axis) { return matrix[0] * axis.x + matrix[1] * axis.y; };
    return {{turn(inner.matrix[0]), turn(inner.matrix[1]), (*this)(inner.matrix[2])}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = matrix[0] * rect.size.x;
    const Vec2 up = matrix[1] * rect.size.y;
    // A negative side moves the corner: a width of 10 mapped to (-10, 0) starts 10 further left.
    return {(*this)(rect.origin) + glm::min(across, 0.0f) + glm::min(up, 0.0f),
            glm::abs(across) + glm::abs(up)};
}

Vec2 Transform::undo(Vec2 point) const {
    const Vec2 offset = point - matrix[2];
    return Vec2(cross(offset, matrix[1]), cross(matrix[0], offset)) / cross(matrix[0], matrix[1]);
}

} // namespace quib
