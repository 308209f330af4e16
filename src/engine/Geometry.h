#pragma once

#include <cstdint>
#include <glm/ext/matrix_float3x2.hpp>
#include <glm/ext/vector_float2.hpp>

namespace quib {

/// A point or a size. y points up.
using Vec2 = glm::vec2;

/// Positive when `b` points to the left of `a`.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

namespace anchor {
inline constexpr Vec2 lowerLeft{0.0f, 0.0f};
inline constexpr Vec2 centre{0.5f, 0.5f};
} // namespace anchor

/// An upright rectangle, from its corner with the least x and y.
struct Rect {
    Vec2 origin{};
    Vec2 size{};

    Vec2 end() const { return origin + size; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }
    /// Borders included.
    bool contains(Vec2 point) const;
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect including(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
struct Transform {
    glm::mat3x2 matrix{1, 0, 0, 1, 0, 0}; ///< Columns: the x axis, the y axis, the origin.

    Vec2 operator()(Vec2 point) const {
        return matrix[0] * point.x + matrix[1] * point.y + matrix[2];
    }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// The upright box around a mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// The point that maps to `point`. Not a number where the map is flat.
    Vec2 undo(Vec2 point) const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

/// Opacities run from 0 to this.
inline constexpr float opaque = 255.0f;

} // namespace quib
