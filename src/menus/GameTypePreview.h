#pragma once

#include "core/GameTypes.h"
#include "engine/Node.h"

#include <array>

namespace quib {

class ProgressTimer;
class Sprite;

/// Hints at a game type: a row of cubes breaks for breakout, and a clock runs down for survival.
class GameTypePreview final : public Node {
public:
    static constexpr std::size_t cubeCount = 5;

    GameTypePreview();

    /// Plays once, from the start. The other types show nothing.
    void startModeAnimation(gameType type);
    /// Hides the cubes, and leaves the clock standing where it is.
    void stop();

private:
    void prepareBoxes();
    void prepareSurvival();
    void breakCubes();

    std::array<Sprite*, cubeCount> m_cubes{};
    Sprite* m_clockBase = nullptr;
    ProgressTimer* m_clockDial = nullptr;
    // The last draws, which the next ones avoid.
    int m_order = -1;
    int m_color = -1;
};

} // namespace quib
