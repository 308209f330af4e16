#pragma once

#include "paddles/PaddleFeature.h"

#include <array>

namespace quib {

/// The magnet: gathers up to five balls in front of the paddle, and throws them when let go.
class PlayerFeatureMagnet final : public PaddleFeature {
public:
    static constexpr int slotCount = 5;

    PlayerFeatureMagnet(const FeatureContext& context, const shipParameters& parameters,
                        float energy);
    ~PlayerFeatureMagnet() override;

    void updateSpritePosition() override;

private:
    /// The magnet in one view.
    struct Look {
        const MatchView* view = nullptr;
        Sprite* halo = nullptr;
        std::array<Sprite*, 4> waves{};
    };

    void fire() override;
    void keepRunning() override;
    void stopMagnet(Ending ending) override;

    void updateMagnetPosition();
    void checkBallsToMagnet();
    void tryToCatch(Ball& ball);
    /// Only while a slot is free.
    int chooseSlot(Vec2 ballPosition) const;
    bool hasFreeSlot() const;
    Vec2 slotPoint(int slot) const;
    /// Null if the slot is free, or if its ball was lost to a goal or a split.
    Ball* heldBall(int slot) const;

    b2Body* m_anchor; // a mouse joint wants a second body, though it does not use it
    std::array<Ball*, slotCount> m_slots{}; // stay taken until the magnet goes off
    std::vector<Look> m_looks;
};

} // namespace quib
