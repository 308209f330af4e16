/*
 * Sets up the drawing layers through which each human sees the arena, and adds sprites to them. A
 * `MatchView` makes one node for each batch under its layer, and its methods look up the parent by
 * batch and apply the view's scale. `MatchViews` holds one such view, or two in split screen.
 */
#include "arena/MatchViews.h"

#include "core/GameState.h"

namespace quib {

namespace {

constexpr Depth batchOrders[] = {
    {Batch::features, 2}, {Batch::farCannons, 3},  {Batch::paddles, 4}, {Batch::arena, 5},
    {Batch::cubes, 6},    {Batch::nearCannons, 8}, {Batch::top, 9},     {Batch::countdown, 13},
};

/// In design pixels.
constexpr Vec2 backgroundSize{1136, 759};

} // namespace

void cutAtMiddleLine(Sprite& background) {
    const ScreenMetrics metrics = GameState::GetInstance()->gameMetrics();
    const float top = canvasOrigin.y + backgroundSize.y;
    // The picture's top is at -72 + 759 = 687. With a virtual height of 640 and no indent, 47 rows
    // are cut and 712 stay.
    const float excess = top - metrics.virtualSize.y + metrics.indent.y;
    if (excess > 0)
        background.setTextureRect({{0, excess}, backgroundSize - Vec2(0, excess)});
}

MatchView::MatchView(Node& layer, int viewerSide, Vec2 scale)
    : m_viewerSide(viewerSide), m_scale(scale) {
    for (const Depth& order : batchOrders)
        m_batches[static_cast<int>(order.batch)] = layer.add<Node>(order.zOrder);
    // The layer stands in as its own last batch, so `batch` needs no special case for it.
    m_batches[static_cast<int>(Batch::layer)] = &layer;
}

Sprite* MatchView::addSprite(Depth depth, std::string_view frameName, Vec2 anchor) const {
    auto* sprite = batch(depth.batch).add<Sprite>(depth.zOrder, frameName);
    sprite->setAnchor(anchor);
    sprite->setScale(m_scale);
    return sprite;
}

Sprite* MatchView::addArenaPicture(Depth depth, const SpriteFrame& frame) const {
    auto* sprite = batch(depth.batch).add<Sprite>(depth.zOrder, frame);
    sprite->setAnchor(anchor::lowerLeft);
    sprite->setPosition(canvasOrigin * m_scale);
    sprite->setScale(m_scale);
    return sprite;
}

MatchViews::MatchViews(Node& firstLayer, Node* secondLayer) {
    const GameState& state = *GameState::GetInstance();
    const Vec2 scale = state.gameMetrics().scale;
    m_views.emplace_back(firstLayer, state.getPlayerControlledSide(playerOne), scale);
    // Player two's view has index 1, so an index into the views is also the player's number.
    if (secondLayer)
        m_views.emplace_back(*secondLayer, state.getPlayerControlledSide(playerTwo), scale);
}

} // namespace quib
