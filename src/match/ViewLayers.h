#pragma once

#include <vector>

namespace quib {

class Node;

/// Degrees by which split screen turns what stands on the line between the two players.
inline constexpr float splitScreenTurn = -90;

/// Adds to `parent` one empty layer for each human, placed and turned for that player's view.
std::vector<Node*> addViewLayers(Node& parent, int zOrder);

} // namespace quib
