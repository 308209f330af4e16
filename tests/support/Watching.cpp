/*
 * Looks at a playtest from outside: it steps frames until a condition holds, counts items in the
 * drawn scene, and turns recorded host calls into strings.
 */
#include "support/Watching.h"

#include <algorithm>
#include <stdexcept>

namespace quib {

float waitUntil(Playtest& game, const std::function<bool()>& done, float limit) {
    for (int frame = 0;; ++frame) {
        // Multiplied, not summed, so that rounding errors do not pile up. A condition that holds
        // at once returns 0 and runs no frame.
        const float elapsed = static_cast<float>(frame) * frameInterval;
        if (done())
            return elapsed;
        // Checked after `done`, so a condition met on the very last frame still counts.
        if (elapsed > limit || game.hasEnded()) {
            const auto match = game.match();
            throw std::runtime_error(
                "waited in vain, " +
                (match ? "in match state " + std::to_string(static_cast<int>(match->state))
                       : "outside a match"));
        }
        game.frames(1);
    }
}

int countShown(Playtest& game, std::string_view nameOrText) {
    // An item counts once even if both its name and its text match.
    return static_cast<int>(std::ranges::count_if(game.scene(), [&](const SceneItem& item) {
        return item.name == nameOrText || item.text == nameOrText;
    }));
}

std::vector<std::string> hostCalls(const Events& events) {
    std::vector<std::string> calls;
    for (const RecordedCall& call : events.host)
        calls.push_back(call.describe());
    return calls;
}

std::vector<std::string> hostCalls(Playtest& game) {
    return hostCalls(game.events());
}

} // namespace quib
