#pragma once

#include "engine/Node.h"

#include <array>

namespace quib {

class Sprite;

/// The five stars of the rate dialog, the last of which flickers like a tired neon sign.
class RateStars final : public Node {
public:
    RateStars();

    /// Starts from five dark stars, and ends with five lit ones.
    void showRateStars();
    void hideRateStars() { setVisible(false); }

private:
    std::array<Sprite*, 5> m_stars{};
};

} // namespace quib
