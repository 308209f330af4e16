#pragma once

#include "support/Stage.h"

#include <string>
#include <vector>

namespace quib {

/// A stage with the game's sprite sheets loaded, and the gestures that the menus know.
class UiStage : public Stage {
public:
    static constexpr int draggingFinger = 1;

    explicit UiStage(const EngineOptions& options = {});

    /// Leaves the finger down. It moves once on the spot, as a carousel drops the first move.
    void dragAndHold(Vec2 from, Vec2 by);
    void drag(Vec2 from, Vec2 by);
};

int countShown(Playtest& game, std::string_view name);
/// The host calls since the events were last asked for.
std::vector<std::string> hostCalls(Playtest& game);

/// The first `T` in a subtree, or null.
template <class T>
T* findNode(Node& node) {
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (const Ref<Node>& child : node.children()) {
        if (T* found = findNode<T>(*child))
            return found;
    }
    return nullptr;
}

} // namespace quib
