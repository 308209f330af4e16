#pragma once

#include "arena/MatchViews.h"
#include "core/ArenaSettings.h"

namespace quib {

/// The colour that a side wears in the current game type. Allies, and only they, share one.
int getColorCode(int side);

/// The pictures that show one side in one view, in the colour of the current game type.
class SidePictures {
public:
    SidePictures(int side, const MatchView& view);

    const SpriteFrame& overlay() const;
    const SpriteFrame& wall() const;
    const SpriteFrame& glow() const;
    /// Of the coloured frame: piece 0 or 1.
    const SpriteFrame& framePiece(int piece) const;

private:
    EdgeResource m_resource;
};

/// Where a picture of a side is drawn. The viewer's own side is in front of what is on the field.
struct SideDepths {
    Depth own;
    Depth other;

    Depth of(int side, const MatchView& view) const {
        return ArenaParameters::isInFront(side, view.viewerSide()) ? own : other;
    }
};

inline constexpr SideDepths glowDepths{.own = {Batch::top, 3}, .other = {Batch::arena, 9}};

} // namespace quib
