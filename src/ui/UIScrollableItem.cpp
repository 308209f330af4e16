/*
 * Turns a touch into a tap: beginning inside both the item's box and the restriction sets a
 * pending flag, and the end calls back only if that flag has survived.
 */
#include "ui/UIScrollableItem.h"

namespace quib {

UIScrollableItem::UIScrollableItem(std::string_view frameName, const Rect& restriction,
                                   std::function<void()> onTap)
    : Sprite(frameName), m_restriction(restriction), m_onTap(std::move(onTap)) {}

void UIScrollableItem::setTakesTaps(bool takesTaps) {
    cancelClick();
    if (takesTaps)
        startTargetedTouches(touchPriority, false);
    else
        stopTargetedTouches();
}

bool UIScrollableItem::ccTouchBegan(const Touch& touch) {
    if (!isInside(touch))
        return false;
    m_tapPending = true;
    return true;
}

void UIScrollableItem::ccTouchMoved(const Touch& touch) {
    // Sliding out drops the tap for good, since coming back in does not set the flag again.
    if (!isInside(touch))
        cancelClick();
}

void UIScrollableItem::ccTouchEnded(const Touch& touch) {
    // The exchange comes first, so the flag is cleared even when the touch ends outside, and
    // before the call-back runs.
    if (std::exchange(m_tapPending, false) && isInside(touch))
        m_onTap();
}

bool UIScrollableItem::containsTouchLocation(const Touch& touch) const {
    return surfaceBox().contains(touch.location);
}

bool UIScrollableItem::containsRestrictionLocation(const Touch& touch) const {
    return m_restriction.contains(touch.location);
}

bool UIScrollableItem::isInside(const Touch& touch) const {
    return containsTouchLocation(touch) && containsRestrictionLocation(touch);
}

} // namespace quib
