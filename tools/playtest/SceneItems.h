#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace quib {

class Node;

/// One thing that would be drawn: a picture, which has a name, or a label, which has a text.
struct SceneItem {
    std::string name;
    std::string text;
    Rect box; ///< On the surface: the untrimmed canvas, or the letters that are shown.
    int opacity;

    Vec2 centre() const { return box.origin + box.size / 2.0f; }
};

/// Back to front, without what is hidden, clear, clipped away or off the surface.
std::vector<SceneItem> listSceneItems(const Node& scene, Vec2 surfaceSize);

} // namespace quib
