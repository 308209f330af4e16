#pragma once

#include "engine/Node.h"

namespace quib {

/// The page that shows a new player how to steer. It belongs in front of player one's view.
class Tutorial final : public Node {
public:
    /// Only the first adventure match on a single screen has it.
    static bool needToShowGeneralTutorial();

    Tutorial();
};

} // namespace quib
