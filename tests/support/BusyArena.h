#pragma once

#include "support/ArenaStage.h"

namespace quib {

/// A free-for-all that goes on for ever, with a steady number of balls and unbreakable cubes.
class BusyArena : public ArenaStage {
public:
    /// The cubes are a whole picture from breakout cubes.
    BusyArena(int ballCount, bool withCubes);

    /// Replaces the balls that were lost and runs the animations: a frame, but for the world's
    /// step.
    void prepareStep();

private:
    int m_ballCount;
    int m_launches = 0;
};

} // namespace quib
