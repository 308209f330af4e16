#pragma once

#include "arena/MatchViews.h"

#include <array>

namespace quib {

struct shipParameters;

/// A paddle as one view shows it: a stack of pictures, and the icon that says who plays it.
///
/// Most pictures come as a front and a back part, so that balls can pass between the two.
class PaddleSprites {
public:
    /// In split screen, every paddle but the viewer's own has a start icon.
    PaddleSprites(const MatchView& view, int side, const shipParameters& parameters, bool split);

    /// Puts on the pictures of a kind.
    void dress(const shipParameters& parameters);
    /// Shows the bare paddle and its start icon, with no animation left.
    void restart();
    void hide();
    /// For a point in metres.
    void place(Vec2 point);
    /// Has the next placement sort the paddle among the cubes and balls.
    void updateZorder() { m_reorderPending = isSeenFromTheSide(); }
    void setPaused(bool paused);

    void blink();
    void flash();
    void freeze();
    void thaw();
    void removeStartIcon();
    void leaveStartIconBehind() { m_startIconsActive = false; }

private:
    /// In the order in which parts of equal depth are drawn.
    enum Part {
        bodyFrontSprite,
        bodyBackSprite,
        highlightFrontSprite,
        highlightBackSprite,
        hitFrontSprite,
        hitBackSprite,
        iceFrontSprite,
        iceBackSprite,
        shadowSprite,
        partCount
    };

    bool isSeenFromTheSide() const { return isLeftOrRight(m_viewRotation); }
    void setFrozen(bool frozen);
    void rescale();

    const MatchView* m_view;
    int m_viewRotation;
    std::array<Sprite*, partCount> m_parts{};
    Sprite* m_startIcon = nullptr;
    Ref<Action> m_hitFlash;
    ArenaCoordinate m_point;
    bool m_frozen = false;
    bool m_reorderPending = false;
    bool m_startIconsActive = false;
};

} // namespace quib
