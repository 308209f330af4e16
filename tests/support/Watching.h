#pragma once

#include "engine/Node.h"
#include "playtest/Playtest.h"

// Ways of looking at a running game that tests of every kind need.

namespace quib {

inline constexpr float defaultWaitLimit = 20; // seconds

/// Runs frames until `done`, and returns the seconds that took. Throws `std::runtime_error` after
/// `limit` seconds, or if the game ends first.
float waitUntil(Playtest& game, const std::function<bool()>& done, float limit = defaultWaitLimit);

/// How often a frame or a text is drawn.
int countShown(Playtest& game, std::string_view nameOrText);

std::vector<std::string> hostCalls(const Events& events);
/// Since the events were last taken.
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
