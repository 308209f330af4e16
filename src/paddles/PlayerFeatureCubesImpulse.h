#pragma once

#include "paddles/OneShotFeature.h"

namespace quib {

/// The beam: throws the balls straight ahead of the paddle away, and hits the cubes there.
class PlayerFeatureCubesImpulse final : public OneShotFeature {
public:
    PlayerFeatureCubesImpulse(const FeatureContext& context, const shipParameters& parameters,
                              float energy)
        : OneShotFeature(context, parameters, energy) {}

private:
    void fire() override;
    void hitCubes(Vec2 halfExtents) const;
    void sendAhead(const Rings& beam) const;
};

} // namespace quib
