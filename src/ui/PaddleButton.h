#pragma once

#include "engine/Button.h"

namespace quib {

enum class PaddleFrameSet;

/// The button in the lower left corner that shows a player's paddle and opens the chooser.
class PaddleButton final : public Button {
public:
    /// Whether the plate behind the paddle lights up under a finger.
    enum class PressedPlate { dim, lit };

    /// `player` is 0 or 1. It starts with that player's paddle and without the player's name.
    PaddleButton(int player, PressedPlate pressedPlate, std::function<void()> onClick);

    /// Shows the paddle that is stored for the player.
    void updadePaddleForPlayer();
    void setNameVisible(bool visible);

    /// The hint that a new paddle can be afforded.
    void blinkUpgradeMark();
    void hideUpgradeMark();

private:
    struct PaddleLayer {
        Sprite* sprite;
        PaddleFrameSet frameSet;
    };

    void decorate(Sprite& picture, float plateOpacity, bool highlighted);

    int m_player;
    std::vector<PaddleLayer> m_layers;
    std::vector<Sprite*> m_names;
    std::vector<Sprite*> m_upgradeMarks;
};

} // namespace quib
