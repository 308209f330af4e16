#pragma once

#include "paddles/OneShotFeature.h"

namespace quib {

/// The blast: throws every ball around the paddle away from it.
class PlayerFeatureImpulse final : public OneShotFeature {
public:
    PlayerFeatureImpulse(const FeatureContext& context, const shipParameters& parameters,
                         float energy)
        : OneShotFeature(context, parameters, energy) {}

    void updateSpritePosition() override;

private:
    void fire() override;
    void spread(const Rings& wave) const;
};

} // namespace quib
