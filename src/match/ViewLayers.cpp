#include "match/ViewLayers.h"

#include "core/GameState.h"
#include "engine/Node.h"

namespace quib {

std::vector<Node*> addViewLayers(Node& parent, int zOrder) {
    const auto addLayer = [&](Vec2 position, float rotation) {
        Node* layer = parent.add<Node>(zOrder);
        layer->setPosition(position);
        layer->setRotation(rotation);
        return layer;
    };

    const GameState& state = *GameState::GetInstance();
    const Vec2 indent = state.gameMetrics().place({0, 0});
    if (!state.isSplitScreen())
        return {addLayer(indent, 0)};

    // Player one sits at the right edge of the device, and player two at the left.
    const Vec2 screen = state.uiMetrics().scaled(state.uiMetrics().virtualSize);
    return {addLayer({screen.x - indent.y, 0}, splitScreenTurn),
            addLayer({indent.y, screen.y}, -splitScreenTurn)};
}

} // namespace quib
