#pragma once

#include "core/GameTypes.h"
#include "core/SpawnTickets.h"

#include <vector>

namespace quib {

/// The id of an empty field. Map n is the object group "map_n" of its file.
inline constexpr int noMap = -1;

struct BoxMapChoice {
    int id = noMap;
    int strength = 0; ///< The `damageMultiplier` of its cubes.
};

/// The cubes of a map of "maps.tmx". A map that is missing or unusable spells ERROR.
std::vector<boxSpawnTicket> prepareBoxMap(BoxMapChoice map);
/// The bonuses of a map of "maps_bonus.tmx". One that is missing or unusable is an extra life.
std::vector<bonusStawnTicket> prepareBonusMap(int mapId);

// Each of these takes exactly one draw.
int getRandomCoinsBonusMapOnStart();
int getRandomFrozenBonusMap();
int getRandomOppositeBonusMap();
int getRandomDirectionBonusMap();
/// A picture to break.
int getRandomFullBoxMap();
/// A few obstacles.
int getRandomStartBoxMap(gameType type);

} // namespace quib
