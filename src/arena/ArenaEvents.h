#pragma once

namespace quib {

/// Hears what a side that is still in the match has earned.
///
/// The calls come from inside the physics step, so they must leave the arena alone.
class ArenaEvents {
public:
    virtual void onPlayerGoalScores(int side) = 0;
    /// The side's ball met a bonus that acts on balls.
    virtual void onPlayerBonusHit(int side) = 0;
    virtual void onPlayerBonusPicked(int side) = 0;
    virtual void onPlayerBoxDestroyed(int side) = 0;

protected:
    ~ArenaEvents() = default;
};

} // namespace quib
