/*
 * Turns tile maps into the cubes and bonuses of a match, and picks random map numbers for
 * different occasions. A map's objects pass through a lattice, which drops what is off the grid,
 * in a cut corner or on a taken cell. What remains is converted from pixels to metres and joined
 * with its settings. If nothing usable remains, a built-in default takes the map's place, so apart
 * from `noMap` no map number gives an empty result.
 */
#include "core/LevelMaps.h"

#include "core/BoxSettings.h"
#include "core/Random.h"
#include "engine/TileMap.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

namespace quib {
namespace {

constexpr double arenaMetres = 12;
constexpr int cellPixels = 50;
// The corners are cut off: a cell's steps from its two nearest walls add up to at least this.
constexpr int cornerCut = 5;

struct Cell {
    int x;
    int y;

    // `std::set<Cell>` needs this order to recognise a taken cell.
    auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr): it has no 0
};

/// The places of one kind of map: an octagon of the cells between 0 and `span`, the two walls.
struct Lattice {
    std::string_view fileName;
    int span;

    // The span covers 12 metres. For cubes 50 * 16 / 12 gives 66.67 pixels to a metre, so pixel
    // 400 lies at 6 metres; for bonuses it is 50 pixels to a metre, so the middle is pixel 300.
    float metres(double pixels) const {
        return static_cast<float>(pixels / (cellPixels * span / arenaMetres));
    }

    std::optional<Cell> cellOf(const TileMapObject& object) const {
        const auto x = stepsOf(object.x);
        const auto y = stepsOf(object.y);
        // On the cube lattice, cell 15, 4 is 1 step from one wall and 4 from another, which makes
        // 5 and passes; 15, 3 makes 4 and is dropped.
        if (!x || !y || std::min(*x, span - *x) + std::min(*y, span - *y) < cornerCut)
            return {};
        return Cell{*x, *y};
    }

    std::optional<int> stepsOf(float pixels) const {
        // Not a number is outside as well. Only what is inside may be cut to an int.
        const bool inside = pixels >= cellPixels && pixels < static_cast<float>(cellPixels * span);
        // The fraction is cut off before the test, so 100.7 counts as cell 2 while 101 is on no
        // cell. Pixel 0 and the far wall are already outside.
        if (!inside || static_cast<int>(pixels) % cellPixels != 0)
            return {};
        return static_cast<int>(pixels) / cellPixels;
    }

    /// The objects of a map that are the first on their cell, in file order.
    std::vector<TileMapObject> read(int mapId) const {
        std::vector<TileMapObject> usable;
        std::set<Cell> taken;
        for (const auto& object : readTileMapObjects(fileName, "map_" + std::to_string(mapId))) {
            // Only an object with a valid cell claims it; a later object on the same cell fails to
            // insert and is skipped.
            if (const auto cell = cellOf(object); cell && taken.insert(*cell).second)
                usable.push_back(object);
        }
        return usable;
    }
};

constexpr Lattice cubeLattice{"maps.tmx", 16};
constexpr Lattice bonusLattice{"maps_bonus.tmx", 12};

struct Letter {
    int tileId;
    std::vector<Cell> cells;
};

// The cubes of this strength draw the word ERROR, with y growing upwards, so a map without usable
// objects is plain to see in play.
constexpr int errorStrength = 50;
// clang-format off
const std::array<Letter, 5> errorLetters{{
    {2, {{1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {2, 10}, {3, 10}, {2, 8}, {2, 6}, {3, 6}}},
    {6, {{4, 10}, {4, 9}, {4, 8}, {4, 7}, {4, 6}, {5, 10},
         {6, 6}, {6, 7}, {5, 8}, {6, 9}, {6, 10}}},
    {9, {{7, 6}, {7, 7}, {7, 8}, {7, 9}, {7, 10}, {8, 10},
         {9, 6}, {9, 7}, {8, 8}, {9, 9}, {9, 10}}},
    {23, {{10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}, {11, 10},
          {12, 10}, {12, 9}, {12, 8}, {12, 7}, {12, 6}, {11, 6}}},
    {4, {{13, 6}, {13, 7}, {13, 8}, {13, 9}, {13, 10}, {14, 10},
         {15, 6}, {15, 7}, {14, 8}, {15, 9}, {15, 10}}},
}};
// clang-format on

constexpr std::array coinsBonusMaps{10, 11, 12, 13, 14};
// With a single entry the draw always gives map 50.
constexpr std::array frozenBonusMaps{50};
constexpr std::array ringSplitBonusMaps{100, 101, 102, 103, 104};
constexpr std::array fanSplitBonusMaps{150, 151};
constexpr std::array fullBoxMaps{7, 9, 10, 11, 12, 13, 13, 15};
constexpr std::array startBoxMaps{102, 104, 107};
constexpr std::array duelStartBoxMaps{102, 104, 107, 101, 103, 105};

boxSpawnTicket cubeAt(double pixelsX, double pixelsY, int strength, int tileId) {
    return {cubeLattice.metres(pixelsX), cubeLattice.metres(pixelsY), strength,
            BoxSettings::getBoxColorByTileId(tileId)};
}

std::vector<boxSpawnTicket> createDefaultBoxMap() {
    std::vector<boxSpawnTicket> cubes;
    for (const Letter& letter : errorLetters) {
        for (const Cell cell : letter.cells)
            cubes.push_back(
                cubeAt(cell.x * cellPixels, cell.y * cellPixels, errorStrength, letter.tileId));
    }
    return cubes;
}

std::vector<bonusStawnTicket> createDefaultBonusMap() {
    constexpr float centre = arenaMetres / 2;
    return {{centre, centre, BonusSettings::getBonusParameters(bonusType::extraLife)}};
}

} // namespace

std::vector<boxSpawnTicket> prepareBoxMap(BoxMapChoice map) {
    // `noMap` asks for no cubes at all and must return before the fallback, which would otherwise
    // fill the arena with the default ones.
    if (map.id == noMap)
        return {};
    std::vector<boxSpawnTicket> cubes;
    for (const TileMapObject& object : cubeLattice.read(map.id))
        cubes.push_back(cubeAt(object.x, object.y, map.strength, object.gid));
    return cubes.empty() ? createDefaultBoxMap() : cubes;
}

std::vector<bonusStawnTicket> prepareBonusMap(int mapId) {
    if (mapId == noMap)
        return {};
    std::vector<bonusStawnTicket> bonuses;
    for (const TileMapObject& object : bonusLattice.read(mapId)) {
        const bonusType kind = BonusSettings::getBonusTypeByTileId(object.gid);
        bonuses.push_back({bonusLattice.metres(object.x), bonusLattice.metres(object.y),
                           BonusSettings::getBonusParameters(kind)});
    }
    return bonuses.empty() ? createDefaultBonusMap() : bonuses;
}

int getRandomCoinsBonusMapOnStart() {
    return randomEntry(coinsBonusMaps);
}

int getRandomFrozenBonusMap() {
    return randomEntry(frozenBonusMaps);
}

int getRandomOppositeBonusMap() {
    return randomEntry(ringSplitBonusMaps);
}

int getRandomDirectionBonusMap() {
    return randomEntry(fanSplitBonusMaps);
}

int getRandomFullBoxMap() {
    return randomEntry(fullBoxMaps);
}

int getRandomStartBoxMap(gameType type) {
    // A duel draws from the three maps of the other types and three more.
    return type == gameType::duel ? randomEntry(duelStartBoxMaps) : randomEntry(startBoxMaps);
}

} // namespace quib
