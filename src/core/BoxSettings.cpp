/*
 * Maps the tile numbers of a cube map to colours through a table that starts at tile 2.
 */
#include "core/BoxSettings.h"

#include <iterator>

namespace quib {
namespace {

constexpr int firstTileId = 2;
constexpr Color tileColors[] = {
    {255, 255, 255}, {84, 84, 84},    {255, 84, 89},   {253, 142, 144}, {255, 84, 173},
    {255, 84, 210},  {255, 140, 203}, {117, 106, 250}, {81, 175, 252},  {141, 160, 177},
    {194, 206, 217}, {197, 229, 255}, {97, 225, 255},  {81, 248, 224},  {84, 255, 153},
    {81, 245, 98},   {136, 255, 149}, {180, 244, 81},  {207, 255, 133}, {230, 251, 96},
    {235, 215, 81},  {254, 255, 84},  {255, 176, 84},
};

} // namespace

Color BoxSettings::getBoxColorByTileId(int tileId) {
    // The 23 colours cover tiles 2 to 24; tile 4 takes entry 2. The lower bound is tested too, as
    // tile 1 would give index -1.
    const bool known = tileId >= firstTileId && tileId - firstTileId < std::ssize(tileColors);
    return known ? tileColors[tileId - firstTileId] : Color{};
}

} // namespace quib
