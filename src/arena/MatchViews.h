#pragma once

#include "arena/ArenaGeometry.h"
#include "engine/Sprite.h"

#include <array>
#include <vector>

namespace quib {

/// The lower-left corner of the canvas that the arena's pictures are drawn on, in design pixels.
inline constexpr Vec2 canvasOrigin{-89, -72};

/// Cuts off the rows of the arena's background that would reach into the other player's half.
void cutAtMiddleLine(Sprite& background);

/// The groups that a view's sprites are drawn in, from back to front, and last the layer itself.
enum class Batch {
    features, ///< Paddle features, and the cannons' shadows.
    farCannons,
    paddles, ///< The paddles' inner halves and shadows.
    arena,   ///< The floor's lights, the far walls and the balls' trails.
    cubes,   ///< Whatever is sorted by depth: balls, cubes, bonuses, side paddles.
    nearCannons,
    top, ///< The near frame and the viewer's own paddle.
    countdown,
    layer, ///< Between the batches, whose z-orders are 2 to 6, 8, 9 and 13.
};

/// Where a sprite is drawn in its view.
struct Depth {
    Batch batch = Batch::layer;
    int zOrder = 0;
};

/// The arena as one human sees it. It only points to nodes, so it may be copied.
class MatchView {
public:
    /// Adds the batches to `layer`.
    MatchView(Node& layer, int viewerSide, Vec2 scale);

    Node& layer() const { return batch(Batch::layer); }
    Node& batch(Batch which) const { return *m_batches[static_cast<int>(which)]; }
    /// The side at the bottom.
    int viewerSide() const { return m_viewerSide; }
    /// Pixels a design pixel.
    Vec2 scale() const { return m_scale; }

    /// Where a side or a corner appears: 0 is the bottom side, or the near left corner.
    int relative(int sideOrCorner) const { return relativeSide(sideOrCorner, m_viewerSide); }
    /// For a point in metres.
    ArenaCoordinate project(Vec2 point) const {
        return ArenaCoordinatesConvertion::getArenaCoordintae(point.x, point.y, m_viewerSide);
    }
    /// The position of a sprite that is `lift` design pixels above a point of the floor.
    Vec2 place(const ArenaCoordinate& point, float lift = 0) const {
        return Vec2(point.screenX, point.screenY + lift) * m_scale;
    }

    /// A new sprite at the view's scale.
    Sprite* addSprite(Depth depth, std::string_view frameName, Vec2 anchor = anchor::centre) const;
    /// A new sprite of a picture that is drawn on the canvas of the whole arena.
    Sprite* addArenaPicture(Depth depth, const SpriteFrame& frame) const;

private:
    std::array<Node*, static_cast<int>(Batch::layer) + 1> m_batches{};
    int m_viewerSide;
    Vec2 m_scale;
};

/// The views of a match: player one's, and in split screen player two's. It may be copied.
///
/// The nodes belong to the layers, and may go before the users of a view do: a destructor touches
/// only nodes that it holds a `Ref` on.
class MatchViews {
public:
    /// Takes sides and scale from `GameState`. `secondLayer` is null on a single screen.
    MatchViews(Node& firstLayer, Node* secondLayer);

    int count() const { return static_cast<int>(m_views.size()); }
    bool isSplit() const { return count() > 1; }
    const MatchView& operator[](int player) const { return m_views[player]; }
    auto begin() const { return m_views.begin(); }
    auto end() const { return m_views.end(); }

private:
    std::vector<MatchView> m_views;
};

} // namespace quib
