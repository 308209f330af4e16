#pragma once

#include "engine/ClipNode.h"
#include "engine/Input.h"
#include "ui/UIScrollableItem.h"

#include <array>
#include <optional>

namespace quib {

/// A row or column of items that wraps around, follows a finger and snaps to the nearest item.
///
/// It belongs at the origin of an unscaled panel. Higher indices lie to the right, or higher up.
/// It takes touches only while it is open, enabled and in the running scene.
class Carousel final : public ClipNode, private TargetedTouchHandler {
public:
    enum class Axis { horizontal, vertical };

    /// Lengths are design pixels unless said otherwise.
    struct Shape {
        Axis axis;
        Vec2 centre;   ///< Of the centred item.
        float spacing; ///< Between neighbours.
        float falloff; ///< The distance from the centre at which an item would have no size.
        Rect touchArea;
        Rect clip;                             ///< In surface pixels.
        std::array<std::string_view, 2> masks; ///< Frames that fade the items out at the ends.
        Vec2 maskCorner;
    };

    /// Each may be empty.
    struct Events {
        /// The centred item was tapped. Without this the items take no taps at all.
        std::function<void(int index)> confirmed = {};
        std::function<void(int centredIndex)> scrollEnded = {};
        /// The finger that the carousel followed was lifted.
        std::function<void()> released = {};
    };

    /// Seconds that a tapped item takes to reach the centre.
    static constexpr float tapScrollTime = 0.4f;
    /// A z-order in front of the items and the masks.
    static constexpr int frontZ = 1002;

    /// The shape of a row across the middle of a menu.
    static Shape row(float spacing, float falloff);

    Carousel(const Shape& shape, Events events);

    /// Appends an item, for the caller to fill.
    UIScrollableItem& addItem(std::string_view frameName);
    /// Appends an empty place. A drag that ends on it goes on to the next item.
    void addGap();

    /// Centres `index` at once and starts to follow touches.
    void open(int index);
    /// Finishes a running scroll at once. Harmless to repeat.
    void close();
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Brings `index` to the centre by the shorter way. Like `open`, it wraps any index.
    void scrollToIndex(int index, float seconds);

    int centredIndex() const { return m_centredIndex; }
    /// The item that a running scroll aims at, else the centred one.
    int selectedIndex() const { return m_scroll ? m_scroll->index : m_centredIndex; }
    /// Neither scrolling nor held by a finger.
    bool isAtRest() const { return !m_scroll && !m_drag; }
    /// How far the items have moved along the axis, in surface pixels. It does not wrap.
    float offset() const { return m_marker->position().x; }

private:
    struct Scroll {
        int index;
        float offset;
    };

    struct Drag {
        int touchId;
        float startOffset;
        /// Finger and offset at the last move. What comes before the first move is dropped.
        std::optional<float> finger = {};
        float offset = 0;
        bool mayBeTap = true;
    };

    void onEnter() override { setListening(m_open); }
    void onExit() override { setListening(false); }
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override { ccTouchEnded(touch); }

    // Touches, in CarouselTouches.cpp.
    void setListening(bool listening);
    bool containsTouchLocation(const Touch& touch) const;
    bool follows(const Touch& touch) const { return m_drag && m_drag->touchId == touch.id; }
    void dragScrollableView(float finger);
    void endDrag();
    void itemClickCallback(int index);

    // Scrolling, in Carousel.cpp.
    int wrap(int index) const;
    int placedEachSide() const { return static_cast<int>(m_items.size()) / 2; }
    float offsetOf(int index) const;
    void jumpTo(float newOffset);
    void udjustToFixedPositionOnInteructionStop();
    void startScroll(const Scroll& scroll, float seconds);
    void scrollToIndexDone();
    void updateCurrentItemsPositionsWithDraggable();
    void placeItem(int place, float shift);

    Events m_events;
    int m_axis; // the component of a `Vec2` that scrolls
    // In surface pixels.
    Vec2 m_centre;
    Rect m_touchArea;
    float m_spacing;
    float m_falloff;
    float m_snapSpeed;
    float m_itemScale;

    Node* m_marker; // its x is the offset, so that a move action can scroll
    std::vector<UIScrollableItem*> m_items;
    std::optional<int> m_gapIndex;
    std::optional<Scroll> m_scroll;
    std::optional<Drag> m_drag;
    int m_centredIndex = 0;
    bool m_open = false;
    bool m_enabled = false;
};

} // namespace quib
