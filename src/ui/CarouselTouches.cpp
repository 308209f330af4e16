#include "ui/Carousel.h"

#include <cmath>

namespace quib {
namespace {

constexpr float dragThreshold = 5; // surface pixels

} // namespace

void Carousel::setListening(bool listening) {
    // Scrolls go by whole spacings, so a drag that was merely dropped would leave all off centre.
    if (m_drag)
        endDrag();
    if (listening)
        startTargetedTouches(UIScrollableItem::touchPriority, true);
    else
        stopTargetedTouches();
    for (UIScrollableItem* item : m_items)
        item->setTakesTaps(listening && m_events.confirmed);
}

bool Carousel::containsTouchLocation(const Touch& touch) const {
    return m_touchArea.contains(touch.location);
}

bool Carousel::ccTouchBegan(const Touch& touch) {
    if (!m_enabled || m_drag || !containsTouchLocation(touch))
        return false;
    m_drag = Drag{.touchId = touch.id, .startOffset = offset()};
    return true;
}

void Carousel::ccTouchMoved(const Touch& touch) {
    if (!m_enabled || !follows(touch))
        return;
    dragScrollableView(touch.location[m_axis]);
    if (!containsTouchLocation(touch))
        endDrag();
}

void Carousel::ccTouchEnded(const Touch& touch) {
    if (!follows(touch))
        return;
    endDrag();
    if (m_events.released)
        m_events.released();
}

void Carousel::dragScrollableView(float finger) {
    if (m_drag->finger) {
        m_marker->setPositionX(m_drag->offset + (finger - *m_drag->finger));
        if (m_drag->mayBeTap && std::abs(offset() - m_drag->startOffset) > dragThreshold) {
            m_drag->mayBeTap = false;
            for (UIScrollableItem* item : m_items)
                item->cancelClick();
        }
    }
    m_drag->finger = finger;
    m_drag->offset = offset();
}

void Carousel::endDrag() {
    if (!m_scroll && !m_drag->mayBeTap)
        udjustToFixedPositionOnInteructionStop();
    m_drag.reset();
}

void Carousel::itemClickCallback(int index) {
    if (!m_open || !m_enabled || m_scroll || index == m_gapIndex)
        return;
    // The centred item scrolls too, on the spot, which shuts out a second tap for as long.
    scrollToIndex(index, tapScrollTime);
    if (index == m_centredIndex)
        m_events.confirmed(index);
}

} // namespace quib
