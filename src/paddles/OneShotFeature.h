#pragma once

#include "paddles/PaddleFeature.h"

#include <array>

namespace quib {

/// The base of the two impulses: a shot that throws balls away, drawn as a train of rings.
class OneShotFeature : public PaddleFeature {
protected:
    /// The rings in one view.
    struct Rings {
        const MatchView* view = nullptr;
        std::array<Sprite*, 4> sprites{};
    };

    OneShotFeature(const FeatureContext& context, const shipParameters& parameters, float energy);

    const std::vector<Rings>& rings() const { return m_rings; }
    /// Throws the landed balls within the feature's radius that touch a box around the paddle.
    /// They count as touched by it.
    void impulseFire(Vec2 halfExtents) const;

private:
    std::vector<Rings> m_rings;
};

} // namespace quib
