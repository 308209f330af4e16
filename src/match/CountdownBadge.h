#pragma once

#include "engine/Geometry.h"

#include <array>

namespace quib {

class MatchView;
class Sprite;

/// The countdown's digit and its turning rings, in the middle of one view.
class CountdownBadge {
public:
    /// Seconds from one digit to the next.
    static constexpr float beat = 0.6f;

    explicit CountdownBadge(const MatchView& view);

    /// Step 0 brings up the badge with the 3, and steps 1 to 3 count on down to the 0.
    void showStep(int step) const;
    /// Ends within a beat, with everything hidden.
    void fadeAway() const;

private:
    void appear() const;
    void swapDigit(int step) const;
    void turnRings() const;

    Vec2 m_scale;
    Sprite* m_back;
    Sprite* m_halo;
    Sprite* m_innerRing;
    Sprite* m_outerRing;
    std::array<Sprite*, 4> m_digits; // by step
};

} // namespace quib
