#pragma once

#include "engine/Node.h"

namespace quib {

class ProgressTimer;

/// The time that a survival match must be held out for, and the dial that shows it.
class SurvivalClock final : public Node {
public:
    SurvivalClock();

    /// Empties the dial, for a match of `seconds`.
    void reset(float seconds);
    /// Fills the dial up to the match's time, quickly enough to end within the countdown.
    void windUp();
    /// Counts down, and sounds the last seconds and the end.
    void updateRemainingTime(float dt);
    bool hasRunOut() const { return m_elapsed >= m_survivalTime; }

private:
    void updateRemainingTimeOnStart(float dt);
    void showTime(float seconds);

    ProgressTimer* m_dial = nullptr;
    // In seconds.
    float m_survivalTime = 0;
    float m_woundUp = 0;
    float m_elapsed = 0;
    int m_nextWarning = 0;
};

} // namespace quib
