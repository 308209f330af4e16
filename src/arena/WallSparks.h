#pragma once

#include "arena/MatchViews.h"

namespace quib {

class ParticleSystem;

/// The lights and bursts of sparks where balls cross one side, as one view shows them.
class WallSparks {
public:
    WallSparks(const MatchView& view, int side);

    static constexpr int slotCount = 10;

    /// Puts them all out, and takes the side's colour in the current game type.
    void restartGame();
    /// On the side's line, as near to `point` as the cannons allow, with the light and the sparks
    /// of `slot`.
    void ballHitArenaEdge(Vec2 point, int slot);

private:
    struct Slot {
        Sprite* light = nullptr;
        ParticleSystem* sparks = nullptr;
    };

    const MatchView* m_view;
    int m_side;
    std::array<Slot, slotCount> m_slots;
};

} // namespace quib
