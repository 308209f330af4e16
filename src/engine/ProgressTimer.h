#pragma once

#include "engine/Sprite.h"

namespace quib {

/// A sprite of which only a percentage is uncovered.
class ProgressTimer final : public Sprite {
public:
    enum class Shape {
        radial,     ///< Clockwise from twelve o'clock, around the centre.
        barFromTop, ///< Over the full width, from the top edge downwards.
    };

    ProgressTimer(std::string_view frameName, Shape shape) : Sprite(frameName), m_shape(shape) {}

    Shape shape() const { return m_shape; }
    float percentage() const { return m_percentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

private:
    void paint(Painter& painter, const Transform& toSurface) const override;

    Shape m_shape;
    float m_percentage = 0;
};

} // namespace quib
