/*
 * Holds the fixed properties of each bonus and finds them by kind, or finds the kind for a map
 * tile. The table is put together at compile time, with two helpers filling in what related kinds
 * share. A lookup returns a copy, which the match rules can then complete with a landing place and
 * its factors without touching the table.
 */
#include "core/BonusSettings.h"

#include <algorithm>
#include <array>

namespace quib {
namespace {

using enum bonusType;

// Shared by the whole catalogue and added at lookup, so the empty record of an unknown kind keeps
// a scale of 0.
constexpr float iconScale = 0.6f;

/// Completes a kind that acts on the side which takes it.
constexpr bonusParam forTaker(bonusParam bonus) {
    // These overwrite what the entry brings, so an entry that goes through this helper cannot have
    // a lifetime, radius or height of its own. The splitter helper works the same way for its
    // fields.
    bonus.lifetime = 99;
    bonus.radius = 0.6f;
    bonus.height = 30;
    return bonus;
}

/// Completes a kind that splits balls.
constexpr bonusParam splitter(bonusParam bonus) {
    bonus.actsOnBall = bonus.showsBadge = bonus.centreOnly = true;
    bonus.lifetime = 32;
    bonus.radius = 0.5f;
    bonus.height = 50;
    bonus.splitBallSize = 0.6f;
    return bonus;
}

// Entries are found by their type, so their order is free, but with a duplicate type the first
// would win. Entries outside the helpers spell out bonusParam because the array's element type is
// deduced from them. The fields must be named in the order in which the struct declares them.
constexpr std::array catalogue{
    forTaker({.type = extraLife, .iconName = "lifeBonus1.png"}),
    forTaker({.type = wallProtection, .iconName = "protectBonus1.png", .effectTime = 10}),
    forTaker({.type = inert3, .iconName = "impulseBonus1.png", .effectTime = 10}),
    forTaker({.type = inert4, .iconName = "impulseBonus1.png", .effectTime = 10}),
    forTaker({.type = inert5, .iconName = "impulseBonus1.png", .effectTime = 10}),
    forTaker({.type = featureEnergy, .iconName = "impulseBonus1.png", .effectAmount = 50}),
    forTaker({.type = cubeBlast, .iconName = "bonusBoxesExplode.png", .showsBadge = true}),
    forTaker({.type = coins, .iconName = "bonusExtraCoins.png"}),
    forTaker({.type = frozenEnemies, .iconName = "bonusFrozenEnemies.png"}),
    bonusParam{.type = speedUp,
               .iconName = "bonusSpeedUp1.png",
               .actsOnBall = true,
               .centreOnly = true,
               .lifetime = 8,
               .radius = 0.6f,
               .height = 9},
    bonusParam{.type = inert11,
               .iconName = "bonusSplit1.png",
               .actsOnBall = true,
               .lifetime = 10,
               .radius = 0.5f,
               .height = 30},
    bonusParam{.type = bumper,
               .iconName = "bonusBumper1.png",
               .actsOnBall = true,
               .centreOnly = true,
               .lifetime = 16,
               .radius = 0.6f,
               .height = 30},
    bonusParam{.type = jumper,
               .iconName = "bonusJumper1.png",
               .actsOnBall = true,
               .centreOnly = true,
               .lifetime = 16,
               .radius = 0.5f,
               .height = 9,
               .jumpHeight = 70},
    splitter(
        {.type = ringSplit, .iconName = "bonusSplit2.png", .jumpHeight = 50, .splitCount = 10}),
    splitter({.type = fanSplit, .iconName = "bonusSplit1.png", .splitCount = 4}),
    splitter({.type = allBallsSplit, .iconName = "bonusBallsGoesMultiple.png", .splitCount = 2}),
};

// Tile numbers as they stand in the bonus maps; changing one changes what existing maps mean.
constexpr int frozenEnemiesTile = 67;
constexpr int ringSplitTile = 68;
constexpr int fanSplitTile = 69;

} // namespace

bonusParam BonusSettings::getBonusParameters(bonusType kind) {
    const auto found = std::ranges::find(catalogue, kind, &bonusParam::type);
    // The kind none has no entry either, so it also ends here, with a record whose type is none.
    if (found == catalogue.end())
        return {};
    bonusParam bonus = *found;
    bonus.iconScale = iconScale;
    return bonus;
}

bonusType BonusSettings::getBonusTypeByTileId(int tileId) {
    switch (tileId) {
    case frozenEnemiesTile:
        return frozenEnemies;
    case ringSplitTile:
        return ringSplit;
    case fanSplitTile:
        return fanSplit;
    // Coins have no number of their own: 66 and 70 both end here.
    default:
        return coins;
    }
}

} // namespace quib
