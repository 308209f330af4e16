#pragma once

#include <string_view>
#include <vector>

namespace quib {

/// An object of a tile map. A coordinate that is absent or does not parse is not a number.
struct TileMapObject {
    float x; ///< Pixels from the map's left edge.
    float y; ///< Pixels from the map's lower edge, to the object's own.
    int gid; ///< The tile id, or 0.
};

/// The objects of a named group of a TMX file, in file order. A file or group that cannot be
/// read is reported, and gives none.
std::vector<TileMapObject> readTileMapObjects(std::string_view fileName,
                                              std::string_view groupName);

} // namespace quib
