#pragma once

#include "arena/GameEntity.h"
#include "paddles/PaddleFeature.h"

#include <array>

namespace quib {

/// The shields: a bar on either side of the paddle, which returns balls while it is switched on.
class PlayerFeatureSideProtection final : public PaddleFeature, public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::sideProtection;

    PlayerFeatureSideProtection(const FeatureContext& context, const shipParameters& parameters,
                                float energy);
    ~PlayerFeatureSideProtection() override;

    /// The side of the paddle that the shields belong to.
    int getPlayerID() const { return side(); }

    void updateSpritePosition() override;

private:
    /// One shield in one view.
    struct Look {
        const MatchView* view = nullptr;
        Sprite* sprite = nullptr;
    };

    void fire() override;
    void stopMagnet(Ending ending) override;
    void setSolid(bool solid);

    std::array<b2Fixture*, 2> m_bars{};
    std::vector<Look> m_looks;
};

} // namespace quib
