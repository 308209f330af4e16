#pragma once

#include <string_view>

namespace quib {

/// The inert kinds have an icon but no effect, and no match offers them.
enum class bonusType {
    none,
    extraLife,
    wallProtection,
    inert3,
    inert4,
    inert5,
    featureEnergy,
    cubeBlast,
    coins,
    frozenEnemies,
    speedUp,
    inert11,
    bumper,
    jumper,
    ringSplit,
    fanSplit,
    allBallsSplit,
};

/// One bonus. Heights are in the units of a ball's height.
struct bonusParam {
    bonusType type = bonusType::none;
    std::string_view iconName;
    bool actsOnBall = false; ///< Or else on the side that takes it.
    bool showsBadge = false;
    bool centreOnly = false; ///< Launched from a cannon, it may land nowhere else.
    float lifetime = 0;      ///< Seconds on the field.
    float effectTime = 0;    ///< Seconds of wall protection.
    float effectAmount = 0;  ///< Per cent of feature energy.
    float radius = 0;        ///< Metres.
    float height = 0;
    float splitBallSize = 0; ///< Of the balls that a split makes, as a factor.
    float jumpHeight = 0;    ///< Of a ball thrown up by a jumper or a ring split.
    int splitCount = 0;
    float iconScale = 0;

    // Set by the match rules for a bonus that a cannon launches.
    int locationId = 0;        ///< The landing place, 0 to 8 with 4 in the centre.
    float locationFactorA = 0; ///< On the carrying ball's speed limits, from its first apex on.
    float locationFactorB = 0; ///< On its arc clock, likewise.
};

/// The catalogue of bonuses.
struct BonusSettings {
    /// An unknown kind gives an empty record.
    static bonusParam getBonusParameters(bonusType kind);
    /// For a tile of a bonus map. An unknown tile is coins.
    static bonusType getBonusTypeByTileId(int tileId);
};

} // namespace quib
