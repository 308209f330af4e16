#pragma once

#include "engine/Geometry.h"

namespace quib {

/// The area that everything is laid out in, in design units.
inline constexpr Vec2 designSize{960.0f, 640.0f};

/// How one layer's design units lie on the surface.
struct ScreenMetrics {
    Vec2 scale{1.0f};             ///< Pixels a design unit.
    Vec2 indent{0.0f};            ///< Of the design area in the virtual screen, in design units.
    Vec2 virtualSize{designSize}; ///< The whole screen, in design units.

    /// The pixel of a point of the design area.
    Vec2 place(Vec2 designPoint) const { return (designPoint + indent) * scale; }
    /// Pixels for a length, or for a point that counts from the corner of the screen.
    Vec2 scaled(Vec2 units) const { return units * scale; }

    bool operator==(const ScreenMetrics&) const = default;
};

} // namespace quib
