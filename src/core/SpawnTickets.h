#pragma once

#include "core/BonusSettings.h"
#include "engine/Geometry.h"

namespace quib {

/// A cube to lay on the arena, at its centre in metres.
struct boxSpawnTicket {
    float x = 0;
    float y = 0;
    int damageMultiplier = 0; ///< On the damage of each hit: the higher, the weaker the cube.
    Color color;
};

/// A bonus to lay on the arena, in metres.
struct bonusStawnTicket {
    float x = 0;
    float y = 0;
    bonusParam bonus;
};

} // namespace quib
