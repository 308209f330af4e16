#include "ui/UIScrollableItem.h"

namespace quib {

UIScrollableItem::UIScrollableItem(std::string_view frameName, const Rect& window,
                                   std::function<void()> onTap)
    : Sprite(frameName), m_window(window), m_onTap(std::move(onTap)) {}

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
    if (!isInside(touch))
        cancelClick();
}

void UIScrollableItem::ccTouchEnded(const Touch& touch) {
    if (std::exchange(m_tapPending, false) && isInside(touch))
        m_onTap();
}

bool UIScrollableItem::isInside(const Touch& touch) const {
    return m_window.contains(touch.location) && surfaceBox().contains(touch.location);
}

} // namespace quib
