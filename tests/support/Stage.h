#pragma once

#include "engine/Node.h"
#include "playtest/Playtest.h"

namespace quib {

/// A running engine with an empty scene, for a test to put things on. Declare it before any `Ref`.
class Stage : public Playtest {
public:
    explicit Stage(const EngineOptions& options = {}, long seed = defaultSeed);

    /// The running scene.
    static Node& root();
};

/// What the main menu loads before it shows anything.
void loadAllSpriteSheets();

} // namespace quib
