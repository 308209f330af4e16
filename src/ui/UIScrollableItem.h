#pragma once

#include "engine/Input.h"
#include "engine/Sprite.h"

namespace quib {

/// An item of a carousel, which tells whether a touch was a tap on it.
///
/// It swallows nothing, so its carousel sees every touch that it sees.
class UIScrollableItem final : public Sprite, private TargetedTouchHandler {
public:
    /// Shared with the carousel. Items register after it, and so are asked before it.
    static constexpr int touchPriority = 0;

    /// `restriction` is where the item can be seen, in surface pixels; no tap counts outside.
    UIScrollableItem(std::string_view frameName, const Rect& restriction,
                     std::function<void()> onTap);

    /// Either way, a touch under way ends in no tap.
    void setTakesTaps(bool takesTaps);
    /// The touch under way has turned out to be a drag.
    void cancelClick() { m_tapPending = false; }

private:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& /*touch*/) override { cancelClick(); }

    bool containsTouchLocation(const Touch& touch) const;
    bool containsRestrictionLocation(const Touch& touch) const;
    bool isInside(const Touch& touch) const;

    Rect m_restriction;
    std::function<void()> m_onTap;
    bool m_tapPending = false;
};

} // namespace quib
