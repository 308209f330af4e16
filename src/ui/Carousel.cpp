#include "ui/Carousel.h"

#include "engine/Engine.h"
#include "ui/OwnerCallback.h"
#include "ui/UiLayout.h"

#include <cmath>
#include <glm/common.hpp>

namespace quib {
namespace {

constexpr int outermostZ = 2;
constexpr int maskZ = 1000;
constexpr float snapSpeed = 500; // design pixels a second
constexpr float easeRate = 2;

// The row across a menu.
constexpr Vec2 rowCentre{484, 311};
constexpr Rect rowTouchArea{{-84, 179}, {1136, 264}};
constexpr Vec2 rowWindowCorner{68, 189};
constexpr Vec2 rowClipSize{832, 640};

/// The masks end where the window does, so an item would show through a pixel that is only partly
/// inside it.
Rect wholePixelsIn(const Rect& window) {
    const Vec2 origin = glm::ceil(window.origin);
    return {origin, glm::floor(window.end()) - origin};
}

} // namespace

Carousel::Shape Carousel::row(float spacing, float falloff) {
    const UiLayout layout;
    return {.axis = Axis::horizontal,
            .centre = rowCentre,
            .spacing = spacing,
            .falloff = falloff,
            .touchArea = rowTouchArea,
            .clip = {{layout.point(rowWindowCorner).x, 0}, rowClipSize * layout.scale()},
            .masks = {"paddlesMask.png", "paddlesMaskR.png"},
            .maskCorner = rowWindowCorner};
}

Carousel::Carousel(const Shape& shape, Events events)
    : ClipNode(wholePixelsIn(shape.clip)), m_events(std::move(events)),
      m_axis(shape.axis == Axis::horizontal ? 0 : 1), m_marker(add<Node>(0)) {
    const UiLayout layout;
    m_centre = layout.point(shape.centre);
    m_touchArea = layout.rect(shape.touchArea);
    m_spacing = shape.spacing * layout.scale().x;
    m_snapSpeed = snapSpeed * layout.scale().x;
    m_itemScale = layout.uniformScale();
    m_falloff = shape.falloff * layout.scale()[m_axis];

    const Placement mask{.position = shape.maskCorner, .anchor = anchor::lowerLeft, .z = maskZ};
    for (const std::string_view frameName : shape.masks)
        addAt<Sprite>(*this, layout.stretched(mask), frameName);
}

UIScrollableItem& Carousel::addItem(std::string_view frameName) {
    const int index = static_cast<int>(m_items.size());
    // The tap waits for the next action step, by when the carousel too has seen the touch end.
    const OwnerCallback<int> tapped(*this, [this](int item) { itemClickCallback(item); });
    m_items.push_back(
        add<UIScrollableItem>(outermostZ, frameName, clip(), [tapped, index] { tapped(index); }));
    return *m_items.back();
}

void Carousel::addGap() {
    m_gapIndex = static_cast<int>(m_items.size());
    addItem("marker.png").setVisible(false);
}

void Carousel::open(int index) {
    close();
    jumpTo(offsetOf(index));
    m_open = true;
    setListening(isRunning());
    schedule(frameInterval, [this](float) { updateCurrentItemsPositionsWithDraggable(); });
}

void Carousel::close() {
    m_open = false;
    setListening(false); // first, as it may start a snap
    if (m_scroll) {
        m_marker->stopAllActions();
        jumpTo(m_scroll->offset);
        m_scroll.reset();
    }
    unschedule();
}

void Carousel::scrollToIndex(int index, float seconds) {
    startScroll({wrap(index), offsetOf(index)}, seconds);
}

int Carousel::wrap(int index) const {
    const int count = static_cast<int>(m_items.size());
    return (index % count + count) % count;
}

/// Whole spacings from the present offset, by the shorter way. In a tie the item comes from ahead.
float Carousel::offsetOf(int index) const {
    const int ahead = wrap(index - m_centredIndex);
    const int places = ahead <= placedEachSide() ? ahead : -wrap(m_centredIndex - index);
    return offset() - static_cast<float>(places) * m_spacing;
}

void Carousel::jumpTo(float newOffset) {
    m_marker->setPositionX(newOffset);
    updateCurrentItemsPositionsWithDraggable();
}

void Carousel::udjustToFixedPositionOnInteructionStop() {
    updateCurrentItemsPositionsWithDraggable();
    // In whole pixels, so where the spacing has a fraction the items rest a little off centre.
    auto excess = static_cast<float>(static_cast<int>(offset()) % static_cast<int>(m_spacing));
    if (std::abs(excess) > m_spacing / 2)
        excess -= std::copysign(m_spacing, excess);

    Scroll scroll{m_centredIndex, offset() - excess};
    if (scroll.index == m_gapIndex)
        scroll = {wrap(scroll.index + 1), scroll.offset - m_spacing};
    startScroll(scroll, std::abs(excess) / m_snapSpeed);
}

void Carousel::startScroll(const Scroll& scroll, float seconds) {
    m_scroll = scroll;
    m_marker->stopAllActions();
    m_marker->runAction({act::easeIn(act::moveTo(seconds, {scroll.offset, 0}), easeRate),
                         act::call([this] { scrollToIndexDone(); })});
}

void Carousel::scrollToIndexDone() {
    m_scroll.reset();
    updateCurrentItemsPositionsWithDraggable();
    if (m_events.scrollEnded)
        m_events.scrollEnded(m_centredIndex);
}

void Carousel::updateCurrentItemsPositionsWithDraggable() {
    const float places = std::round(offset() / m_spacing);
    const float shift = offset() - places * m_spacing;
    m_centredIndex = wrap(-static_cast<int>(places));

    // Of an even number of items, the one opposite the centre goes behind.
    const int first = -placedEachSide();
    for (int place = first; place < first + static_cast<int>(m_items.size()); ++place)
        placeItem(place, shift);
}

void Carousel::placeItem(int place, float shift) {
    UIScrollableItem& item = *m_items[wrap(m_centredIndex + place)];
    const float distance = static_cast<float>(place) * m_spacing + shift;
    Vec2 position = m_centre;
    position[m_axis] += distance;
    item.setPosition(position);
    item.setScale(m_itemScale * (1 - std::abs(distance) / m_falloff));

    const int z = outermostZ + placedEachSide() - std::abs(place);
    if (item.zOrder() != z)
        item.setZOrder(z);
}

} // namespace quib
